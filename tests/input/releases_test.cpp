// Mouse releases on the main window: the fields that open the dialog that
// fills them (contract power, β, the dates, the capacitors, the loads of the
// 12-pulse case) and the condition boxes that run the continuous calculation.
#include "input_fixture.h"

#include "dialogs/B_hosei.h"
#include "dialogs/KARENDER.h"
#include "dialogs/Qivdentaku.h"
#include "dialogs/Unit5.h"
#include "dialogs/Unit6.h"

#include <QDir>
#include <QPainter>

namespace {

using ::testing::ElementsAre;

TEST_F(InputTest, ContractPowerFromItsDialogThenBetaAndTheCalculation) {
    markResults();
    responder.script([](QDialog*) {
        Form5->Edit20->setText(QStringLiteral("1075"));
        Form5->Button30Click();
        return 0;  // closed by its close box: the contract power is still taken
    });
    responder.script([&](QDialog*) {
        EXPECT_EQ(Form1->Edit3->text(), QStringLiteral("535"));
        EXPECT_EQ(HOSEI->Edit3->text(), QStringLiteral("535"));
        EXPECT_EQ(HOSEI->Edit1->text(), QStringLiteral("0.90"));  // computed before it opened
        EXPECT_FALSE(sheet1Ran());
        return 0;
    });
    // Any mouse button opens it; the right one shows no menu there.
    EXPECT_EQ(Form1->Edit3->contextMenuPolicy(), Qt::NoContextMenu);
    input::click(Form1->Edit3, Qt::RightButton);

    EXPECT_THAT(dialogsShown(), ElementsAre(QStringLiteral("Form5"), QStringLiteral("HOSEI")));
    EXPECT_EQ(Form1->Edit3->text(), QStringLiteral("535"));
    EXPECT_TRUE(sheet1Ran());
    EXPECT_EQ(Form1->focusWidget(), Form1->Edit5);
}

TEST_F(InputTest, BetaFieldRecomputesBetaForTheContractPowerAsItStands) {
    Form1->Edit3->setText(QStringLiteral("535"));
    markResults();
    responder.script([&](QDialog*) {
        EXPECT_EQ(HOSEI->Edit3->text(), QStringLiteral("535"));
        EXPECT_EQ(HOSEI->Edit1->text(), QStringLiteral("0.90"));
        platform::userClick(HOSEI->Button2);  // "確認"
        return 1;
    });
    input::click(Form1->Edit4);
    EXPECT_THAT(dialogsShown(), ElementsAre(QStringLiteral("HOSEI")));
    EXPECT_EQ(Form1->Edit4->text(), QStringLiteral("0.90"));
    EXPECT_TRUE(sheet1Ran());
}

TEST_F(InputTest, DateFieldsTakeThePickedDateOnlyWhenThePickerClosedWithIt) {
    struct Case {
        QLineEdit* field;
        const char* before;
        std::function<void()> user;
        const char* after;
    };
    const Case cases[] = {
        {Form1->Edit5, "2026/3/5", [] { karender1->Calendar1Click(QDate(2026, 3, 9)); }, "2026/03/09"},
        {Form1->Edit7, "2026/3/5", [] { karender1->Calendar1Click(QDate(2026, 3, 9)); }, "2026/03/09"},
        // "閉じる" hands back what the field had, after "今日" today.
        {Form1->Edit5, "2019/4/30", [] { platform::userClick(karender1->Button78); }, "2019/4/30"},
        {Form1->Edit7, "2019/4/30",
         [] {
             platform::userClick(karender1->Button65);
             platform::userClick(karender1->Button78);
         },
         "2026/3/5"},
        // The close box changes nothing, whatever was clicked before.
        {Form1->Edit5, "2019/4/30",
         [] {
             platform::userClick(karender1->Button65);
             karender1->reject();
         },
         "2019/4/30"},
    };
    platform::setClockForTesting(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    for (const Case& c : cases) {
        c.field->setText(QLatin1String(c.before));
        QDate opened;
        responder.script([&](QDialog* d) {
            opened = karender1->Calendar1->selectedDate();
            c.user();
            return d->result();
        });
        input::click(c.field);
        EXPECT_EQ(opened, readDateText(QLatin1String(c.before))) << c.before;
        EXPECT_EQ(c.field->text(), QLatin1String(c.after)) << c.before;
    }
    EXPECT_EQ(responder.pendingScripts(), 0u);
}

TEST_F(InputTest, CapacitorPickedFillsItsFieldsAndRecomputesThePatternShown) {
    auto pick = [](const char* kvar) {
        return [kvar](QDialog*) {
            Form6->Edit1->setText(QLatin1String(kvar));
            Form6->Button1Click();  // "OK"
            return 1;
        };
    };
    configuration(Form1->RadioButton2);
    Form1->Edit15->setText(QStringLiteral("6.9"));
    markResults();
    responder.script(pick("50"));
    input::click(Form1->Edit13);
    EXPECT_EQ(Form1->Edit13->text(), QStringLiteral("50"));
    EXPECT_EQ(Form1->Edit15->text(), QStringLiteral("7.02"));
    EXPECT_TRUE(patternARan());
    EXPECT_FALSE(patternBRan());

    markResults();
    responder.script(pick("30"));
    input::click(Form1->Edit16);
    EXPECT_EQ(Form1->Edit16->text(), QStringLiteral("30"));
    EXPECT_EQ(Form1->Edit17->text(), QStringLiteral("7.02"));
    EXPECT_TRUE(patternARan());

    // In pattern B the pick recomputes pattern B, not pattern A.
    patternB();
    markResults();
    responder.script(pick("100"));
    input::click(Form1->Edit13);
    EXPECT_EQ(Form1->Edit13->text(), QStringLiteral("100"));
    EXPECT_TRUE(patternBRan());
    EXPECT_FALSE(patternARan());
}

TEST_F(InputTest, CapacitorDialogClosedWithoutAChoiceChangesNothing) {
    configuration(Form1->RadioButton1);
    Form1->Edit13->setText(QStringLiteral("50"));
    Form1->Edit15->setText(QStringLiteral("6.9"));
    markResults();
    responder.script([](QDialog* d) {
        Form6->Edit1->setText(QStringLiteral("75"));  // a row released, then the close box
        d->reject();
        return 0;
    });
    input::click(Form1->Edit13);
    EXPECT_THAT(dialogsShown(), ElementsAre(QStringLiteral("Form6")));
    EXPECT_EQ(Form1->Edit13->text(), QStringLiteral("50"));
    EXPECT_EQ(Form1->Edit15->text(), QStringLiteral("6.9"));
    EXPECT_FALSE(patternARan());
}

TEST_F(InputTest, LoadFromTheCalculatorOnlyWhenRegistered) {
    twelvePulse();
    Form1->Edit24->setFocus();
    markResults();
    responder.script([](QDialog*) {
        platform::userClick(dentakukun->Button2);
        platform::userClick(dentakukun->Button21);  // "キャンセル"
        return 0;
    });
    input::click(Form1->Edit24);
    EXPECT_EQ(Form1->Edit24->text(), QStringLiteral("100"));
    EXPECT_FALSE(loadsRan());
    EXPECT_EQ(Form1->focusWidget(), Form1->Edit24);

    responder.script([](QDialog*) {
        for (QPushButton* key : {dentakukun->Button2, dentakukun->Button5, dentakukun->Button10})
            platform::userClick(key);
        platform::userClick(dentakukun->Button18);  // "登録"
        return 1;
    });
    input::click(Form1->Edit25, Qt::RightButton);
    EXPECT_EQ(Form1->Edit25->text(), QStringLiteral("250"));
    EXPECT_EQ(Form1->twelvePulseTexts.st_FVA2, QStringLiteral("250"));
    EXPECT_TRUE(loadsRan());
    EXPECT_EQ(Form1->focusWidget(), Form1->Button5);
    EXPECT_EQ(dentakukun->Tag, 0);
}

// A row that the judgement can conclude on, so that the outcome shows which
// conditions it read.
void putOneAppliance() {
    auto* g = Form1->StringGrid1;
    g->setCell(1, 0, QStringLiteral("インバータ"));
    g->setCell(5, 0, QStringLiteral("100"));
    g->setCell(6, 0, QStringLiteral("2"));
    g->setCell(8, 0, QStringLiteral("31"));
    g->setCell(30, 0, QStringLiteral("60"));
    Form1->Edit3->setText(QStringLiteral("535"));
    Form1->Edit4->setText(QStringLiteral("0.90"));
}

// A point on the tick box itself.
const QPoint kOnTheBox(8, 9);

TEST_F(InputTest, ConditionBoxesRunTheCalculationWithTheirNewState) {
    putOneAppliance();
    Form1->Button12Click();
    ASSERT_NE(Form1->hantei, hanteiUserChecks);

    // Condition I cleared by the click: the calculation already sees it.
    input::clickAt(Form1->CheckBox1, kOnTheBox);
    EXPECT_FALSE(Form1->CheckBox1->isChecked());
    EXPECT_EQ(Form1->hantei, hanteiUserChecks);
    input::clickAt(Form1->CheckBox1, kOnTheBox);
    EXPECT_TRUE(Form1->CheckBox1->isChecked());
    EXPECT_NE(Form1->hantei, hanteiUserChecks);

    // Condition III likewise; the right button runs the calculation too.
    markResults();
    input::clickAt(Form1->CheckBox2, kOnTheBox, Qt::RightButton);
    EXPECT_TRUE(Form1->CheckBox2->isChecked());
    EXPECT_TRUE(sheet1Ran());

    // Condition V: its click step sees condition II, then the calculation runs.
    Form1->CheckBox3->setChecked(false);
    Form1->Edit4->setText(QStringLiteral("0.90"));
    markResults();
    input::clickAt(Form1->CheckBox5, kOnTheBox);
    EXPECT_EQ(Form1->Edit4->text(), QStringLiteral("1"));
    EXPECT_TRUE(sheet1Ran());
}

TEST_F(InputTest, PointerLeavingConditionFourRunsTheCalculation) {
    Form1->CheckBox4->setChecked(false);
    markResults();
    input::leave(Form1->CheckBox4);
    EXPECT_TRUE(sheet1Ran());
    // An empty table: every factor counts as 1.8, so the judgement sets IV.
    EXPECT_TRUE(Form1->CheckBox4->isChecked());
}

// Saves a picture of the date picker as it opens from the application date
// where SELVANE_SCREENSHOTS names a folder.
TEST_F(InputTest, PictureOfTheDatePickerFromTheApplicationDate) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    Form1->Edit5->setText(QStringLiteral("2019/4/30"));
    responder.script([&](QDialog* d) {
        d->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(d->grab().save(QDir(dir).filePath(QStringLiteral("date_picker_from_edit5.png"))));
        d->hide();
        return 0;
    });
    input::click(Form1->Edit5);
}

}  // namespace
