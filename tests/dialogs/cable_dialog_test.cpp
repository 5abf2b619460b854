// The service-cable impedance dialog: the worked sheet for each cable size,
// the rounded texts carried from step to step, the empty texts for zero, the
// registration into Zs and the cancel, the inputs set from code before it is
// shown, and the events of its two fields (Enter, double click, calculator).
#include "dialogs/Qivdentaku.h"
#include "dialogs/Unit4.h"
#include "support/program_fixture.h"

#include "platform/events.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

void pressKey(QWidget* widget, int key, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &event);
}

void pressEnter(QWidget* widget) { pressKey(widget, Qt::Key_Return, QStringLiteral("\r")); }

void mouseOn(QWidget* widget, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at(5, 5);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The calculator run by a field's press: the value registered, or cancelled.
platform::ScriptedResponder::DialogScript calculatorGives(const QString& value) {
    return [value](QDialog*) {
        dentakukun->Label1->setText(value);
        platform::userClick(dentakukun->Button18);  // "登録"
        return dentakukun->result();
    };
}
platform::ScriptedResponder::DialogScript calculatorCancelled() {
    return [](QDialog*) {
        platform::userClick(dentakukun->Button21);  // "キャンセル"
        return dentakukun->result();
    };
}

// The texts of the sheet, step by step.
struct Sheet {
    QString R, X, Zc, length, Zcable, pctZc, receivingPoint, total;
};

Sheet sheet() {
    // Each value stands twice on the sheet, in its own step and in the next.
    EXPECT_EQ(Form4->Label18->text(), Form4->Label9->text());
    EXPECT_EQ(Form4->Label34->text(), Form4->Label22->text());
    EXPECT_EQ(Form4->Label56->text(), Form4->Label47->text());
    return {Form4->Label7->text(),  Form4->Label8->text(),  Form4->Label9->text(),  Form4->Label16->text(),
            Form4->Label22->text(), Form4->Label47->text(), Form4->Label53->text(), Form4->Label60->text()};
}

void expectSheet(const Sheet& expected) {
    const Sheet s = sheet();
    EXPECT_EQ(s.R, expected.R);
    EXPECT_EQ(s.X, expected.X);
    EXPECT_EQ(s.Zc, expected.Zc);
    EXPECT_EQ(s.length, expected.length);
    EXPECT_EQ(s.Zcable, expected.Zcable);
    EXPECT_EQ(s.pctZc, expected.pctZc);
    EXPECT_EQ(s.receivingPoint, expected.receivingPoint);
    EXPECT_EQ(s.total, expected.total);
}

class CableDialogTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Form1->Edit11->setText(QStringLiteral("previous Zs"));
    }
    // The inputs as the project file sets them: texts only, no step runs.
    static void setInputs(const char* size, const char* length, const char* receivingPoint) {
        Form4->ComboBox1->setCurrentText(QString::fromUtf8(size));
        Form4->Edit1->setText(QString::fromUtf8(length));
        Form4->Edit2->setText(QString::fromUtf8(receivingPoint));
    }
    // Shows the dialog (which recomputes) and leaves by `button`.
    int showAndLeave(QPushButton* TForm4::*button, Sheet* seen = nullptr) {
        responder.script([button, seen](QDialog*) {
            if (seen) *seen = sheet();
            platform::userClick(Form4->*button);
            return Form4->result();
        });
        return platform::execModal(Form4);
    }
};

