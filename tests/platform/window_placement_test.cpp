// Where a window's frame goes on a screen area: centred in each direction in
// which it fits, against the area's left or top edge in one in which it does not.
#include "platform/widgets.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, TheFrameIsCentredWhereItFitsAndKeepsItsTopLeftInsideTheArea) {
    struct Case {
        const char* what;
        QRect area;
        QSize frame;
        QPoint expected;
    };
    const QSize window(1280, 918);  // the main window with a 30-pixel title bar and 2-pixel borders
    const Case cases[] = {
        {"fits both ways", QRect(0, 0, 1920, 1080), window, QPoint(320, 81)},
        {"an odd pixel left over goes right and down", QRect(0, 0, 1921, 1081), window, QPoint(320, 81)},
        {"laptop: too low", QRect(0, 0, 1366, 768), window, QPoint(43, 0)},
        {"laptop under a top panel", QRect(0, 27, 1366, 741), window, QPoint(43, 27)},
        {"too narrow and too low", QRect(0, 0, 800, 600), window, QPoint(0, 0)},
        {"exactly as wide", QRect(0, 0, 1280, 1024), window, QPoint(0, 53)},
        {"a second screen right of the first", QRect(1920, 40, 1280, 800), window, QPoint(1920, 40)},
        {"a screen left of and above the first", QRect(-1366, -768, 1366, 768), window, QPoint(-1323, -768)},
        {"a small dialog", QRect(0, 0, 1366, 768), QSize(404, 264), QPoint(481, 252)},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::placeInArea(c.area, c.frame), c.expected) << c.what;
}
