// The usage overlay: what the menu command shows on each sheet, the dialogs
// shown beside it, the page switch, and the clicks that end it.
#include "input_fixture.h"

#include "dialogs/Input.h"
#include "dialogs/Unit5.h"
#include "dialogs/Unit6.h"
#include "platform/colours.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

using namespace platform::colours;

class OverlayTest : public InputTest {
protected:
    std::vector<Panel*> sheet1Panels() const {
        return {Form1->Panel117, Form1->Panel118, Form1->Panel119, Form1->Panel122};
    }
    std::vector<Panel*> sheet2Panels() const { return {Form1->Panel120, Form1->Panel121}; }
    static bool allShown(const std::vector<Panel*>& panels) {
        for (Panel* p : panels)
            if (!platform::isShown(p)) return false;
        return true;
    }
    static bool noneShown(const std::vector<Panel*>& panels) {
        for (Panel* p : panels)
            if (platform::isShown(p)) return false;
        return true;
    }
    // Whether a pixel is the colour laid over white at some strength, as the
    // smoothed edges of a text are: every channel moved the same part of the
    // way from white to the colour.
    static bool tintOf(const QColor& pixel, const QColor& colour) {
        const int p[3] = {pixel.red(), pixel.green(), pixel.blue()};
        const int c[3] = {colour.red(), colour.green(), colour.blue()};
        double lo = 1, hi = 0;
        for (int k = 0; k < 3; ++k) {
            if (c[k] == 255) {
                if (p[k] < 250) return false;
                continue;
            }
            const double part = (255.0 - p[k]) / (255.0 - c[k]);
            lo = std::min(lo, part);
            hi = std::max(hi, part);
        }
        return lo > 0.4 && hi - lo < 0.1;
    }
    static bool inkIn(const platform::Picture* picture, QRect area, const QColor& colour) {
        const QImage& image = picture->image();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (tintOf(image.pixelColor(x, y), colour)) return true;
        return false;
    }
    static int inkPixels(const platform::Picture* picture) {
        const QImage& image = picture->image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != kWhite) ++n;
        return n;
    }
};

TEST_F(OverlayTest, OnSheetOneItShowsFourPanelsAndTheTwoDialogsSideBySide) {
    Form1->N17->trigger();
    EXPECT_EQ(Form1->help, 1);
    EXPECT_TRUE(allShown(sheet1Panels()));
    EXPECT_TRUE(noneShown(sheet2Panels()));

    EXPECT_TRUE(Form5->isVisible());
    EXPECT_TRUE(inp->isVisible());
    EXPECT_FALSE(Form5->isModal());
    EXPECT_EQ(Form5->pos(), QPoint(Form1->x() + 100, 348));
    EXPECT_EQ(inp->pos(), QPoint(Form5->x() + Form5->frameGeometry().width() + 20, 348));
    EXPECT_TRUE(responder.dialogs.empty());  // shown beside the window, not run modally

    // The arrows are red and the texts in their own inks.
    EXPECT_TRUE(inkIn(Form1->Image13, QRect(15, 25, 5, 5), kRed));        // arrow (0,45)-(35,10)
    EXPECT_TRUE(inkIn(Form1->Image13, QRect(37, 0, 300, 14), kFuchsia));  // the grid's text
    EXPECT_TRUE(inkIn(Form1->Image13, QRect(455, 0, 214, 14), kGreen));   // "表示中"
    EXPECT_TRUE(inkIn(Form1->Image13, QRect(57, 20, 150, 14), kNavy));    // contract power
    EXPECT_TRUE(inkIn(Form1->Image13, QRect(347, 38, 200, 14), kGrey));   // class and rate
    EXPECT_TRUE(inkIn(Form1->Image15, QRect(39, 9, 200, 14), kNavy));
    EXPECT_TRUE(inkIn(Form1->Image17, QRect(279, 0, 2, 40), kRed));  // the bracket's upright
    EXPECT_TRUE(inkIn(Form1->Image17, QRect(5, 36, 13, 13), kRed));  // "要"
    EXPECT_GT(inkPixels(Form1->Image20), 0);                         // the pop-up menu

    // The command again draws the same pictures, not one text over another.
    const QImage first = Form1->Image13->image();
    Form1->N17->trigger();
    EXPECT_EQ(Form1->Image13->image(), first);
    EXPECT_TRUE(Form5->isVisible());
}

