// Where the controls of the sheet-2 calculations sit: the right half that
// holds the detail panels in front of the pattern-B formula, the button
// beside Zs, and the hidden steps.
#include "sheet2_fixture.h"

#include "platform/colours.h"

namespace {

using SheetTwoLayoutTest = Sheet2Test;

TEST_F(SheetTwoLayoutTest, DetailPanelsCoverTheFormulaOfTheRightHalf) {
    const TForm1& f = *Form1;
    EXPECT_EQ(f.GroupBox3->parentWidget(), f.Panel45);
    EXPECT_EQ(f.GroupBox3->palette().color(QPalette::Window), platform::colours::kCream);
    for (Panel* p : {f.Panel82, f.Panel112}) {
        EXPECT_EQ(p->parentWidget(), f.GroupBox3);
        EXPECT_EQ(p->pos(), QPoint(6, 56));
    }
    // Moving them keeps their own visibility: pattern A shows its panel.
    EXPECT_TRUE(platform::isShown(f.Panel82));
    EXPECT_FALSE(platform::isShown(f.Panel112));

    // The 12-pulse panel lies in front of the pattern-A panel, and both in
    // front of every label of the formula.
    const QObjectList& stack = f.GroupBox3->children();
    const auto place = [&](const QObject* o) { return stack.indexOf(const_cast<QObject*>(o)); };
    EXPECT_GT(place(f.Panel112), place(f.Panel82));
    for (QLabel* l : {f.Label134, f.Label203, f.Label206}) {
        EXPECT_EQ(l->parentWidget(), f.GroupBox3);
        EXPECT_LT(place(l), place(f.Panel82));
    }
}

// In pattern B the right half explains the formula: the sentences, the
// general formula with its legend as the workbook shows it, and under it the
// formula with the numbers.
TEST_F(SheetTwoLayoutTest, PatternBShowsTheGeneralFormulaBetweenTheSentencesAndTheNumbers) {
    TForm1& f = *Form1;
    auto* picture = f.GroupBox3->findChild<QLabel*>(QStringLiteral("GeneralFormula"));
    ASSERT_NE(picture, nullptr);
    picture->grab();  // the picture is made when the label is first shown or painted
    EXPECT_EQ(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB888), f.Image10());
    EXPECT_EQ(picture->size(), f.Image10().size());
    EXPECT_TRUE(f.GroupBox3->rect().contains(picture->geometry()));

    f.Panel82->hide();
    EXPECT_TRUE(platform::isShown(picture));
    f.GroupBox3->grab();  // the texts of the formula take their sizes when first shown or painted
    const auto* lastSentence = f.GroupBox3->childAt(20, 110);
    ASSERT_NE(lastSentence, nullptr);
    EXPECT_LT(lastSentence->geometry().bottom(), picture->y());
    for (const QLabel* l : {f.Label181, f.Label188}) EXPECT_GT(l->y(), picture->geometry().bottom());
    // Pattern A covers it with its detailed page.
    EXPECT_TRUE(f.Panel82->geometry().contains(picture->geometry()));
}

TEST_F(SheetTwoLayoutTest, StepButtonsAreHiddenAndTheCableButtonSitsBesideZs) {
    const TForm1& f = *Form1;
    EXPECT_EQ(f.Button14->parentWidget(), f.Panel59);
    EXPECT_EQ(f.Button14->text(), "計算"_q);
    EXPECT_TRUE(platform::isShown(f.Button14));
    EXPECT_GT(f.Button14->x(), f.Edit11->geometry().right());

    EXPECT_EQ(f.Button13->parentWidget(), f.GroupBox3);
    EXPECT_EQ(f.Button21->parentWidget(), f.Panel98);
    EXPECT_EQ(f.Button22->parentWidget(), f.Panel98);
    EXPECT_EQ(f.Button29->parentWidget(), f.Panel82);
    for (QWidget* w :
         {static_cast<QWidget*>(f.Panel98), static_cast<QWidget*>(f.Button13), static_cast<QWidget*>(f.Button29)})
        EXPECT_FALSE(platform::isShown(w)) << w->objectName().toStdString();
}

}  // namespace
