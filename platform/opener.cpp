#include "platform/opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

DesktopSeams& desktopSeams() {
    static DesktopSeams seams;
    return seams;
}

QString documentsFolder() {
    if (desktopSeams().documentsFolder) return desktopSeams().documentsFolder();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

bool openWithDesktop(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (desktopSeams().open) return desktopSeams().open(absolute);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}

}  // namespace platform
