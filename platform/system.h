// Small services of the operating system: the program's folder and command
// line, the clock, the system beep, a short sleep and the clipboard as text.
// A run without a desktop (the tests, the benchmark) puts its own services in
// place of the first five through systemSeams().
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Full path of the running executable, and its folder with a trailing "/".
QString programPath();
QString programFolder();

// The command-line arguments after the program's own name.
QStringList arguments();

// Today's date and the current time.
QDateTime now();
QDate today();

// The system beep.
void beep();

// Pauses the user-interface thread.
void sleepMs(int milliseconds);

// The clipboard as plain text.
QString clipboardText();
void setClipboardText(const QString& text);

// Services put in place of the operating system's: a member that holds a
// function answers for the service of its name, an empty one leaves the real
// service. The program itself sets none.
struct SystemSeams {
    std::function<QString()> programFolder;  // with or without the trailing "/"
    std::function<QStringList()> arguments;
    std::function<QDateTime()> now;
    std::function<void()> beep;
    std::function<void(int milliseconds)> sleep;
};
SystemSeams& systemSeams();

}  // namespace platform
