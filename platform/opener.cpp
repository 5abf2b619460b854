/*
 * Opens a file with the desktop's default program and finds the documents folder, each through a
 * replaceable function in DesktopSeams when one is set. Before opening, it asks xdg-mime for the
 * default handler of the file's type, judged by its extension, and refuses when the answer is
 * empty.
 */
#include "platform/opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

// Created on first use and shared by every call.
DesktopSeams& desktopSeams() {
    static DesktopSeams seams;
    return seams;
}

QString documentsFolder() {
    if (desktopSeams().documentsFolder) return desktopSeams().documentsFolder();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

bool desktopHasNoProgramFor(const QString& path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // An unknown type or a missing xdg-mime counts as a program being present.
    if (!type.isValid() || type.isDefault() || query.isEmpty()) return false;
    QProcess asked;
    asked.setStandardErrorFile(QProcess::nullDevice());
    asked.start(query, {QStringLiteral("query"), QStringLiteral("default"), type.name()});
    // Waits up to five seconds; a hung, crashed or failing query also counts as a program being
    // present, so only a clean, empty answer blocks the open.
    if (!asked.waitForFinished(5000)) {
        asked.kill();
        asked.waitForFinished();
        return false;
    }
    return asked.exitStatus() == QProcess::NormalExit && asked.exitCode() == 0 &&
           asked.readAllStandardOutput().trimmed().isEmpty();
}

bool openWithDesktop(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (desktopSeams().open) return desktopSeams().open(absolute);
    if (desktopHasNoProgramFor(absolute)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}

}  // namespace platform