TEST_F(CableDialogTest, WorkedSheetForEachSizeRegistersTheTotal) {
    struct Case {
        const char* size;
        const char* length;
        const char* receivingPoint;
        Sheet expected;
    };
    const Case cases[] = {
        // 0.6365 → 0.636; 0.0636 Ω → 0.064; 1.46005… → 1.46.
        {"38sq", "100", "0", {"0.626", "0.115", "0.636", "100", "0.064", "1.46", "0", "1.46"}},
        // The total adds the texts as shown: 0.5 + 0.946 = 1.446 → 1.45.
        {"60sq", "100", "0.5", {"0.397", "0.110", "0.412", "100", "0.041", "0.946", "0.5", "1.45"}},
        // An exact half (0.0655) rounds away from zero.
        {"100sq", "250", "2", {"0.240", "0.106", "0.262", "250", "0.066", "1.504", "2", "3.5"}},
        // Thousands separators are read back in the total.
        {"38sq", "1000000", "", {"0.626", "0.115", "0.636", "1000000", "636", "14,600.551", "", "14,600.55"}},
        // An empty length reads as 0.
        {"38sq", "", "3", {"0.626", "0.115", "0.636", "0", "", "", "3", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.length);
        setInputs(c.size, c.length, c.receivingPoint);
        Sheet seen;
        EXPECT_EQ(showAndLeave(&TForm4::Button1, &seen), QDialog::Accepted);
        expectSheet(c.expected);
        EXPECT_EQ(Form1->Edit11->text(), c.expected.total);
    }
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(CableDialogTest, LengthZeroLeavesTheCableEmptyAndMayRegisterAnEmptyZs) {
    setInputs("38sq", "0", "0");
    EXPECT_EQ(showAndLeave(&TForm4::Button1), QDialog::Accepted);
    expectSheet({"0.626", "0.115", "0.636", "0", "", "", "0", ""});
    EXPECT_EQ(Form1->Edit11->text(), QString());

    setInputs("60sq", "0", "1.25");
    showAndLeave(&TForm4::Button1);
    EXPECT_EQ(Form4->Label22->text(), QString());
    EXPECT_EQ(Form1->Edit11->text(), QStringLiteral("1.25"));
}

TEST_F(CableDialogTest, CancelAndTheCloseBoxLeaveZs) {
    setInputs("38sq", "100", "0");
    EXPECT_EQ(showAndLeave(&TForm4::Button3), QDialog::Rejected);
    EXPECT_EQ(Form4->Label60->text(), QStringLiteral("1.46"));  // computed, not registered
    EXPECT_EQ(Form1->Edit11->text(), QStringLiteral("previous Zs"));

    platform::setResponder(nullptr);
    QWidget* focused = nullptr;
    QTimer::singleShot(0, Form4, [&] {
        focused = Form4->focusWidget();
        Form4->close();
    });
    EXPECT_EQ(Form4->exec(), QDialog::Rejected);
    platform::setResponder(&responder);
    EXPECT_EQ(focused, Form4->Button1);  // the activation puts the focus on the register button
    EXPECT_EQ(Form1->Edit11->text(), QStringLiteral("previous Zs"));
}

TEST_F(CableDialogTest, ShowingFollowsInputsSetFromCode) {
    // A first showing with 38sq, then a project sets other inputs.
    setInputs("38sq", "100", "0");
    showAndLeave(&TForm4::Button3);
    setInputs("100sq", "250", "2");
    EXPECT_EQ(Form4->Label7->text(), QStringLiteral("0.626"));  // setting the text ran nothing
    showAndLeave(&TForm4::Button1);
    expectSheet({"0.240", "0.106", "0.262", "250", "0.066", "1.504", "2", "3.5"});
    EXPECT_EQ(Form1->Edit11->text(), QStringLiteral("3.5"));

    // A size not in the table: no R, X or cable values; the total is the receiving point's.
    setInputs("22sq", "250", "2");
    showAndLeave(&TForm4::Button1);
    expectSheet({"", "", "", "250", "", "", "2", "2"});
    EXPECT_EQ(Form1->Edit11->text(), QStringLiteral("2"));
}

TEST_F(CableDialogTest, UserChangesOfTheSizeRecompute) {
    setInputs("38sq", "100", "0");
    Form4->FormActivate();
    // Down picks the next size as a user does.
    pressKey(Form4->ComboBox1, Qt::Key_Down, QString());
    EXPECT_EQ(Form4->ComboBox1->currentText(), QStringLiteral("60sq"));
    EXPECT_EQ(Form4->Label7->text(), QStringLiteral("0.397"));
    EXPECT_EQ(Form4->Label22->text(), QStringLiteral("0.041"));
    EXPECT_EQ(Form4->focusWidget(), Form4->Button1);

    // Typing: each keystroke counts; a partial size has no table values.
    Form4->ComboBox1->lineEdit()->clear();
    pressKey(Form4->ComboBox1->lineEdit(), Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(Form4->Label7->text(), QString());
    EXPECT_EQ(Form4->Label9->text(), QString());
    EXPECT_EQ(Form4->Label60->text(), QString());
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(CableDialogTest, FieldEvents) {
    setInputs("38sq", "100", "0");
    Form4->FormActivate();

    // Enter in the length computes and moves on to the receiving point.
    Form4->Edit1->setText(QStringLiteral("200"));
    pressEnter(Form4->Edit1);
    EXPECT_EQ(Form4->Label22->text(), QStringLiteral("0.127"));
    EXPECT_EQ(Form4->focusWidget(), Form4->Edit2);
    EXPECT_EQ(Form4->Edit1->text(), QStringLiteral("200"));  // the key itself is swallowed

    // Enter in the receiving point takes it into the total only.
    Form4->Edit2->setText(QStringLiteral("1"));
    pressEnter(Form4->Edit2);
    EXPECT_EQ(Form4->Label53->text(), QStringLiteral("1"));
    EXPECT_EQ(Form4->Label60->text(), QStringLiteral("3.92"));  // 1 + 2.92
    EXPECT_EQ(Form4->focusWidget(), Form4->Button1);

    // A double click empties a field and computes nothing.
    mouseOn(Form4->Edit2, QEvent::MouseButtonDblClick);
    EXPECT_EQ(Form4->Edit2->text(), QString());
    EXPECT_EQ(Form4->Label53->text(), QStringLiteral("1"));
    mouseOn(Form4->Edit1, QEvent::MouseButtonDblClick);
    EXPECT_EQ(Form4->Edit1->text(), QString());
    EXPECT_EQ(Form4->Label22->text(), QStringLiteral("0.127"));

    // A press on the length opens the calculator; a registered value computes.
    responder.script(calculatorGives(QStringLiteral("50")));
    mouseOn(Form4->Edit1, QEvent::MouseButtonPress);
    EXPECT_EQ(Form4->Edit1->text(), QStringLiteral("50"));
    EXPECT_EQ(Form4->Label16->text(), QStringLiteral("50"));
    EXPECT_EQ(Form4->Label22->text(), QStringLiteral("0.032"));
    EXPECT_EQ(Form4->focusWidget(), Form4->Button1);
    // A cancelled calculator changes nothing.
    responder.script(calculatorCancelled());
    mouseOn(Form4->Edit1, QEvent::MouseButtonRelease);  // a release alone opens nothing
    mouseOn(Form4->Edit1, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(responder.pendingScripts(), 0u);
    EXPECT_EQ(Form4->Edit1->text(), QStringLiteral("50"));

    // On the receiving point "00" comes back as "0", and the total follows the
    // field whether or not a value came back.
    responder.script(calculatorGives(QStringLiteral("00")));
    mouseOn(Form4->Edit2, QEvent::MouseButtonPress);
    EXPECT_EQ(Form4->Edit2->text(), QStringLiteral("0"));
    EXPECT_EQ(Form4->Label53->text(), QStringLiteral("0"));
    EXPECT_EQ(Form4->Label60->text(), QStringLiteral("0.73"));
    Form4->Edit2->setText(QStringLiteral("4"));
    responder.script(calculatorCancelled());
    mouseOn(Form4->Edit2, QEvent::MouseButtonPress);
    EXPECT_EQ(Form4->Label53->text(), QStringLiteral("4"));
    EXPECT_EQ(Form4->Label60->text(), QStringLiteral("4.73"));
    EXPECT_EQ(dentakukun->Tag, 0);
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(CableDialogTest, LettersStopTheCalculationWithTheMessage) {
    setInputs("38sq", "100", "0");
    Form4->FormActivate();
    Form4->Edit1->setText(QStringLiteral("1O0"));
    pressEnter(Form4->Edit1);
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("'1O0' は浮動小数点数ではありません"));
    expectSheet({"0.626", "0.115", "0.636", "100", "0.064", "1.46", "0", "1.46"});
    EXPECT_NE(Form4->focusWidget(), Form4->Edit2);

    // Shown with letters in the receiving point: the message, and nothing registered
    // beyond what the sheet already showed.
    setInputs("38sq", "100", "x");
    EXPECT_EQ(showAndLeave(&TForm4::Button3), QDialog::Rejected);
    ASSERT_EQ(responder.messages.size(), 2u);
    EXPECT_EQ(responder.messages[1].text, QStringLiteral("'x' は浮動小数点数ではありません"));
    EXPECT_EQ(Form1->Edit11->text(), QStringLiteral("previous Zs"));
}

// Saves a picture of the dialog where SELVANE_SCREENSHOTS names a folder.
TEST_F(CableDialogTest, PictureOfTheCableDialog) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    setInputs("38sq", "100", "0.5");
    Form4->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form4->grab().save(QDir(dir).filePath(QStringLiteral("cable.png"))));
    Form4->hide();
}

}  // namespace
