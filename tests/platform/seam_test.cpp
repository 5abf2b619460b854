// The message seam, the activation rule and the click-step semantics.
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "support/scripted_responder.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace platform;

namespace {

// Installs a fresh scripted responder and a counting main activation.
class SeamTest : public ::testing::Test {
protected:
    // With the responder installed, message boxes are answered from its script and recorded, never
    // shown.
    void SetUp() override {
        setResponder(&responder);
        setMainActivation([this] { ++activations; });
    }
    // The hook is cleared before the responder, so that nothing holds this fixture's members once
    // it is destroyed.
    void TearDown() override {
        setMainActivation({});
        setResponder(nullptr);
    }
    ScriptedResponder responder;
    int activations = 0;
};

// Counting FormActivate calls separates a dialog's own activation from the main window's.
class CountingForm : public Form {
public:
    void FormActivate() override { ++shown; }
    int shown = 0;
};

}  // namespace

// answer queues ButtonNo for the next message only. The caption 確認 is chosen by showMessage for a
// question. Each message's closing activates the main window, so the count is 2.
TEST_F(SeamTest, MessageIsRecordedAndAnsweredFromTheScript) {
    responder.answer(ButtonNo);
    EXPECT_EQ(showMessage(MessageKind::Question, QStringLiteral("保存しますか？"), ButtonYes | ButtonNo), ButtonNo);
    // Unscripted: the first button of the set answers.
    EXPECT_EQ(showMessage(MessageKind::Information, QStringLiteral("契約電力を入力して下さい。"), ButtonOk), ButtonOk);
    ASSERT_EQ(responder.messages.size(), 2u);
    EXPECT_EQ(responder.messages[0].kind, MessageKind::Question);
    EXPECT_EQ(responder.messages[0].caption, QStringLiteral("確認"));
    EXPECT_EQ(responder.messages[0].buttons, ButtonYes | ButtonNo);
    EXPECT_EQ(responder.messages[1].text, QStringLiteral("契約電力を入力して下さい。"));
    EXPECT_EQ(activations, 2);
}

// The script runs while the outer dialog is open. A message and an inner dialog closing there
// activate nothing, so only the outer one's closing counts.
TEST_F(SeamTest, OnlyTheOutermostWindowClosingActivatesTheMainWindow) {
    CountingForm outer, inner;
    responder.script([&](QDialog*) {
        showMessage(MessageKind::Information, QStringLiteral("a"), ButtonOk);  // over the dialog
        execModal(&inner);                                                     // a dialog over the dialog
        EXPECT_EQ(activations, 0);
        return 1;
    });
    EXPECT_EQ(execModal(&outer), 1);
    EXPECT_EQ(activations, 1);
    // Each dialog's own activation runs when it is shown, not when one over it closes.
    EXPECT_EQ(outer.shown, 1);
    EXPECT_EQ(inner.shown, 1);
}

// The error box activates nothing. In the second part, the hook shows a message whose closing
// would activate again. maxDepth 1 and a single activation show that the nested activation is not
// run.
TEST_F(SeamTest, ErrorBoxIsNoActivationAndActivationIsNeverReentered) {
    showRuntimeError(QStringLiteral("'x' は浮動小数点数ではありません"));
    EXPECT_EQ(activations, 0);
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, MessageKind::Error);

    int depth = 0, maxDepth = 0;
    setMainActivation([&] {
        ++activations;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        showMessage(MessageKind::Information, QStringLiteral("during activation"), ButtonOk);
        --depth;
    });
    activateMain();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(maxDepth, 1);
}

// The second setChecked(true) changes nothing, so only the two real changes run the step.
TEST_F(SeamTest, CheckBoxClickStepRunsOnRealChangesOnly) {
    QCheckBox box;
    int clicks = 0;
    onClick(&box, [&] { ++clicks; });
    setChecked(&box, true);
    setChecked(&box, true);
    setChecked(&box, false);
    EXPECT_EQ(clicks, 2);
}

// a and b share a parent, so they are exclusive: checking b clears a.
TEST_F(SeamTest, RadioClickStepRunsOnlyWhenItBecomesChecked) {
    QWidget group;
    auto* a = new QRadioButton(&group);
    auto* b = new QRadioButton(&group);
    int aClicks = 0, bClicks = 0;
    onClick(a, [&] { ++aClicks; });
    onClick(b, [&] { ++bClicks; });
    setChecked(a, true);
    setChecked(a, true);  // already checked: nothing
    setChecked(b, true);  // clears a without running a's step
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 1);
    EXPECT_FALSE(a->isChecked());
}

// A program-set change passes the step's error up through the outer step to the caller, with no
// error box shown.
TEST_F(SeamTest, FailureInsideAClickStepReachesTheCodeThatSetTheState) {
    QCheckBox outer, inner;
    bool afterInner = false;
    onClick(&inner, [] { throw ConversionError(QStringLiteral("'a' は整数ではありません")); });
    onClick(&outer, [&] {
        setChecked(&inner, true);
        afterInner = true;  // never reached: the failure ends this step too
    });
    try {
        setChecked(&outer, true);
        FAIL() << "no error reached the caller";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'a' は整数ではありません"));
    }
    EXPECT_FALSE(afterInner);
    EXPECT_TRUE(responder.messages.empty());
}

// A user's click shows the step's error as an error box instead of throwing it. A disabled button
// runs no step.
TEST_F(SeamTest, FailureOfAUserClickShowsTheErrorBox) {
    QPushButton button;
    onPress(&button, [] { throw ConversionError(QStringLiteral("'' は浮動小数点数ではありません")); });
    userClick(&button);
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("'' は浮動小数点数ではありません"));

    int clicks = 0;
    QPushButton disabled;
    onPress(&disabled, [&] { ++clicks; });
    disabled.setEnabled(false);
    userClick(&disabled);
    EXPECT_EQ(clicks, 0);
}
