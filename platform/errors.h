// Error types of the platform layer. Every failure the program reports to the
// user carries its final Japanese message text; the run-time's error box shows
// what().
#pragma once

#include <QString>
#include <exception>
#include <string>

namespace platform {

// Base of every error the program shows in the run-time's error box.
class Error : public std::exception {
public:
    explicit Error(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// A text that is not a number ("'%s' は浮動小数点数ではありません" and the integer form).
class ConversionError : public Error {
public:
    using Error::Error;
};

// A file that cannot be read or written; the message names the file.
class FileError : public Error {
public:
    using Error::Error;
};

}  // namespace platform
