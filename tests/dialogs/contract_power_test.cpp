// The contract-power dialog: the tiered rule from the transformer total, the
// size buttons with their own sum, the panel's OK and Cancel, the dialog's
// OK under the usage overlay, the Enter key and the activation.
#include "dialogs/Qivdentaku.h"
#include "dialogs/Unit5.h"
#include "support/program_fixture.h"

#include "platform/events.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Looks up the size button whose caption is the given size followed by " kVA". If no button
// matches, it records a test failure and returns null.
QPushButton* sizeButton(int kva) {
    for (QPushButton* b : Form5->sizeButtons) {
        if (b->text() == QStringLiteral("%1 kVA").arg(kva)) return b;
    }
    ADD_FAILURE() << "no button for " << kva << " kVA";
    return nullptr;
}

// Sends a lone left-button release at (5,5) straight to the widget, with no press before it. A
// release on Edit20 is what opens the calculator in the test below.
void releaseMouse(QWidget* widget) {
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Sends Return with its "\r" text directly to the widget, so the widget's own key handling runs
// whether or not it has focus.
void pressEnter(QWidget* widget) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

TEST_F(ProgramTest, ContractPowerByTransformerTotal) {
    struct Case {
        const char* total;
        const char* power;
    };
    // The pairs fit a tiered sum rounded to whole kVA: 0.8 of the first 50, 0.7 of the next 50,
    // 0.6 of the next 200, 0.5 of the next 300 and 0.4 of the rest. For example, 1075 gives
    // 40+35+120+150+190 = 535, and 65 gives 40+10.5 = 50.5, shown as 51.
    const Case
        cases[] =
            {
                {"10", "8"},    {"50", "40"},   {"65", "51"},    {"75", "58"},    {"100", "75"},
                {"300", "195"}, {"600", "345"}, {"2000", "905"}, {"1075", "535"}, {"", ""},
                {" ", ""},      {"　", ""},     {"0.4", ""},  // rounds to nothing: the mask prints no zero
            };
    for (const Case& c : cases) {
        // Seeding Edit1 shows that every case overwrites it; the blank cases empty it rather than
        // leave the old text.
        Form5->Edit1->setText(QStringLiteral("previous"));
        Form5->Edit20->setText(QString::fromUtf8(c.total));
        Form5->Button30Click();
        EXPECT_EQ(Form5->Edit1->text(), QString::fromUtf8(c.power)) << '"' << c.total << '"';
    }
}

TEST_F(ProgramTest, EnterInTheTotalComputesAndANonNumberStopsWithTheMessage) {
    Form5->Edit1->setText(QStringLiteral("previous"));
    Form5->Edit20->setText(QStringLiteral("2000"));
    // Enter in the total field computes the same way Button30Click does.
    pressEnter(Form5->Edit20);
    EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("905"));
    EXPECT_EQ(Form5->Edit20->text(), QStringLiteral("2000"));  // the key itself is swallowed

    // A text that does not parse must leave the earlier 905 in place and raise exactly one error
    // message.
    Form5->Edit20->setText(QStringLiteral("1.2.3"));
    pressEnter(Form5->Edit20);
    EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("905"));
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("'1.2.3' は浮動小数点数ではありません"));
}

TEST_F(ProgramTest, SizeButtonsAddToTheirOwnSum) {
    Form1->Edit3->setText(QStringLiteral("120"));
    Form5->show();  // the activation clears the sum
    // The activation copies the main window's Edit3 into the contract power.
    EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("120"));
    EXPECT_TRUE(Form5->Edit20->text().isEmpty());
    // Button2 shows Panel2, which holds the size buttons.
    platform::userClick(Form5->Button2);
    EXPECT_TRUE(platform::isShown(Form5->Panel2));

    platform::userClick(sizeButton(500));
    platform::userClick(sizeButton(500));
    platform::userClick(sizeButton(75));
    // 500+500+75 = 1075, and the tiered rule turns that into 535.
    EXPECT_EQ(Form5->Edit20->text(), QStringLiteral("1075"));
    EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("535"));

    // A typed total is not part of the sum; the panel's Cancel clears the sum
    // and the total but keeps the contract power.
    platform::userClick(Form5->Button18);
    EXPECT_TRUE(Form5->Edit20->text().isEmpty());
    EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("535"));
    EXPECT_FALSE(platform::isShown(Form5->Panel2));
    Form5->Edit20->setText(QStringLiteral("100"));
    platform::userClick(Form5->Button2);
    // The sum starts again from this click, so the field reads 50 and the power reads 50×0.8 = 40.
    platform::userClick(sizeButton(50));
    EXPECT_EQ(Form5->Edit20->text(), QStringLiteral("50"));
    EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("40"));
    Form5->hide();

    // Reopening starts a new sum; the panel is still shown as it was left.
    Form5->show();
    EXPECT_TRUE(platform::isShown(Form5->Panel2));
    platform::userClick(sizeButton(10));
    EXPECT_EQ(Form5->Edit20->text(), QStringLiteral("10"));
    EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("8"));
    Form5->hide();
}

