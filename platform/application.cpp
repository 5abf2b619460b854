/*
 * Sets up the Japanese font faces and single-line fields once at start, and turns any exception
 * from event delivery into an error box instead of a crash.
 */
#include "platform/application.h"

#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/singleline.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    mapJapaneseFaces();
    installSingleLineFields(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showRuntimeError(std::current_exception());
        // The failed event counts as not handled.
        return false;
    }
}

}  // namespace platform
