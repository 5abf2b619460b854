// Where the main window and the dialogs centred on it open on the screen the
// test runs on: the offscreen screen of 800 x 800 by default, and the screens
// of tests/mainwindow/screens, on which ctest runs these tests again.
#include "dialogs/B_hosei.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Input.h"
#include "dialogs/KARENDER.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit5.h"
#include "dialogs/Unit6.h"
#include "dialogs/Unit7.h"
#include "dialogs/Unit8.h"
#include "support/program_fixture.h"

#include <QCoreApplication>
#include <QScreen>

#include <cstdlib>

namespace {

std::string describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

}  // namespace

class WindowPlacementTest : public ProgramTest {
protected:
    static QRect area() { return Form1->screen()->availableGeometry(); }
    static void showMainWindow() {
        Form1->show();
        QCoreApplication::processEvents();
    }
};

// By its frame: centred in each direction in which the frame fits, and with
// the title bar at the area's left or top edge in one in which it does not.
TEST_F(WindowPlacementTest, TheMainWindowOpensCentredOrWithItsTopLeftCornerOnTheScreen) {
    showMainWindow();
    const QRect frame = Form1->frameGeometry();
    SCOPED_TRACE("area " + describe(area()) + ", frame " + describe(frame));
    EXPECT_EQ(Form1->height(), 888);
    EXPECT_EQ(Form1->client()->width(), 1276);
    ASSERT_GT(frame.width(), Form1->width()) << "the test's screen gives windows a frame";
    EXPECT_TRUE(area().contains(frame.topLeft()));
    if (frame.width() <= area().width())
        EXPECT_LE(std::abs((frame.left() - area().left()) - (area().right() - frame.right())), 1);
    else
        EXPECT_EQ(frame.left(), area().left());
    if (frame.height() <= area().height())
        EXPECT_LE(std::abs((frame.top() - area().top()) - (area().bottom() - frame.bottom())), 1);
    else
        EXPECT_EQ(frame.top(), area().top());
}

// Each dialog opens over the middle of the main window and is kept on the
// screen: its title bar's top-left corner always lies inside the area, and
// its whole client area wherever its frame fits. The calculator keeps its own
// rule and is left out.
TEST_F(WindowPlacementTest, EveryDialogCentredOnTheMainWindowOpensInsideTheArea) {
    showMainWindow();
    const std::pair<const char*, QWidget*> dialogs[] = {
        {"HOSEI", HOSEI}, {"inp", inp},     {"Form4", Form4}, {"syogen", syogen}, {"BIRU", BIRU},
        {"Form5", Form5}, {"Form6", Form6}, {"Form7", Form7}, {"Form8", Form8},   {"karender1", karender1},
    };
    for (const auto& [name, dialog] : dialogs) {
        dialog->show();
        QCoreApplication::processEvents();
        const QRect frame = dialog->frameGeometry();
        const QRect client = dialog->geometry();
        SCOPED_TRACE(std::string(name) + ": area " + describe(area()) + ", frame " + describe(frame));
        EXPECT_TRUE(area().contains(frame.topLeft()));
        if (frame.width() <= area().width()) {
            EXPECT_GE(client.left(), area().left());
            EXPECT_LE(client.right(), area().right());
        }
        if (frame.height() <= area().height()) {
            EXPECT_GE(client.top(), area().top());
            EXPECT_LE(client.bottom(), area().bottom());
        }
        dialog->hide();
        QCoreApplication::processEvents();
    }
}