TEST_F(ProgramTest, EveryTransformerSizeButtonAddsItsSize) {
    Form5->show();
    platform::userClick(Form5->Button2);
    int sum = 0;
    for (QPushButton* b : Form5->sizeButtons) {
        // chopped(4) drops the four characters of " kVA", leaving the size to add to the running
        // expected sum.
        const int kva = b->text().chopped(4).toInt();
        sum += kva;
        platform::userClick(b);
        EXPECT_EQ(Form5->Edit20->text(), QString::number(sum)) << b->objectName().toStdString();
    }
    // The total over all buttons, so adding, removing or resizing a button changes this figure.
    EXPECT_EQ(sum, 6685);
    Form5->hide();
}

TEST_F(ProgramTest, PanelOkClosesTheDialogExceptUnderTheUsageOverlay) {
    Form5->show();
    platform::userClick(Form5->Button2);
    platform::userClick(sizeButton(200));
    // With help at 1, the panel's OK (Button17) hides the panel but neither closes the dialog nor
    // clears the total.
    Form1->help = 1;
    platform::userClick(Form5->Button17);
    EXPECT_TRUE(Form5->isVisible());  // the overlay keeps it open
    EXPECT_FALSE(platform::isShown(Form5->Panel2));
    EXPECT_EQ(Form5->Edit20->text(), QStringLiteral("200"));
    // Button1 also leaves the dialog open while help is 1.
    platform::userClick(Form5->Button1);
    EXPECT_TRUE(Form5->isVisible());

    Form1->help = 0;
    platform::userClick(Form5->Button2);
    platform::userClick(sizeButton(30));  // the panel's OK cleared the sum
    EXPECT_EQ(Form5->Edit20->text(), QStringLiteral("30"));
    platform::userClick(Form5->Button17);
    EXPECT_FALSE(Form5->isVisible());
    // 30 kVA gives 30×0.8 = 24.
    EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("24"));
}

TEST_F(ProgramTest, OpeningAndClosingHandsBackTheContractPowerUnchanged) {
    Form1->Edit3->setText(QStringLiteral("450"));
    Form5->Edit20->setText(QStringLiteral("999"));
    // The script runs while the modal dialog is up: 450 has been copied in, the stale 999 total
    // cleared and Button1 focused, and clicking it closes the dialog.
    responder.script([](QDialog*) {
        EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("450"));
        EXPECT_TRUE(Form5->Edit20->text().isEmpty());
        EXPECT_EQ(Form5->focusWidget(), Form5->Button1);
        platform::userClick(Form5->Button1);
        return 1;
    });
    platform::execModal(Form5);
    EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("450"));
}

TEST_F(ProgramTest, TotalFromTheCalculatorIsTakenOnlyAfterRegistering) {
    Form5->Edit20->setText(QStringLiteral("100"));
    // Edit1 holds 75, from a total of 100, before the calculator is opened.
    Form5->Button30Click();
    responder.script([](QDialog* d) {
        EXPECT_EQ(d, dentakukun);
        // Tag is 1 while the calculator serves this field; the checks after each run show it back
        // at 0.
        EXPECT_EQ(dentakukun->Tag, 1);
        EXPECT_EQ(dentakukun->Label11->text(), QStringLiteral("変圧器の総容量を入力して下さい"));
        // These four keys produce 1500, the total checked after the run.
        for (QPushButton* key : {dentakukun->Button1, dentakukun->Button5, dentakukun->Button10, dentakukun->Button10})
            platform::userClick(key);
        platform::userClick(dentakukun->Button18);  // "登録"
        return 1;
    });
    releaseMouse(Form5->Edit20);
    EXPECT_EQ(Form5->Edit20->text(), QStringLiteral("1500"));
    // 1500 gives 345 for the first 600 plus 900×0.4 = 360, which is 705.
    EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("705"));
    EXPECT_EQ(dentakukun->Tag, 0);

    responder.script([](QDialog*) {
        // A cancelled calculator leaves the total, the power and the Tag as they were, with no
        // message.
        platform::userClick(dentakukun->Button9);
        platform::userClick(dentakukun->Button21);  // "キャンセル"
        return 0;
    });
    releaseMouse(Form5->Edit20);
    EXPECT_EQ(Form5->Edit20->text(), QStringLiteral("1500"));
    EXPECT_EQ(Form5->Edit1->text(), QStringLiteral("705"));
    EXPECT_EQ(dentakukun->Tag, 0);
    EXPECT_TRUE(responder.messages.empty());
}

// Saves pictures of the dialog where SELVANE_SCREENSHOTS names a folder.
TEST_F(ProgramTest, PictureOfTheContractPowerDialog) {
    // The test is skipped unless this variable names a folder; each picture is saved there under a
    // fixed name, and each save must succeed.
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    Form5->show();
    Form5->Edit20->setText(QStringLiteral("1075"));
    Form5->Button30Click();
    // processEvents lets pending layout and paint events run before grab() renders the dialog.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form5->grab().save(QDir(dir).filePath(QStringLiteral("contract_power.png"))));
    platform::userClick(Form5->Button2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form5->grab().save(QDir(dir).filePath(QStringLiteral("contract_power_buttons.png"))));
    Form5->hide();
}
