// The five circuit configurations of sheet 2: what each view shows, how it
// labels and stacks the inputs, what it recomputes, the copy of the first
// capacitor, and the 12-pulse view with its question and its quiet form.
#include "views_fixture.h"

#include "dialogs/Input.h"
#include "platform/colours.h"

#include <QLabel>
#include <QSignalBlocker>

namespace {

using platform::colours::kCream;
using platform::colours::kPaleBlue;

using ConfigurationViewTest = ViewsTest;

// One step of a walk through the configurations: the radio the user picks
// and what sheet 2 then looks like. Values that a configuration leaves as they
// were depend on the step before, so the order of the walk matters.
struct ViewCase {
    const char* name;
    int radio;  // 1 to 5
    // Shown: Label280, Panel59, Panel65, Panel61, Panel63, Panel93, Panel86,
    // Panel100, Panel101, Panel112, StringGrid5.
    std::vector<bool> shown;
    const char* label144;
    const char* label146;
    const char* label156;
    int top61, top63, top93, top86;
    QColor colour;
    int detailDrawings;  // drawings of the pattern-A detailed page
    int twelveDrawings;  // drawings of the 12-pulse detail
};

TEST_F(ConfigurationViewTest, EachConfigurationShowsItsInputsAndRecomputes) {
    completeProject();
    loads("200.00"_q, "100.00"_q);  // a load on No.2: no question
    twelvePulseInputs();
    openSheet2();
    TForm1& f = *Form1;
    ASSERT_TRUE(onSheet2());

    // clang-format off
    const ViewCase walk[] = {
        {"HvL2C2", 2, {1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0},
         "No.1 リアクトル", "No.1 コンデンサ", "※計算方法【Ω法】", 195, 243, 328, 376, kCream, 1, 0},
        {"HvL1C2", 3, {1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0},
         "リアクトル", "No.1 コンデンサ", "※計算方法【Ω法】", 195, 243, 328, 328, kCream, 1, 0},
        {"LvL1C1", 4, {1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0},
         "リアクトル", "コンデンサ", "※計算方法【％法】", 280, 328, 413, 461, kCream, 1, 0},
        {"TwelvePulse", 5, {0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1},
         "リアクトル", "コンデンサ", "", 280, 328, 413, 461, kPaleBlue, 0, 1},
        // The percent view leaves the halves' colour as it was.
        {"LvL1C1 after TwelvePulse", 4, {1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0},
         "リアクトル", "コンデンサ", "※計算方法【％法】", 280, 328, 413, 461, kPaleBlue, 1, 0},
        {"HvL1C1", 1, {1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
         "リアクトル", "コンデンサ", "※計算方法【Ω法】", 195, 243, 328, 376, kCream, 1, 0},
    };
    // clang-format on
    QRadioButton* radios[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5};
    for (const ViewCase& c : walk) {
        SCOPED_TRACE(c.name);
        const std::size_t detailBefore = detailDrawings().size();
        const std::size_t twelveBefore = twelveDrawings().size();
        platform::userClick(radios[c.radio - 1]);

        const QWidget* controls[] = {f.Label280, f.Panel59,  f.Panel65,  f.Panel61,  f.Panel63,    f.Panel93,
                                     f.Panel86,  f.Panel100, f.Panel101, f.Panel112, f.StringGrid5};
        std::vector<bool> state;
        for (const QWidget* w : controls) state.push_back(shown(w));
        EXPECT_EQ(state, c.shown);
        EXPECT_TRUE(shown(f.Panel82));
        EXPECT_EQ(f.Label144->text(), QString::fromUtf8(c.label144));
        EXPECT_EQ(f.Label146->text(), QString::fromUtf8(c.label146));
        EXPECT_EQ(f.Label156->text(), QString::fromUtf8(c.label156));
        EXPECT_EQ(f.Panel61->y(), c.top61);
        EXPECT_EQ(f.Panel63->y(), c.top63);
        EXPECT_EQ(f.Panel93->y(), c.top93);
        EXPECT_EQ(f.Panel86->y(), c.top86);
        EXPECT_EQ(halfColour(f.GroupBox1), c.colour);
        EXPECT_EQ(halfColour(f.GroupBox3), c.colour);
        EXPECT_EQ(detailDrawings().size() - detailBefore, std::size_t(c.detailDrawings));
        EXPECT_EQ(twelveDrawings().size() - twelveBefore, std::size_t(c.twelveDrawings));
        EXPECT_TRUE(onSheet2());
    }
    EXPECT_TRUE(responder.messages.empty());

    // Back on HvL1C1 the calculation of its one branch is complete again.
    EXPECT_EQ(detailDrawings().back(), 0);
    EXPECT_FALSE(cell(0, 1).isEmpty());
}

TEST_F(ConfigurationViewTest, SecondCapacitorStartsAsACopyOfTheFirst) {
    struct Case {
        const char* qc2Before;
        const char* qc2After;
    };
    const Case cases[] = {{"", "50"}, {"30", "30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qc2Before);
        completeProject();
        Form1->Edit16->setText(QString::fromUtf8(c.qc2Before));
        platform::setChecked(Form1->RadioButton1, true);
        platform::userClick(Form1->RadioButton2);
        EXPECT_EQ(Form1->Edit16->text(), QString::fromUtf8(c.qc2After));
        EXPECT_EQ(Form1->patternATexts.st_Qc2, QString::fromUtf8(c.qc2After));
        EXPECT_EQ(Form1->Edit13->text(), "50"_q);
        // Both branches took part: the calculation completed with branch No.2.
        EXPECT_EQ(detailDrawings().back(), 0);
        EXPECT_FALSE(Form1->patternATexts.st_ZLC52.isEmpty());
    }
}

// The 12-pulse results start from the currents and limits that sheet 1
// handed over at that moment, and are judged against those limits.
TEST_F(ConfigurationViewTest, TwelvePulseViewJudgesAgainstTheLimitsHandedOver) {
    completeProject();
    loads("100.00"_q, "100.00"_q);
    twelvePulseInputs();
    handOver(0, "2500.0"_q, "150.0"_q);
    handOver(1, "1500.0"_q, "2000.0"_q);
    Form1->StringGrid5->setCell(1, 2, "9999.9"_q);  // a limit of an earlier run
    openSheet2();
    platform::userClick(Form1->RadioButton5);

    const platform::StringGrid& g5 = *Form1->StringGrid5;
    EXPECT_EQ(g5.cell(1, 0), "2500.0"_q);
    EXPECT_EQ(g5.cell(2, 0), "1500.0"_q);
    EXPECT_EQ(g5.cell(1, 2), "150.0"_q);
    EXPECT_EQ(g5.cell(2, 2), "2000.0"_q);
    // 200 kVA of 12-pulse load at 6.6 kV, operating rate 0.55: 192.5 mA of the 5th order.
    EXPECT_EQ(g5.cell(1, 1), "192.5"_q);
    EXPECT_EQ(g5.cell(1, 3), "要"_q);
    EXPECT_EQ(g5.cell(2, 3), "否"_q);
    EXPECT_EQ(Form1->Edit24->text(), "100"_q);
    EXPECT_EQ(Form1->Edit25->text(), "100"_q);
    EXPECT_EQ(twelveDrawings().back(), 0);
    EXPECT_TRUE(responder.messages.empty());
}

class TwelvePulseQuestionTest : public ViewsTest {
protected:
    // Sheet 2 shown, no appliance on transformer No.2, then the user picks
    // the 12-pulse configuration and answers the question.
    void pickTwelvePulseAnswering(int answer) {
        completeProject();
        loads("100.00"_q, ""_q);
        openSheet2();
        ASSERT_TRUE(onSheet2());
        responder.answer(answer);
        platform::userClick(Form1->RadioButton5);
        ASSERT_EQ(responder.messages.size(), 1u);
        const platform::RecordedMessage& m = responder.messages.front();
        EXPECT_EQ(m.kind, platform::MessageKind::Information);
        EXPECT_EQ(m.buttons, platform::ButtonYes | platform::ButtonNo);
        EXPECT_EQ(m.text,
                  "［計算書その１]に戻って各機器に対する回路種別をNo.11に  変更し、機器毎に電源供給している動力変圧器の"
                  "No.を設定する必要があります。※このまま操作を進めますか？"_q);
        EXPECT_EQ(Form1->Edit25->text(), "0"_q);
    }
};

TEST_F(TwelvePulseQuestionTest, YesGoesBackToTheFirstRowOfSheet1) {
    Form1->uy1 = 7;
    pickTwelvePulseAnswering(platform::ButtonYes);
    EXPECT_FALSE(onSheet2());
    EXPECT_EQ(Form1->Button5->text(), "計算書その２"_q);
    EXPECT_EQ(Form1->uy1, 0);
    EXPECT_EQ(Form1->StringGrid1->col(), 10);
    EXPECT_EQ(Form1->StringGrid1->row(), 0);
    ASSERT_EQ(responder.dialogs.size(), 1u);
    EXPECT_EQ(responder.dialogs.front(), inp);
    EXPECT_EQ(inp->Label1->text(), "1"_q);
    EXPECT_TRUE(Form1->RadioButton5->isChecked());
}

TEST_F(TwelvePulseQuestionTest, NoReturnsToTheFirstConfigurationAndRedrawsIt) {
    pickTwelvePulseAnswering(platform::ButtonNo);
    TForm1& f = *Form1;
    EXPECT_TRUE(onSheet2());
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_TRUE(shown(f.Panel61));
    EXPECT_TRUE(shown(f.Label280));
    for (const QWidget* w : {static_cast<const QWidget*>(f.Panel100), static_cast<const QWidget*>(f.Panel101),
                             static_cast<const QWidget*>(f.Panel112), static_cast<const QWidget*>(f.StringGrid5),
                             static_cast<const QWidget*>(f.Panel65)})
        EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
    EXPECT_EQ(f.Label156->text(), "※計算方法【Ω法】"_q);
    EXPECT_EQ(halfColour(f.GroupBox1), kCream);
    EXPECT_EQ(detailDrawings().back(), 0);  // HvL1C1 computed and drawn again
    EXPECT_TRUE(responder.dialogs.empty());
}

// The view a project open uses: the 12-pulse loads stay as the file gave
// them, and no box interrupts the open.
TEST_F(ConfigurationViewTest, QuietTwelvePulseViewAsksAndWarnsNothing) {
    TForm1& f = *Form1;
    completeProject();
    loads("100.00"_q, "100.00"_q);
    f.Edit20->setText("500"_q);
    f.Edit21->setText("6"_q);  // 4 % apart from Xt2: above the 1.5 % bound
    f.Edit22->setText("500"_q);
    f.Edit23->setText("2"_q);
    f.Edit24->setText("300"_q);
    f.Edit25->setText("0"_q);
    {
        QSignalBlocker noStep(f.RadioButton5);
        f.RadioButton5->setChecked(true);
    }
    f.configurationView(true);

    EXPECT_TRUE(responder.messages.empty());
    EXPECT_EQ(f.Edit24->text(), "300"_q);
    EXPECT_EQ(f.Edit25->text(), "0"_q);
    EXPECT_EQ(f.Label240->text(), "4"_q);
    EXPECT_EQ(f.twelvePulseTexts.st_FVA1, "300"_q);
    EXPECT_EQ(f.StringGrid5->cell(1, 2), "3000.0"_q);
    EXPECT_FALSE(f.StringGrid5->cell(1, 1).isEmpty());
    EXPECT_TRUE(shown(f.Panel100));
    EXPECT_TRUE(shown(f.StringGrid5));
    EXPECT_TRUE(f.RadioButton5->isChecked());

    // The same view started by the user sums the loads, warns and asks.
    f.Edit24->setText("300"_q);
    f.Button27Click();
    EXPECT_EQ(f.Edit24->text(), "100"_q);
    ASSERT_EQ(responder.messages.size(), 1u);  // the loads are even: no question
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Warning);
}

}  // namespace
