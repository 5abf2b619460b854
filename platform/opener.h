// Handing a written file to the desktop: the user's documents folder, where a
// file goes when it has no better place, and opening a file in the program the
// desktop uses for files of its kind. A run without a desktop puts its own in
// place of both through desktopSeams().
#pragma once

#include <QString>

#include <functional>

namespace platform {

// The user's documents folder (the home folder when the desktop names none).
QString documentsFolder();

// Opens the file in the desktop's program for it; false when the desktop
// could not. The path goes to the desktop as a file URL, never through a
// shell, so no character of it can change what runs.
bool openWithDesktop(const QString& path);

// Whether the desktop's list of programs says it has none for files of this
// kind (`xdg-mime query default` naming no program for its type). The
// desktop's launcher starts and reports success whether or not a program
// exists, so this is asked first. When there is no list to ask or asking
// fails, the answer is false and the desktop is left to try.
bool desktopHasNoProgramFor(const QString& path);

// Services put in place of the desktop's: a member that holds a function
// answers for the service of its name, an empty one leaves the desktop's. The
// opener receives the absolute path and answers whether opening worked. The
// program itself sets none.
struct DesktopSeams {
    std::function<QString()> documentsFolder;
    std::function<bool(const QString& absolutePath)> open;
};
DesktopSeams& desktopSeams();

}  // namespace platform
