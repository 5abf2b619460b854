// The busy overlay: hidden until an export, then over the whole client area
// in front of both pages for the length of the build, with the clock text
// of the build's start.
#include "export_fixture.h"

#include <QCoreApplication>

TEST_F(ExportTest, OverlayCoversTheClientAreaWhileTheWorkbookIsBuilt) {
    TForm1& f = *Form1;
    EXPECT_FALSE(platform::isShown(f.Panel97));
    EXPECT_EQ(f.Panel97->geometry(), QRect(0, 0, 1275, 825));
    EXPECT_EQ(f.Label166->text(), QStringLiteral("現在の時刻は【10時3分】です"));
    EXPECT_TRUE(f.Panel74->geometry().contains(f.ProgressBar1->geometry().translated(f.Panel74->pos())));

    prepare(Case::HvL1C1);
    f.show();
    std::vector<bool> shown;
    std::vector<bool> inFront;
    const QString folder = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    const auto connection = QObject::connect(f.ProgressBar1, &QProgressBar::valueChanged, [&](int value) {
        shown.push_back(platform::isShown(f.Panel97));
        // What the user would hit anywhere on the page belongs to the overlay.
        bool front = true;
        for (const QPoint p : {QPoint(5, 5), QPoint(600, 100), QPoint(1270, 820), QPoint(900, 700)}) {
            QWidget* hit = f.client()->childAt(p);
            front = front && hit && (hit == f.Panel97 || f.Panel97->isAncestorOf(hit));
        }
        inFront.push_back(front);
        if (value == 250 && !folder.isEmpty()) f.grab().save(QDir(folder).filePath(QStringLiteral("overlay.png")));
    });
    exportBook();
    QObject::disconnect(connection);

    ASSERT_EQ(opened.size(), 1u);
    ASSERT_GT(shown.size(), 2u);
    // Shown at every step of the build; hidden before the bar goes back to 0.
    EXPECT_EQ(std::count(shown.begin(), shown.end() - 1, false), 0);
    EXPECT_FALSE(shown.back());
    EXPECT_EQ(std::count(inFront.begin(), inFront.end() - 1, false), 0);
    EXPECT_EQ(f.Label166->text(), QStringLiteral("現在の時刻は【9時5分】です"));
    EXPECT_FALSE(platform::isShown(f.Panel97));
}
