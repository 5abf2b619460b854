// The drawing canvas: each primitive recorded in device dots and painted on an
// image by the Windows rules, a coil of arcs drawn as one continuous line, font
// pixel sizes from points, and the state that stays from call to call.
#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/decimal.h"
#include "platform/fonts.h"
#include "support/canvas_samples.h"

#include <gtest/gtest.h>
#include <QImage>

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using namespace platform;

QImage whiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool inked(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255);
}

CanvasElement shape(Shape kind, QPoint p1, QPoint p2, int pen = 1) {
    CanvasElement e;
    e.shape = kind;
    e.p1 = p1;
    e.p2 = p2;
    e.penWidth = pen;
    e.penColour = Qt::black;
    return e;
}

CanvasElement box(Shape kind, QPoint p1, QPoint p2, BrushStyle brush, QColor brushColour = Qt::white) {
    CanvasElement e = shape(kind, p1, p2);
    e.brushStyle = brush;
    e.brushColour = brushColour;
    return e;
}

CanvasElement arcElement(QPoint p1, QPoint p2, QPoint start, QPoint end) {
    CanvasElement e = shape(Shape::Arc, p1, p2);
    e.start = start;
    e.end = end;
    return e;
}

struct PrimitiveCase {
    const char* what;
    std::function<void(Canvas&)> draw;
    CanvasElement recorded;
    std::vector<QPoint> ink;            // dots the element paints (pen, text or brush)
    std::vector<QPoint> blank;          // dots it leaves white
    QRgb inside = qRgb(255, 255, 255);  // the colour of `ink.back()` when it is not the pen's
};

// One table, two back-ends: what the recording keeps and what the image shows.
TEST(Canvas, PrimitivesOnTheRecordingAndOnAnImage) {
    const PrimitiveCase cases[] = {
        {"thin line leaves out its end dot",
         [](Canvas& c) {
             c.moveTo(10, 10);
             c.lineTo(20, 10);
         },
         shape(Shape::Line, {10, 10}, {20, 10}),
         {{10, 10}, {19, 10}},
         {{20, 10}, {9, 10}, {15, 9}, {15, 11}}},
        {"vertical line",
         [](Canvas& c) {
             c.moveTo(30, 5);
             c.lineTo(30, 25);
         },
         shape(Shape::Line, {30, 5}, {30, 25}),
         {{30, 5}, {30, 24}},
         {{30, 25}, {30, 4}, {29, 15}, {31, 15}}},
        {"diagonal line",
         [](Canvas& c) {
             c.moveTo(40, 10);
             c.lineTo(50, 20);
         },
         shape(Shape::Line, {40, 10}, {50, 20}),
         {{40, 10}, {45, 15}, {49, 19}},
         {{50, 20}, {41, 10}}},
        {"wide line has its pen's width and round ends",
         [](Canvas& c) {
             c.setPenWidth(5);
             c.moveTo(10, 60);
             c.lineTo(40, 60);
         },
         shape(Shape::Line, {10, 60}, {40, 60}, 5),
         {{25, 58}, {25, 62}, {41, 60}},
         {{25, 56}, {25, 64}, {44, 60}}},
        {"hollow rectangle leaves out its right and bottom edge",
         [](Canvas& c) {
             c.setBrushStyle(BrushStyle::Clear);
             c.rectangle(10, 30, 20, 40);
         },
         box(Shape::Rectangle, {10, 30}, {20, 40}, BrushStyle::Clear),
         {{10, 30}, {19, 30}, {10, 39}, {19, 39}},
         {{20, 30}, {10, 40}, {20, 40}, {15, 35}}},
        {"filled rectangle",
         [](Canvas& c) {
             c.setBrushColour(colours::kRed);
             c.rectangle(30, 30, 40, 40);
         },
         box(Shape::Rectangle, {30, 30}, {40, 40}, BrushStyle::Solid, colours::kRed),
         {{30, 30}, {39, 39}, {35, 35}},
         {{40, 35}, {35, 40}},
         qRgb(255, 0, 0)},
        {"ellipse inscribed in its box",
         [](Canvas& c) {
             c.setBrushStyle(BrushStyle::Clear);
             c.ellipse(60, 30, 80, 50);
         },
         box(Shape::Ellipse, {60, 30}, {80, 50}, BrushStyle::Clear),
         {{60, 40}, {79, 40}, {70, 30}, {70, 49}},
         {{80, 40}, {70, 50}, {70, 40}, {61, 31}}},
        {"arc runs counter-clockwise from the start ray to the end ray",
         [](Canvas& c) { c.arc(60, 60, 100, 100, 100, 80, 80, 60); },
         arcElement({60, 60}, {100, 100}, {100, 80}, {80, 60}),
         {{99, 79}, {80, 60}},
         {{60, 80}, {80, 99}, {67, 93}, {67, 66}, {93, 93}}},
        {"arc from the top clockwise-looking rays takes the long way round",
         [](Canvas& c) { c.arc(10, 70, 50, 110, 30, 70, 50, 90); },
         arcElement({10, 70}, {50, 110}, {30, 70}, {50, 90}),
         {{10, 90}, {30, 109}},
         {{43, 76}}},
        {"arc with equal rays is the whole ellipse",
         [](Canvas& c) { c.arc(60, 30, 80, 50, 80, 40, 80, 40); },
         arcElement({60, 30}, {80, 50}, {80, 40}, {80, 40}),
         {{60, 40}, {79, 40}, {70, 30}, {70, 49}},
         {{70, 40}, {80, 40}}},
    };
    for (const PrimitiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        Recording recording;
        Canvas onRecording(&recording);
        c.draw(onRecording);
        ASSERT_EQ(recording.elements.size(), 1u);
        EXPECT_EQ(recording.elements[0], c.recorded);

        QImage image = whiteImage(120, 120);
        ImageSurface surface(&image);
        Canvas onImage(&surface);
        c.draw(onImage);
        for (QPoint p : c.ink) EXPECT_TRUE(inked(image, p.x(), p.y())) << "ink expected at " << p.x() << "," << p.y();
        for (QPoint p : c.blank)
            EXPECT_FALSE(inked(image, p.x(), p.y())) << "blank expected at " << p.x() << "," << p.y();
        if (c.inside != qRgb(255, 255, 255)) {
            EXPECT_EQ(image.pixel(c.ink.back()), c.inside);
        }
    }
}

