#include "platform/opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {
std::optional<QString> g_documents;
std::function<bool(const QString&)> g_opener;
}  // namespace

QString documentsFolder() {
    if (g_documents) return *g_documents;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

void setDocumentsFolderForTesting(const std::optional<QString>& folder) { g_documents = folder; }

bool openWithDesktop(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (g_opener) return g_opener(absolute);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}

void setOpenerForTesting(std::function<bool(const QString&)> opener) { g_opener = std::move(opener); }

}  // namespace platform
