// The operating-rate dialog: each row's "OK" writes its rate into the entry
// dialog's Edit9 and closes; the "other" row takes Edit1, which keeps its text
// between openings, and refuses an empty one with a message; the close box
// and the Enter key in Edit1 write nothing.
#include "dialogs/Form3.h"
#include "dialogs/Input.h"
#include "support/program_fixture.h"

#include "platform/events.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class RateDialogTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        edit9 = inp->Edit9;
        edit9->setText(QStringLiteral("before"));
    }

    // Opens the dialog modally and clicks the button of `row` (0..7) in it.
    void pick(int row) {
        responder.script([row](QDialog*) {
            platform::userClick(BIRU->buttons[std::size_t(row)]);
            return BIRU->result();
        });
        platform::execModal(BIRU);
    }

    QLineEdit* edit9 = nullptr;
};

}  // namespace

TEST_F(RateDialogTest, EachRowWritesItsRateAndCloses) {
    const char* rates[] = {"55", "60", "30", "25", "20", "60", "60", "10"};
    for (int row = 0; row < 8; ++row) {
        edit9->setText(QStringLiteral("before"));
        int finished = 0;
        const auto connection = QObject::connect(BIRU, &QDialog::finished, [&] { ++finished; });
        pick(row);
        QObject::disconnect(connection);
        EXPECT_EQ(edit9->text(), QLatin1String(rates[row])) << "row " << row + 1;
        EXPECT_EQ(finished, 1) << "row " << row + 1;
    }
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(RateDialogTest, OtherRateIsKeptBetweenOpeningsAndNotCheckedAsNumber) {
    EXPECT_EQ(BIRU->Edit1->text(), QStringLiteral("10"));
    BIRU->Edit1->setText(QStringLiteral("45"));
    pick(7);
    EXPECT_EQ(edit9->text(), QStringLiteral("45"));

    QString shownAtNextOpening;
    responder.script([&](QDialog*) {
        shownAtNextOpening = BIRU->Edit1->text();
        BIRU->Edit1->setText(QStringLiteral("abc"));
        platform::userClick(BIRU->buttons[7]);
        return BIRU->result();
    });
    platform::execModal(BIRU);
    EXPECT_EQ(shownAtNextOpening, QStringLiteral("45"));
    EXPECT_EQ(edit9->text(), QStringLiteral("abc"));
}

TEST_F(RateDialogTest, EmptyOtherRateShowsTheMessageAndStaysOpen) {
    BIRU->Edit1->clear();
    int finished = 0;
    QObject::connect(BIRU, &QDialog::finished, [&] { ++finished; });
    responder.script([&](QDialog*) {
        platform::userClick(BIRU->buttons[7]);
        EXPECT_EQ(finished, 0) << "the dialog stays open";
        // Still open: a row can be chosen after the message.
        platform::userClick(BIRU->buttons[3]);
        return BIRU->result();
    });
    platform::execModal(BIRU);
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Information);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("数値を入力して下さい。"));
    EXPECT_EQ(responder.messages[0].buttons, platform::ButtonYes);
    EXPECT_EQ(edit9->text(), QStringLiteral("25"));
    EXPECT_EQ(finished, 1);
}

TEST_F(RateDialogTest, CloseBoxAndEnterInTheEditWriteNothing) {
    responder.script([](QDialog*) { return 0; });  // closed by the close box
    platform::execModal(BIRU);
    EXPECT_EQ(edit9->text(), QStringLiteral("before"));

    // Shown for real, Enter in Edit1 presses no "OK" of the dialog.
    BIRU->show();
    BIRU->Edit1->setFocus();
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(BIRU->Edit1, &press);
    }
    EXPECT_TRUE(BIRU->isVisible());
    EXPECT_EQ(edit9->text(), QStringLiteral("before"));
    BIRU->hide();
}

TEST_F(RateDialogTest, WindowAndPictureGeometry) {
    EXPECT_EQ(BIRU->size(), QSize(630, 270));
    EXPECT_EQ(BIRU->minimumSize(), BIRU->maximumSize());
    EXPECT_EQ(BIRU->windowTitle(), QStringLiteral("稼働率フォーム"));
    EXPECT_EQ(BIRU->Image1->geometry(), QRect(24, 40, 582, 205));
    BIRU->Image1->grab();  // the picture is decoded when the label is first shown or painted
    ASSERT_FALSE(BIRU->Image1->pixmap().isNull());
    EXPECT_EQ(BIRU->Image1->pixmap().size(), QSize(582, 205));
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(BIRU->buttons[std::size_t(row)]->geometry(), QRect(552, 66 + 22 * row, 50, 21));
        EXPECT_EQ(BIRU->buttons[std::size_t(row)]->objectName(), QStringLiteral("Button%1").arg(row + 1));
    }
    // Edit1 lies on the last row, left of its button.
    const QRect edit = BIRU->Edit1->geometry();
    const QRect last = BIRU->buttons[7]->geometry();
    EXPECT_LE(edit.right(), last.left());
    EXPECT_GE(edit.top(), last.top() - 2);
    EXPECT_LE(edit.bottom(), last.bottom() + 2);
}
