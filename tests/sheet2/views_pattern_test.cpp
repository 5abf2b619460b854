// The sheet toggle and the two patterns of sheet 2: which calculations a
// switch runs, what pattern B shows, the hidden pattern buttons behind the
// form note, and the detailed page after a failed pattern-A calculation.
#include "views_fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

using PatternViewTest = ViewsTest;

void doubleClick(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// A switch to sheet 2 recomputes the pattern shown: pattern A through its
// own view and the configuration view (three drawings of the detailed page),
// pattern B through its calculation alone. Back on sheet 1 nothing runs.
TEST_F(PatternViewTest, SheetToggleRecomputesThePatternShownAndGoesBack) {
    struct Case {
        const char* name;
        bool patternB;
        std::size_t detailDrawings;
    };
    const Case cases[] = {{"pattern A", false, 3}, {"pattern B", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = *Form1;
        completeProject();
        if (c.patternB) f.Button18Click();
        clearDetailDrawings();
        f.StringGrid4->setCell(3, 1, "123.0"_q);  // order 11, written by pattern B only

        openSheet2();
        EXPECT_TRUE(onSheet2());
        EXPECT_EQ(f.Button5->text(), "計算書その１"_q);
        EXPECT_EQ(detailDrawings(), std::vector<int>(c.detailDrawings, 0));
        EXPECT_EQ(f.StringGrid4->cell(3, 1) != "123.0"_q, c.patternB);
        EXPECT_FALSE(cell(0, 1).isEmpty());
        EXPECT_EQ(shown(f.Panel82), !c.patternB);

        openSheet2();
        EXPECT_FALSE(onSheet2());
        EXPECT_EQ(f.Button5->text(), "計算書その２"_q);
        EXPECT_EQ(detailDrawings().size(), c.detailDrawings);
        EXPECT_EQ(f.KEISAN_AB, c.patternB ? 1 : 0);
        f.Button20Click();  // the next case starts in pattern A
    }
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(PatternViewTest, AnyOtherCaptionOfTheToggleDoesNothing) {
    Form1->Button5->setText("計算書"_q);
    Form1->Button5Click();
    EXPECT_FALSE(onSheet2());
    EXPECT_EQ(Form1->Button5->text(), "計算書"_q);
    EXPECT_TRUE(detailDrawings().empty());
}

TEST_F(PatternViewTest, PatternBEndsOnTheFirstConfigurationWithTheSystemImpedance) {
    TForm1& f = *Form1;
    completeProject();
    f.Edit11->setText("19.22"_q);
    f.Edit13->setText("160"_q);
    openSheet2();
    platform::userClick(f.RadioButton2);
    ASSERT_TRUE(shown(f.Panel93));

    f.Button18Click();
    EXPECT_EQ(f.KEISAN_AB, 1);
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_FALSE(shown(f.Panel91));
    EXPECT_TRUE(shown(f.Panel59));  // shown after the configuration view hid it
    EXPECT_TRUE(shown(f.Label217));
    EXPECT_FALSE(shown(f.Panel82));
    EXPECT_FALSE(shown(f.Panel65));
    EXPECT_FALSE(shown(f.Panel93));
    EXPECT_FALSE(shown(f.Panel86));
    EXPECT_TRUE(shown(f.Panel61));
    EXPECT_EQ(f.Label215->text(), "a"_q);
    EXPECT_EQ(f.Label210->text(), "ＸLH"_q);
    EXPECT_EQ(f.Label208->text(), "ＰCH"_q);
    EXPECT_EQ(f.Label217->text(), "※電力に問い合わせ推奨"_q);
    // The pattern-B reduction of Za 19.22, XLH 6, PCH 160 replaced pattern A's.
    EXPECT_EQ(f.Label134->text(), "0.867"_q);
    EXPECT_EQ(cell(0, 1), "2,167"_q);

    // Pattern A again shows its own inputs and symbols.
    f.Button20Click();
    EXPECT_EQ(f.KEISAN_AB, 0);
    EXPECT_TRUE(shown(f.Panel82));
    EXPECT_TRUE(shown(f.Panel91));
    EXPECT_FALSE(shown(f.Panel59));
    EXPECT_FALSE(shown(f.Label217));
    EXPECT_EQ(f.Label215->text(), "s"_q);
    EXPECT_EQ(f.Label210->text(), "％L"_q);
    EXPECT_EQ(f.Label208->text(), "Ｑc,Ｖc"_q);
}

// The capacitor input is one row high until pattern A is first chosen; from
// then on it keeps its voltage row, in pattern B too.
TEST_F(PatternViewTest, CapacitorInputGrowsOnTheFirstChoiceOfPatternA) {
    TForm1& f = *Form1;
    EXPECT_EQ(f.Panel64->height(), 29);
    EXPECT_EQ(f.Panel63->height(), 51);
    f.Button18Click();
    EXPECT_EQ(f.Panel64->height(), 29);
    f.Button20Click();
    EXPECT_EQ(f.Panel64->height(), 58);
    EXPECT_EQ(f.Panel63->height(), 80);
    f.Button18Click();
    EXPECT_EQ(f.Panel64->height(), 58);
    EXPECT_EQ(f.Panel63->height(), 80);
    // The voltage row lies inside the inner panel: shown exactly when it is two rows high.
    EXPECT_TRUE(f.Panel64->rect().contains(f.Edit15->geometry()));
}

TEST_F(PatternViewTest, FormNoteDoubleClickShowsAndHidesThePatternButtons) {
    TForm1& f = *Form1;
    openSheet2();
    EXPECT_FALSE(shown(f.Button20));
    EXPECT_FALSE(shown(f.Button18));
    doubleClick(f.Label126, Qt::RightButton);
    EXPECT_FALSE(shown(f.Button20));

    doubleClick(f.Label126);
    EXPECT_TRUE(shown(f.Button20));
    EXPECT_TRUE(shown(f.Button18));
    EXPECT_EQ(f.Button20->text(), "計算書パターンA (日本電気協会仕様)"_q);
    EXPECT_EQ(f.Button18->text(), "計算書パターンB (四国電力)"_q);
    platform::userClick(f.Button18);
    EXPECT_EQ(f.KEISAN_AB, 1);

    doubleClick(f.Label126);
    EXPECT_FALSE(shown(f.Button20));
    EXPECT_FALSE(shown(f.Button18));
}

// The last drawing of the pattern-A view never shows the figures of an
// earlier run after its own calculation failed.
TEST_F(PatternViewTest, PatternAAfterAFailedCalculationKeepsTheMissingInputPage) {
    TForm1& f = *Form1;
    completeProject();
    f.Button20Click();
    EXPECT_EQ(detailDrawings(), (std::vector<int>{0, 0}));

    f.Edit13->clear();  // no capacitor
    clearDetailDrawings();
    f.Button20Click();
    EXPECT_EQ(detailDrawings(), (std::vector<int>{1, 1}));
    EXPECT_EQ(f.Button29Tag, 0);
    EXPECT_TRUE(cell(0, 1).isEmpty());
}

TEST_F(PatternViewTest, BridgeConfigurationRedrawsAndEndsTheUsageOverlay) {
    TForm1& f = *Form1;
    QRadioButton* bridges[] = {f.RadioButton7, f.RadioButton8, f.RadioButton9, f.RadioButton6};
    for (QRadioButton* r : bridges) {
        SCOPED_TRACE(r->objectName().toStdString());
        f.help = 1;
        const std::size_t before = twelveDrawings().size();
        platform::userClick(r);
        EXPECT_EQ(f.help, 0);
        EXPECT_EQ(twelveDrawings().size(), before + 1);
    }
}

}  // namespace
