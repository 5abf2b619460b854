// A fixture that starts the program's forms as the program does, with a
// private program folder, a scripted message seam and the main window's
// activation hung on, and frees them again after the test.
#pragma once

#include "app/forms.h"
#include "mainwindow/BREVALD.h"
#include "platform/messages.h"
#include "support/scripted_responder.h"
#include "support/system_doubles.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        platform::setProgramFolderForTesting(folder.path());
        platform::setArgumentsForTesting(QStringList{});
        platform::setResponder(&responder);
        app::createForms();
        ASSERT_NE(Form1, nullptr);
        platform::setMainActivation([] { Form1->FormActivate(); });
    }
    void TearDown() override {
        platform::setMainActivation({});
        app::destroyForms();
        platform::setResponder(nullptr);
        platform::setProgramFolderForTesting(std::nullopt);
        platform::setArgumentsForTesting(std::nullopt);
        platform::setClockForTesting(std::nullopt);
    }
    // Makes every dialog that is not made yet, as if each had been reached.
    static void makeEveryDialog() {
        const auto make = [](const auto&... slot) { return ((slot.get() != nullptr) && ...); };
        ASSERT_TRUE(make(HOSEI, inp, Form4, syogen, BIRU, dentakukun, Form5, Form6, Form7, Form8, karender1));
    }
    QString inFolder(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }

    QTemporaryDir folder;
    platform::ScriptedResponder responder;
};
