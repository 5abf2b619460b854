#include "app/startup.h"

#include "app/forms.h"
#include "mainwindow/BREVALD.h"
#include "platform/application.h"
#include "platform/messages.h"

namespace app {

int runProgram(int argc, char** argv) {
    platform::Application application(argc, argv);
    application.setApplicationName(QStringLiteral("Selvane"));
    application.setApplicationDisplayName(QStringLiteral("Selvane"));
    platform::setApplicationTitle(QStringLiteral("Selvane"));
    createForms();
    if (!Form1) return 1;
    platform::setMainActivation([] { Form1->FormActivate(); });
    Form1->show();
    platform::activateMain();
    const int result = application.exec();
    platform::setMainActivation({});
    destroyForms();
    return result;
}

}  // namespace app
