// Error types of the platform layer. Every failure the program reports to the
// user carries its final Japanese message text; the run-time's error box shows
// what().
#pragma once

#include <QLocale>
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

// A text longer than one worksheet cell holds. The message names the
// worksheet, the cell ("B13") and the limit, and, where the caller knows it,
// where the text came from (`origin`, shown after the cell).
class CellTooLongError : public Error {
public:
    CellTooLongError(QString sheet, QString cell, int limit, QString origin = {})
        : Error(describe(sheet, cell, limit, origin)),
          sheet_(std::move(sheet)),
          cell_(std::move(cell)),
          limit_(limit) {}
    const QString& sheet() const noexcept { return sheet_; }
    const QString& cell() const noexcept { return cell_; }
    int limit() const noexcept { return limit_; }

private:
    static QString describe(const QString& sheet, const QString& cell, int limit, const QString& origin) {
        return QStringLiteral("ワークシート「%1」のセル %2%3 の文字列は、1 つのセルに入る %4 文字を超えています。")
            .arg(sheet, cell, origin.isEmpty() ? QString() : QStringLiteral("（%1）").arg(origin),
                 QLocale(QLocale::Japanese).toString(limit));
    }

    QString sheet_;
    QString cell_;
    int limit_;
};

}  // namespace platform
