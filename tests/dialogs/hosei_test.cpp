// The correction factor dialog: β by contract power, the table buttons, and
// the order of its writes into β and condition II of the main window, whose
// own step turns β into "1" when condition II is cleared.
#include "dialogs/B_hosei.h"
#include "support/program_fixture.h"

#include "platform/events.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

namespace {

void sendMouse(QWidget* widget, QEvent::Type type) {
    QMouseEvent event(type, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

TEST_F(ProgramTest, BetaByContractPower) {
    struct Case {
        const char* power;
        const char* beta;        // Edit1 afterwards
        const char* powerAfter;  // Edit3 afterwards
    };
    const Case cases[] = {
        {"299", "1", "299"},
        {"300", "1.00", "300"},
        {"350", "0.98", "350"},  // 0.975 rounds up at two decimals
        {"400", "0.96", "400"},  // 0.95 ends in 5 and is raised by the rounding step
        {"500", "0.90", "500"},
        {"600", "0.89", "600"},
        {"1000", "0.86", "1000"},  // 0.85, raised likewise
        {"2000", "0.80", "2000"},
        {"2001", "", ""},  // beyond the table: agreed with the power company
        {"-5", "1", "-5"},
        {"", "previous", ""},  // no number: nothing changes, no message
        {"640.5", "previous", "640.5"},
        {"abc", "previous", "abc"},
    };
    for (const Case& c : cases) {
        HOSEI->Edit1->setText(QStringLiteral("previous"));
        HOSEI->Edit3->setText(QString::fromUtf8(c.power));
        platform::userClick(HOSEI->Button1);
        EXPECT_EQ(HOSEI->Edit1->text(), QString::fromUtf8(c.beta)) << c.power;
        EXPECT_EQ(HOSEI->Edit3->text(), QString::fromUtf8(c.powerAfter)) << c.power;
    }
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(ProgramTest, BetaStartsAt098WithTheFirstPremisesChosen) {
    EXPECT_EQ(HOSEI->Edit1->text(), QStringLiteral("0.98"));
    EXPECT_TRUE(HOSEI->RadioButton1->isChecked());
    EXPECT_EQ(HOSEI->windowTitle(), QStringLiteral("補正率フォーム"));
    EXPECT_EQ(HOSEI->size(), QSize(400, 230));
}

// Each case opens the dialog for real, does one thing in it and looks at the
// main window's β and condition II afterwards, and whether the dialog closed.
TEST_F(ProgramTest, PremisesAndButtonsWriteBetaAndConditionIIInOrder) {
    enum class Premises { Building, OtherBuilding, NotBuilding };
    struct Case {
        const char* what;
        Premises before;   // the choice left from an earlier opening
        bool conditionII;  // condition II on the main window before
        std::function<void()> act;
        const char* beta;
        bool conditionIIAfter;
        bool closes;
    };
    const Case cases[] = {
        {"not a building, condition II set", Premises::Building, true, [] { platform::userClick(HOSEI->RadioButton3); },
         "1", false, true},
        {"not a building, condition II already cleared", Premises::Building, false,
         [] { platform::userClick(HOSEI->RadioButton3); }, "1.0", false, true},
        {"table button after 'not a building' with condition II set again", Premises::NotBuilding, true,
         [] { platform::userClick(HOSEI->Button4); }, "1", false, true},
        {"table button 0.85 for a building", Premises::Building, false, [] { platform::userClick(HOSEI->Button5); },
         "0.85", true, true},
        {"table button 1", Premises::OtherBuilding, true, [] { platform::userClick(HOSEI->Button3); }, "1", true, true},
        {"table button 0.8", Premises::Building, true, [] { platform::userClick(HOSEI->Button6); }, "0.8", true, true},
        {"confirm hands over the computed beta", Premises::Building, false,
         [] {
             HOSEI->Edit3->setText(QStringLiteral("400"));
             platform::userClick(HOSEI->Button1);
             platform::userClick(HOSEI->Button2);
         },
         "0.96", true, true},
        {"confirm for another building", Premises::NotBuilding, false,
         [] {
             platform::userClick(HOSEI->RadioButton2);
             HOSEI->Edit1->setText(QStringLiteral("0.93"));
             platform::userClick(HOSEI->Button2);
         },
         "0.93", true, true},
        {"choosing a building sets condition II and stays open", Premises::NotBuilding, false,
         [] { platform::userClick(HOSEI->RadioButton1); }, "before", true, false},
        {"choosing another building likewise", Premises::Building, false,
         [] { platform::userClick(HOSEI->RadioButton2); }, "before", true, false},
        {"the close box writes nothing", Premises::NotBuilding, true, [] { HOSEI->close(); }, "before", true, true},
    };
    for (const Case& c : cases) {
        // Put the dialog's choice in place without running its steps.
        QRadioButton* before = c.before == Premises::Building        ? HOSEI->RadioButton1
                               : c.before == Premises::OtherBuilding ? HOSEI->RadioButton2
                                                                     : HOSEI->RadioButton3;
        {
            const QSignalBlocker block(before);
            before->setChecked(true);
            for (QRadioButton* r : {HOSEI->RadioButton1, HOSEI->RadioButton2, HOSEI->RadioButton3}) {
                if (r != before) {
                    const QSignalBlocker blockOther(r);
                    r->setChecked(false);
                }
            }
        }
        platform::setChecked(Form1->CheckBox3, c.conditionII);
        Form1->Edit4->setText(QStringLiteral("before"));

        HOSEI->show();
        c.act();
        EXPECT_EQ(Form1->Edit4->text(), QString::fromUtf8(c.beta)) << c.what;
        EXPECT_EQ(Form1->CheckBox3->isChecked(), c.conditionIIAfter) << c.what;
        EXPECT_EQ(!HOSEI->isVisible(), c.closes) << c.what;
        HOSEI->hide();
    }
}

TEST_F(ProgramTest, ContractPowerFieldEmptiesOnClickAndDoubleClick) {
    HOSEI->Edit3->setText(QStringLiteral("500"));
    sendMouse(HOSEI->Edit3, QEvent::MouseButtonRelease);
    EXPECT_TRUE(HOSEI->Edit3->text().isEmpty());
    HOSEI->Edit3->setText(QStringLiteral("500"));
    sendMouse(HOSEI->Edit3, QEvent::MouseButtonDblClick);
    EXPECT_TRUE(HOSEI->Edit3->text().isEmpty());
}

TEST_F(ProgramTest, ActivationPutsTheFocusOnConfirm) {
    HOSEI->show();
    EXPECT_EQ(HOSEI->focusWidget(), HOSEI->Button2);
    HOSEI->hide();
}

// Saves a picture of the dialog where SELVANE_SCREENSHOTS names a folder.
TEST_F(ProgramTest, PictureOfTheCorrectionFactorDialog) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    HOSEI->Edit3->setText(QStringLiteral("640"));
    platform::userClick(HOSEI->Button1);
    HOSEI->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(HOSEI->grab().save(QDir(dir).filePath(QStringLiteral("hosei.png"))));
    HOSEI->hide();
}
