#include "platform/system.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QThread>

namespace platform {

namespace {
std::optional<QString> g_folder;
std::optional<QStringList> g_arguments;
std::optional<QDateTime> g_clock;
int g_beeps = 0;
bool g_sleepEnabled = true;
int g_slept = 0;
}  // namespace

QString programPath() { return QCoreApplication::applicationFilePath(); }

QString programFolder() {
    QString folder = g_folder ? *g_folder : QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

void setProgramFolderForTesting(const std::optional<QString>& folder) { g_folder = folder; }

QStringList arguments() {
    if (g_arguments) return *g_arguments;
    QStringList all = QCoreApplication::arguments();
    if (!all.isEmpty()) all.removeFirst();
    return all;
}

void setArgumentsForTesting(const std::optional<QStringList>& arguments) { g_arguments = arguments; }

QDateTime now() { return g_clock ? *g_clock : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
void setClockForTesting(const std::optional<QDateTime>& fixed) { g_clock = fixed; }

void beep() {
    ++g_beeps;
    QApplication::beep();
}

int beepCount() { return g_beeps; }

void sleepMs(int milliseconds) {
    g_slept += milliseconds;
    if (g_sleepEnabled && milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void setSleepEnabled(bool enabled) { g_sleepEnabled = enabled; }
int sleptMilliseconds() { return g_slept; }

QString clipboardText() { return QGuiApplication::clipboard()->text(); }
void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace platform