TEST(Canvas, TextStandsInItsCellWithoutBackground) {
    QImage image = whiteImage(200, 60);
    ImageSurface surface(&image);
    Recording recording;
    Canvas canvas(&surface);
    canvas.setRecording(&recording);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.setFontFace(kMincho);
    canvas.setFontSize(10);
    canvas.setFontColour(colours::kNavy);
    canvas.textOut(20, 20, QStringLiteral("高調波"));

    ASSERT_EQ(recording.elements.size(), 1u);
    const CanvasElement& text = recording.elements[0];
    EXPECT_EQ(text.shape, Shape::Text);
    EXPECT_EQ(text.p1, QPoint(20, 20));
    EXPECT_EQ(text.face, kMincho);
    EXPECT_EQ(text.pointSize, 10);
    EXPECT_EQ(text.pixelSize, 13);
    EXPECT_EQ(text.fontColour, colours::kNavy);
    EXPECT_EQ(text.brushStyle, BrushStyle::Clear);

    // Ink only inside the cell: three full-width glyphs of 13 dots from x 20,
    // rows from the top of the cell down to the descent.
    int top = 1000, bottom = -1, left = 1000, right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inked(image, x, y)) continue;
            top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
        }
    }
    EXPECT_GE(top, 19);  // the glyphs reach the ascent line; smoothing may touch the row above
    EXPECT_LE(top, 22);
    EXPECT_LT(bottom, 20 + 15);
    EXPECT_GE(left, 20);
    EXPECT_LT(right, 20 + 3 * 13);
    EXPECT_GT(right, 20 + 2 * 13);
    EXPECT_EQ(image.pixel(25, 5), qRgb(255, 255, 255));

    // With a solid brush the whole cell takes the brush colour first.
    canvas.setBrushColour(colours::kCream);
    canvas.textOut(20, 40, QStringLiteral("　"));  // a full-width blank: only the cell shows
    EXPECT_EQ(image.pixel(20, 40), colours::kCream.rgb());
    EXPECT_EQ(image.pixel(32, 53), colours::kCream.rgb());
    EXPECT_EQ(image.pixel(33, 40), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(20, 39), qRgb(255, 255, 255));
    EXPECT_EQ(recording.elements.back().brushStyle, BrushStyle::Solid);
    EXPECT_EQ(recording.elements.back().brushColour, colours::kCream);
}

TEST(Canvas, PixelSizeFromPointsAtTheSurfaceResolution) {
    struct Case {
        int points, dpi, pixels;
    };
    const Case cases[] = {{10, 96, 13}, {11, 96, 15}, {8, 96, 11},    {9, 96, 12},  {22, 96, 29},
                          {7, 600, 58}, {6, 600, 50}, {16, 600, 133}, {3, 300, 13}, {-3, 300, -13}};
    for (const Case& c : cases) {
        EXPECT_EQ(fontPixelSize(c.points, c.dpi), c.pixels) << c.points << " pt at " << c.dpi;
    }
    // The canvas sizes by the resolution down of its surface, and a size of 0
    // (an unset size) draws at the default 9 points.
    Recording paper(QSize(600, 300));
    Canvas canvas(&paper);
    canvas.setFontSize(7);
    canvas.textOut(0, 0, QStringLiteral("x"));
    canvas.setFontSize(0);
    canvas.textOut(0, 0, QStringLiteral("x"));
    EXPECT_EQ(paper.elements[0].pixelSize, 29);
    EXPECT_EQ(paper.elements[1].pointSize, 0);
    EXPECT_EQ(paper.elements[1].pixelSize, 38);
}

