// Shared main of every test executable: a headless application with the
// Japanese faces mapped, beeps counted, real pauses switched off and the
// message seam answering from a script, so no test ever blocks on a box.
#include "platform/application.h"
#include "platform/messages.h"
#include "support/scripted_responder.h"
#include "support/system_doubles.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        static QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    QLocale::setDefault(QLocale::c());
    platform::Application app(argc, argv);
    platform::installQuietSystem();
    platform::ScriptedResponder fallback;  // tests install their own; this one only keeps boxes from blocking
    platform::setResponder(&fallback);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
