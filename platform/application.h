// The application object: an error that escapes an event handler is shown in
// the run-time's error box and the program goes on, so no exception ever
// crosses Qt's event loop. Its single-line fields keep one line each.
#pragma once

#include <QApplication>

namespace platform {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
