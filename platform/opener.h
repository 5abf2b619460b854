// Handing a written file to the desktop: the user's documents folder, where a
// file goes when it has no better place, and opening a file in the program the
// desktop uses for files of its kind. Tests replace both.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The user's documents folder (the home folder when the desktop names none).
QString documentsFolder();
void setDocumentsFolderForTesting(const std::optional<QString>& folder);

// Opens the file in the desktop's program for it; false when the desktop
// could not. The path goes to the desktop as a file URL, never through a
// shell, so no character of it can change what runs.
bool openWithDesktop(const QString& path);
// Replaces the desktop for tests: the function receives the absolute path
// and answers whether opening worked. An empty function restores the desktop.
void setOpenerForTesting(std::function<bool(const QString& path)> opener);

}  // namespace platform