TEST(Canvas, StateStaysFromCallToCallAndAcrossSurfaces) {
    Canvas canvas;
    EXPECT_THROW(canvas.lineTo(1, 1), std::logic_error);  // nowhere to draw
    // Set before there is a surface, used on the first one and kept on the next.
    canvas.setFontFace(kPMincho);
    canvas.setFontSize(22);
    canvas.setFontBold(true);
    canvas.setPenWidth(3);
    canvas.setPenColour(colours::kTeal);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.moveTo(5, 6);

    Recording first, second(QSize(600, 600));
    canvas.setSurface(&first);
    canvas.lineTo(50, 6);
    canvas.rectangle(0, 0, 10, 10);  // a box does not move the pen
    canvas.textOut(1, 2, QStringLiteral("↑"));
    canvas.setSurface(&second);
    canvas.lineTo(50, 60);
    canvas.textOut(1, 2, QStringLiteral("↑"));

    CanvasElement tealLine = shape(Shape::Line, {5, 6}, {50, 6}, 3);
    tealLine.penColour = colours::kTeal;
    EXPECT_EQ(first.elements[0], tealLine);
    EXPECT_EQ(first.elements[1].brushStyle, BrushStyle::Clear);
    EXPECT_EQ(second.elements[0].p1, QPoint(50, 6));
    EXPECT_EQ(canvas.penPos(), QPoint(50, 60));
    for (const Recording* r : {&first, &second}) {
        const CanvasElement text = r->of(Shape::Text).at(0);
        EXPECT_EQ(text.face, kPMincho);
        EXPECT_TRUE(text.bold);
        EXPECT_EQ(text.pointSize, 22);
    }
    EXPECT_EQ(first.of(Shape::Text)[0].pixelSize, 29);
    EXPECT_EQ(second.of(Shape::Text)[0].pixelSize, 183);

    // A brush colour makes a clear brush solid again, as a picture's white
    // clearing box relies on after an earlier drawing left the brush clear.
    canvas.setBrushColour(colours::kWhite);
    EXPECT_EQ(canvas.brushStyle(), BrushStyle::Solid);
    canvas.setBrushStyle(BrushStyle::Clear);
    EXPECT_EQ(canvas.brushColour(), colours::kWhite);
}

// Inked dots connected to `seed` (eight neighbours), and all inked dots.
std::pair<int, int> reachableAndInked(const QImage& image, QPoint seed) {
    std::vector<char> seen(image.width() * image.height(), 0);
    std::deque<QPoint> queue{seed};
    int reached = 0, total = 0;
    seen[seed.y() * image.width() + seed.x()] = 1;
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        ++reached;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = p.x() + dx, y = p.y() + dy;
                if (!inked(image, x, y) || seen[y * image.width() + x]) continue;
                seen[y * image.width() + x] = 1;
                queue.push_back({x, y});
            }
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) total += inked(image, x, y);
    }
    return {reached, total};
}

TEST(Canvas, CoilIsOneContinuousLineOfTurns) {
    struct Case {
        const char* scale;
        int b, t, n;
    };
    // Design units as dots (paper), and the screen diagrams' 0.23 and 0.19.
    const Case cases[] = {{"1", 100, 20, 8},     {"1", 100, 20, 4},     {"0.23", 700, 150, 8}, {"0.23", 950, 670, 4},
                          {"0.19", 700, 150, 8}, {"1.15", 700, 150, 8}, {"1.6215", 60, 10, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " n " << c.n);
        const Decimal scale(c.scale);
        auto m = [scale](int v) { return (v * scale).round(); };
        const int bottom = c.t + 77 + 27 * c.n;
        QImage image = whiteImage(m(c.b + 60), m(bottom + 20));
        ImageSurface surface(&image);
        Canvas canvas(&surface);
        samples::drawCoil(canvas, scale, c.b, c.t, c.n);

        // The top of the coil is where its lead comes in, and everything drawn
        // hangs together from there.
        const QPoint top(m(c.b), m(c.t));
        ASSERT_TRUE(inked(image, top.x(), top.y()));
        const auto [reached, total] = reachableAndInked(image, top);
        EXPECT_EQ(reached, total) << "the coil falls apart";

        int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!inked(image, x, y)) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
        EXPECT_EQ(minY, m(c.t));
        EXPECT_EQ(maxY, m(bottom) - 1);  // the bottom of the last turn, where the lead goes on
        EXPECT_EQ(maxX, m(c.b + 40) - 1);
        // Nothing reaches out left of the back loops: arcs that overshoot
        // their end rays would leave spurs there.
        EXPECT_EQ(minX, m(c.b - 30));

        // n + 2 large arcs touch the right edge, one below the other.
        const int column = m(c.b + 40) - 1;
        int runs = 0;
        for (int y = 0; y < image.height(); ++y) runs += inked(image, column, y) && !inked(image, column, y - 1);
        EXPECT_EQ(runs, c.n + 2);
    }
}

}  // namespace
