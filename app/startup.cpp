#include "app/startup.h"

#include "app/forms.h"
#include "mainwindow/BREVALD.h"
#include "platform/application.h"
#include "platform/messages.h"

#include <QCoreApplication>

namespace app {

std::unique_ptr<QTranslator> installQtTranslation(const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ja"), folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

int runProgram(int argc, char** argv) {
    platform::Application application(argc, argv);
    // No display name: the window system would append it to every caption
    // ("Selvane_Ver1.00 — Selvane").
    application.setApplicationName(QStringLiteral("Selvane"));
    platform::setApplicationTitle(QStringLiteral("Selvane"));
    // Before any form is made, so that every text Qt gives a widget is Japanese.
    const std::unique_ptr<QTranslator> qtTexts = installQtTranslation();
    createForms();
    if (!Form1) return 1;
    platform::setMainActivation([] { Form1->FormActivate(); });
    Form1->show();
    try {
        platform::activateMain();
    } catch (...) {
        // A failure in the first activation is shown like any other; the
        // program goes on into its message loop.
        platform::showRuntimeError(std::current_exception());
    }
    const int result = application.exec();
    platform::setMainActivation({});
    destroyForms();
    return result;
}

}  // namespace app
