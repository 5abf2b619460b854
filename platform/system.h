// Small services of the operating system: the program's folder and command
// line, the clock, the system beep, a short sleep and the clipboard as text.
// Each has a switch for tests (a fixed clock, no real sleeping, a counted beep).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Full path of the running executable, and its folder with a trailing "/".
QString programPath();
QString programFolder();
void setProgramFolderForTesting(const std::optional<QString>& folder);

// The command-line arguments after the program's own name.
QStringList arguments();
void setArgumentsForTesting(const std::optional<QStringList>& arguments);

// Today's date and the current time; tests can fix them.
QDateTime now();
QDate today();
void setClockForTesting(const std::optional<QDateTime>& fixed);

// The system beep; beepCount() tells tests how often it sounded.
void beep();
int beepCount();

// Pauses the user-interface thread; tests make it return at once.
void sleepMs(int milliseconds);
void setSleepEnabled(bool enabled);
int sleptMilliseconds();  // total asked for since start, for tests

// The clipboard as plain text.
QString clipboardText();
void setClipboardText(const QString& text);

}  // namespace platform
