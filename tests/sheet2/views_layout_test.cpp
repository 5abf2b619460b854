// Where the controls of sheet 2 stand: the places the window gives the
// panels that share a place and which of them lies in front, input panels
// that never overlap in any view, and pictures of every view to look at.
#include "views_fixture.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using ViewsLayoutTest = ViewsTest;

int stackPlace(const QWidget* w) { return w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)); }

QRect inHalf(const QWidget* w, const QWidget* half) { return QRect(w->mapTo(half, QPoint(0, 0)), w->size()); }

TEST_F(ViewsLayoutTest, PanelsThatShareAPlaceLieInTheirOrder) {
    const TForm1& f = *Form1;
    EXPECT_EQ(f.Panel45->pos(), QPoint(0, 28));
    EXPECT_EQ(f.GroupBox1->parentWidget(), f.Panel45);

    struct Pair {
        const QWidget* back;
        const QWidget* front;
        const QWidget* parent;
        QPoint place;
    };
    const Pair pairs[] = {
        {f.Panel67, f.Panel100, f.GroupBox1, {13, 95}},
        {f.StringGrid4, f.StringGrid5, f.Panel45, {580, 686}},
        {f.Panel82, f.Panel112, f.GroupBox3, {6, 56}},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.front->objectName().toStdString());
        for (const QWidget* w : {p.back, p.front}) {
            EXPECT_EQ(w->parentWidget(), p.parent);
            EXPECT_EQ(w->pos(), p.place);
        }
        EXPECT_EQ(p.front->size(), p.back->size());
        EXPECT_GT(stackPlace(p.front), stackPlace(p.back));
    }

    // The 12-pulse transformer data cover the power-transformer input that
    // the 12-pulse view also shows.
    EXPECT_EQ(f.Panel101->parentWidget(), f.GroupBox1);
    EXPECT_EQ(f.Panel101->pos(), QPoint(431, 193));
    EXPECT_EQ(f.Panel65->parentWidget(), f.GroupBox1);
    EXPECT_TRUE(f.Panel101->geometry().contains(f.Panel65->geometry()));
    EXPECT_GT(stackPlace(f.Panel101), stackPlace(f.Panel65));

    // The method line above the detailed page, the heading above the panel.
    EXPECT_EQ(f.Label156->parentWidget(), f.Panel82);
    EXPECT_LE(f.Label156->geometry().bottom(), f.Panel89->y());
    EXPECT_EQ(f.Label280->parentWidget(), f.GroupBox3);
    EXPECT_LE(f.Label280->geometry().bottom(), f.Panel82->y());
}

// In every view the input panels shown stand apart, beside the pictures, and
// the pattern-B note leaves the system impedance's entry and button free.
TEST_F(ViewsLayoutTest, ShownInputsNeverOverlapInAnyView) {
    TForm1& f = *Form1;
    completeProject();
    loads("200.00"_q, "100.00"_q);
    openSheet2();
    const QWidget* inputs[] = {f.Panel57, f.Panel59, f.Panel61, f.Panel63, f.Panel65, f.Panel93, f.Panel86};
    const auto check = [&](const char* view) {
        SCOPED_TRACE(view);
        std::vector<const QWidget*> shownPanels;
        for (const QWidget* w : inputs) {
            // Covered by the 12-pulse data, the transformer input is not on view.
            const bool covered = w == f.Panel65 && shown(f.Panel101);
            if (shown(w) && !covered) shownPanels.push_back(w);
        }
        if (shown(f.Panel101)) shownPanels.push_back(f.Panel101);
        for (std::size_t i = 0; i < shownPanels.size(); ++i) {
            const QWidget* a = shownPanels[i];
            EXPECT_TRUE(f.GroupBox1->rect().contains(a->geometry())) << a->objectName().toStdString();
            EXPECT_FALSE(a->geometry().intersects(f.Panel67->geometry())) << a->objectName().toStdString();
            for (std::size_t j = i + 1; j < shownPanels.size(); ++j) {
                const QWidget* b = shownPanels[j];
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " and " << b->objectName().toStdString();
            }
        }
    };
    QRadioButton* radios[] = {f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5, f.RadioButton1};
    const char* names[] = {"HvL2C2", "HvL1C2", "LvL1C1", "TwelvePulse", "HvL1C1"};
    for (int i = 0; i < 5; ++i) {
        platform::userClick(radios[i]);
        check(names[i]);
    }
    f.Button18Click();
    check("pattern B");
    f.show();  // the note takes its size when it is first shown
    const QRect note = inHalf(f.Label217, f.GroupBox1);
    EXPECT_FALSE(note.intersects(inHalf(f.Edit11, f.GroupBox1)));
    EXPECT_FALSE(note.intersects(inHalf(f.Button14, f.GroupBox1)));
    EXPECT_TRUE(inHalf(f.Panel59, f.GroupBox1).contains(note));

    // The two halves, the result table and the pattern buttons stand apart.
    const QRect left = f.GroupBox1->geometry();
    const QRect right = f.GroupBox3->geometry();
    EXPECT_FALSE(left.intersects(right));
    for (const QWidget* w : {static_cast<const QWidget*>(f.StringGrid4), static_cast<const QWidget*>(f.Button20),
                             static_cast<const QWidget*>(f.Button18), static_cast<const QWidget*>(f.Label126)}) {
        EXPECT_FALSE(w->geometry().intersects(left)) << w->objectName().toStdString();
        EXPECT_FALSE(w->geometry().intersects(right)) << w->objectName().toStdString();
        EXPECT_TRUE(f.Panel45->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
    EXPECT_FALSE(f.Button18->geometry().intersects(f.StringGrid4->geometry()));
}

// Saves a picture of every view where SELVANE_SCREENSHOTS names a folder.
TEST_F(ViewsLayoutTest, PicturesOfEveryView) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    TForm1& f = *Form1;
    completeProject();
    loads("200.00"_q, "100.00"_q);
    twelvePulseInputs();
    f.Edit14->setText("500"_q);
    f.Edit19->setText("4"_q);
    f.Edit11->setText("19.22"_q);
    f.show();
    openSheet2();
    const auto save = [&](const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QDir(dir).filePath(QString::fromUtf8(name))));
    };
    save("view_HvL1C1.png");
    QRadioButton* radios[] = {f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5};
    const char* names[] = {"view_HvL2C2.png", "view_HvL1C2.png", "view_LvL1C1.png", "view_TwelvePulse.png"};
    for (int i = 0; i < 4; ++i) {
        platform::userClick(radios[i]);
        save(names[i]);
    }
    f.Label126DblClick();  // the pattern buttons on view
    f.Button18Click();
    save("view_patternB.png");
}

}  // namespace
