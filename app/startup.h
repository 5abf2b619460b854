// Start-up of the program: creates the application and its forms in their
// fixed order and runs the message loop until the main window closes. Qt's
// own texts are put into Japanese first.
#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <memory>

namespace app {

int runProgram(int argc, char** argv);

// Qt's Japanese translation (qtbase_ja) from `folder`, installed on the
// application whatever the locale: the file, print and printer dialogs and
// the line edits' menus speak Japanese as the rest of the program does. It
// stays installed while the returned translator lives. A missing or
// unreadable file gives nullptr and leaves Qt's English texts.
std::unique_ptr<QTranslator> installQtTranslation(
    const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace app