TEST_F(OverlayTest, OnSheetTwoItShowsItsTwoPanelsAndNoDialog) {
    sheet2();
    Form1->N17->trigger();
    EXPECT_EQ(Form1->help, 1);
    EXPECT_TRUE(allShown(sheet2Panels()));
    EXPECT_TRUE(noneShown(sheet1Panels()));
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_FALSE(inp->isVisible());
    EXPECT_TRUE(inkIn(Form1->Image18, QRect(10, 2, 8, 8), kRed));
    EXPECT_TRUE(inkIn(Form1->Image18, QRect(40, 11, 200, 14), kFuchsia));
    EXPECT_TRUE(inkIn(Form1->Image19, QRect(40, 26, 300, 44), kNavy));
    EXPECT_TRUE(inkIn(Form1->Image19, QRect(40, 71, 300, 14), kGreen));
    // The panels lie over the halves' contents.
    EXPECT_EQ(Form1->Panel120->parentWidget(), Form1->GroupBox1);
    EXPECT_EQ(Form1->Panel121->parentWidget(), Form1->GroupBox3);
    EXPECT_EQ(Form1->GroupBox1->childAt(Form1->Panel120->geometry().center()), Form1->Image18);
    EXPECT_EQ(Form1->GroupBox3->childAt(Form1->Panel121->geometry().center()), Form1->Image19);
}

TEST_F(OverlayTest, FollowsThePageSwitch) {
    Form1->N17->trigger();
    Form1->Button5Click();  // to sheet 2
    EXPECT_EQ(Form1->help, 1);
    EXPECT_TRUE(noneShown(sheet1Panels()));
    EXPECT_TRUE(allShown(sheet2Panels()));
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_FALSE(inp->isVisible());

    Form1->Button5Click();  // back to sheet 1
    EXPECT_TRUE(allShown(sheet1Panels()));
    EXPECT_TRUE(noneShown(sheet2Panels()));
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_TRUE(inp->isVisible());
}

TEST_F(OverlayTest, AClickOnSheetTwoEndsItOnce) {
    sheet2();
    std::vector<QWidget*> enders;
    for (QWidget* w : std::initializer_list<QWidget*>{
             Form1->Edit10, Form1->Edit11, Form1->Edit12, Form1->Edit13, Form1->Edit14, Form1->Edit15, Form1->Edit16,
             Form1->Edit17, Form1->Edit18, Form1->Edit19, Form1->Edit20, Form1->Edit21, Form1->Edit22, Form1->Edit23,
             Form1->Image2, Form1->Image6, Form1->Image7, Form1->Image14, Form1->Image16})
        enders.push_back(w);
    for (QWidget* w : enders) {
        Form1->N17->trigger();
        input::click(w);
        EXPECT_EQ(Form1->help, 0) << w->objectName().toStdString();
        EXPECT_TRUE(noneShown(sheet2Panels())) << w->objectName().toStdString();
    }
    // The halves end it where the click is on the half itself.
    for (QGroupBox* half : {Form1->GroupBox1, Form1->GroupBox3}) {
        Form1->N17->trigger();
        ASSERT_EQ(half->childAt(QPoint(3, 3)), nullptr);
        input::clickAt(half, QPoint(3, 3));
        EXPECT_EQ(Form1->help, 0) << half->objectName().toStdString();
        EXPECT_TRUE(noneShown(sheet2Panels()));
    }

    // With the overlay ended, a click does nothing more.
    Form1->Panel120->show();
    input::click(Form1->Edit10);
    EXPECT_TRUE(platform::isShown(Form1->Panel120));
}

