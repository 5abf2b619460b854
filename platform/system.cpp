/*
 * Answers each operating-system service, first asking the single SystemSeams for a replacement: a
 * member holding a function takes the call, an empty member leaves it to Qt. The program path and
 * the clipboard always go straight to Qt.
 */
#include "platform/system.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QThread>

namespace platform {

// A function-local static is built on the first call and shared by every later caller, so seams
// set once serve all services.
SystemSeams& systemSeams() {
    static SystemSeams seams;
    return seams;
}

QString programPath() { return QCoreApplication::applicationFilePath(); }

QString programFolder() {
    const SystemSeams& seams = systemSeams();
    QString folder = seams.programFolder ? seams.programFolder() : QCoreApplication::applicationDirPath();
    // The slash is added after a seam too, so "/opt/app" and "/opt/app/" both give "/opt/app/".
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

QStringList arguments() {
    if (systemSeams().arguments) return systemSeams().arguments();
    QStringList all = QCoreApplication::arguments();
    // Qt lists the program's own name first; a seam's list is returned untouched.
    if (!all.isEmpty()) all.removeFirst();
    return all;
}

QDateTime now() { return systemSeams().now ? systemSeams().now() : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }

void beep() {
    if (systemSeams().beep) return systemSeams().beep();
    QApplication::beep();
}

void sleepMs(int milliseconds) {
    if (systemSeams().sleep) return systemSeams().sleep(milliseconds);
    // Zero or a negative count does not sleep.
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QString clipboardText() { return QGuiApplication::clipboard()->text(); }
void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace platform