TEST_F(OverlayTest, OnlyALeftClickOnAListedControlEndsIt) {
    sheet2();
    Form1->N17->trigger();
    input::click(Form1->Edit10, Qt::RightButton);
    input::click(Form1->Edit24);  // a load field of the 12-pulse case is not listed
    input::click(Form1->Panel57);
    // A press on one field and the release on another is no click.
    input::mouse(Form1->Edit10, QEvent::MouseButtonPress, Qt::LeftButton, input::centreOf(Form1->Edit10));
    input::mouse(Form1->Edit11, QEvent::MouseButtonRelease, Qt::LeftButton, input::centreOf(Form1->Edit11));
    EXPECT_EQ(Form1->help, 1);
    EXPECT_TRUE(allShown(sheet2Panels()));
}

TEST_F(OverlayTest, ClickOnACapacitorEndsItBeforeTheDialogOpens) {
    sheet2();
    Form1->N17->trigger();
    int helpSeen = -1;
    responder.script([&](QDialog*) {
        helpSeen = Form1->help;
        return 0;
    });
    input::click(Form1->Edit16);
    EXPECT_EQ(helpSeen, 0);
    EXPECT_EQ(responder.pendingScripts(), 0u);
}

TEST_F(OverlayTest, ItsOwnPictureEndsItSoTheDialogsActAgain) {
    Form1->N17->trigger();
    input::click(Form1->Image13);
    EXPECT_EQ(Form1->help, 0);
    EXPECT_TRUE(noneShown(sheet1Panels()));
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_FALSE(inp->isVisible());
    // The page switch now shows nothing.
    Form1->Button5Click();
    EXPECT_TRUE(noneShown(sheet2Panels()));
}

TEST_F(OverlayTest, ItsCalculateButtonOpensTheSizeButtonsOfTheDialogBesideIt) {
    Form1->N17->trigger();
    ASSERT_FALSE(platform::isShown(Form5->Panel2));
    platform::userClick(Form1->Button47);
    EXPECT_TRUE(platform::isShown(Form5->Panel2));
    EXPECT_EQ(Form1->help, 1);  // the overlay stays
}

TEST_F(OverlayTest, AnIllustratedDialogOpenedFromTheWindowRunsTrulyModal) {
    Form1->N17->trigger();
    ASSERT_TRUE(Form5->isVisible());
    platform::setResponder(nullptr);
    QWidget* modal = nullptr;
    QTimer::singleShot(0, Form5, [&] {
        modal = QApplication::activeModalWidget();
        Form5->close();
    });
    platform::execModal(Form5);
    platform::setResponder(&responder);
    EXPECT_EQ(modal, Form5);
}

// Saves pictures of the overlay on both sheets where SELVANE_SCREENSHOTS names
// a folder; on sheet 1 the two dialogs are painted at their places beside
// the main window.
TEST_F(OverlayTest, PicturesOfTheOverlay) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    // The window where it opens on a 1920 x 1080 screen: centred.
    Form1->show();
    Form1->move((1920 - Form1->frameGeometry().width()) / 2, (1080 - Form1->frameGeometry().height()) / 2);
    Form1->N17->trigger();
    QCoreApplication::processEvents();
    const QRect all = Form1->frameGeometry().united(Form5->frameGeometry()).united(inp->frameGeometry());
    QImage screen(all.size(), QImage::Format_RGB32);
    screen.fill(Qt::darkGray);
    {
        QPainter painter(&screen);
        for (QWidget* w : std::initializer_list<QWidget*>{Form1, Form5, inp})
            painter.drawPixmap(w->geometry().topLeft() - all.topLeft(), w->grab());
    }
    EXPECT_TRUE(screen.save(QDir(dir).filePath(QStringLiteral("overlay_sheet1.png"))));
    Form1->Button5Click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form1->grab().save(QDir(dir).filePath(QStringLiteral("overlay_sheet2.png"))));
    Form1->hide();
}

}  // namespace
