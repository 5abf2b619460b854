// The picture control: white at start, its canvas keeping its state from one
// drawing to the next, the widget showing the image, and the click; the label
// whose picture is made when it is first shown or painted; a step that would
// draw the same page again from the same inputs and state.
#include "platform/picture.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/widgets.h"
#include "support/canvas_samples.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include <functional>
#include <stdexcept>

namespace {

using namespace platform;

bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        }
    }
    return true;
}

// The way every drawing of a picture starts: a white box past its borders, then a clear brush.
void clearPicture(Picture& picture) {
    Canvas& c = picture.canvas();
    c.setBrushColour(colours::kWhite);
    c.rectangle(-5, -5, picture.width() + 5, picture.height() + 5);
    c.setBrushStyle(BrushStyle::Clear);
}

TEST(Picture, StartsWhiteAtItsFixedSize) {
    Picture picture(nullptr, QStringLiteral("Image14"), QSize(390, 247));
    EXPECT_EQ(picture.objectName(), QStringLiteral("Image14"));
    EXPECT_EQ(picture.size(), QSize(390, 247));
    EXPECT_EQ(picture.minimumSize(), picture.maximumSize());
    EXPECT_EQ(picture.image().size(), QSize(390, 247));
    EXPECT_EQ(picture.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.image().depth(), 32);
    EXPECT_TRUE(allWhite(picture.image()));
    EXPECT_EQ(picture.canvas().dpi(), QSize(96, 96));
}

TEST(Picture, CanvasStateCarriesFromOneDrawingToTheNext) {
    Picture picture(nullptr, QStringLiteral("Image14"), QSize(120, 60));
    Recording recording;
    picture.canvas().setRecording(&recording);

    // First drawing: clears, sets a face, a size and a colour, writes a caption.
    clearPicture(picture);
    picture.canvas().setFontFace(kPMincho);
    picture.canvas().setFontSize(10);
    picture.canvas().setFontColour(colours::kNavy);
    picture.canvas().moveTo(10, 50);
    picture.canvas().lineTo(100, 50);
    picture.canvas().textOut(8, 12, QStringLiteral("系統側"));
    EXPECT_FALSE(allWhite(picture.image()));

    // Second drawing relies on what the first left: its clearing box must
    // whiten the picture although the brush was left clear, and its caption
    // takes the face, size and colour set before.
    recording.clear();
    clearPicture(picture);
    EXPECT_TRUE(allWhite(picture.image()));
    picture.canvas().textOut(8, 30, QStringLiteral("Ｚs"));
    picture.canvas().lineTo(100, 10);  // the pen starts where the first drawing left it

    ASSERT_EQ(recording.elements.size(), 3u);
    EXPECT_EQ(recording.elements[0].brushStyle, BrushStyle::Solid);
    EXPECT_EQ(recording.elements[0].brushColour, colours::kWhite);
    const CanvasElement& text = recording.elements[1];
    EXPECT_EQ(text.face, kPMincho);
    EXPECT_EQ(text.pixelSize, 13);
    EXPECT_EQ(text.fontColour, colours::kNavy);
    EXPECT_EQ(text.brushStyle, BrushStyle::Clear);
    EXPECT_EQ(recording.elements[2].p1, QPoint(100, 50));
}

TEST(Picture, WidgetShowsTheImageAndReportsLeftClicks) {
    Picture picture(nullptr, QStringLiteral("Image2"), QSize(80, 40));
    clearPicture(picture);
    picture.canvas().setPenColour(colours::kRed);
    picture.canvas().rectangle(10, 10, 30, 20);
    EXPECT_EQ(picture.grab().toImage().convertToFormat(QImage::Format_RGB32), picture.image());

    int clicks = 0;
    QObject::connect(&picture, &Picture::clicked, [&] { ++clicks; });
    auto send = [&](QEvent::Type type, Qt::MouseButton button, QPoint at) {
        QMouseEvent event(type, QPointF(at), picture.mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(&picture, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {6, 5});
    EXPECT_EQ(clicks, 1);
    send(QEvent::MouseButtonPress, Qt::RightButton, {5, 5});
    send(QEvent::MouseButtonRelease, Qt::RightButton, {5, 5});
    EXPECT_EQ(clicks, 1);
    send(QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {200, 5});  // released off the picture
    EXPECT_EQ(clicks, 1);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});  // a release without a press
    EXPECT_EQ(clicks, 1);
}

// The picture paints what was drawn when it is read or shown: the dots are
// those of painting every element straight into a white image as it comes,
// however the drawing and the reading interleave, and a page drawn again
// unchanged leaves the image as it was.
TEST(Picture, PaintedLateItEqualsThePagePaintedAsDrawn) {
    const QSize size(548, 526);
    QImage direct(size, QImage::Format_RGB32);
    direct.fill(Qt::white);
    ImageSurface surface(&direct);
    Canvas straight(&surface);
    Picture picture(nullptr, QStringLiteral("Image16"), size);
    const auto drawPage = [&](Canvas& c, const QString& caption) {
        c.setPenWidth(1);
        c.setBrushColour(colours::kWhite);
        c.rectangle(-5, -5, size.width() + 5, size.height() + 5);
        c.setBrushStyle(BrushStyle::Clear);
        samples::drawSamplePage(c, Decimal("0.08"), 1, caption);
    };
    const auto drawBoth = [&](const QString& caption) {
        drawPage(straight, caption);
        drawPage(picture.canvas(), caption);
    };

    // A line over the white start, read at once.
    for (Canvas* c : {&straight, &picture.canvas()}) {
        c->moveTo(3, 3);
        c->lineTo(60, 40);
    }
    EXPECT_EQ(picture.image(), direct);

    // Two pages before a read: the first is painted over by the second.
    drawBoth(QStringLiteral("一"));
    drawBoth(QStringLiteral("二"));
    const QImage& image = picture.image();
    EXPECT_EQ(image, direct);
    const qint64 shown = image.cacheKey();

    // The same page again: the image is not painted again, and stays equal.
    drawBoth(QStringLiteral("二"));
    EXPECT_EQ(picture.image().cacheKey(), shown);
    EXPECT_EQ(picture.image(), direct);

    // Something drawn over the page, then the page again: painted again.
    for (Canvas* c : {&straight, &picture.canvas()}) {
        c->moveTo(0, 100);
        c->lineTo(500, 100);
    }
    EXPECT_EQ(picture.image(), direct);
    drawBoth(QStringLiteral("二"));
    EXPECT_EQ(picture.image(), direct);
    EXPECT_EQ(picture.grab().toImage().convertToFormat(QImage::Format_RGB32), direct);
}

// The sample page drawn on a picture by the same routine as on paper, at a
// screen scale: the rules land on their dots and the sizes are 96-dpi sizes.
TEST(Picture, SamplePageAtScreenScale) {
    Picture picture(nullptr, QStringLiteral("Image16"), QSize(548, 526));
    Recording recording;
    picture.canvas().setRecording(&recording);
    clearPicture(picture);
    samples::drawSamplePage(picture.canvas(), Decimal("0.08"), 1, QStringLiteral("画面"));
    using L = samples::SampleLayout;
    const QImage& image = picture.image();
    EXPECT_NE(image.pixel(100, 56), qRgb(255, 255, 255));  // thin rule at 700 x 0.08
    EXPECT_EQ(image.pixel(100, 55), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(100, 57), qRgb(255, 255, 255));
    for (int y = 88 - 4; y <= 88 + 4; ++y) EXPECT_NE(image.pixel(100, y), qRgb(255, 255, 255)) << y;  // 10-dot rule
    const auto texts = recording.of(Shape::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[1].p1, QPoint(48, 152));
    EXPECT_EQ(texts[1].pointSize, L::minchoPoints);
    EXPECT_EQ(texts[1].pixelSize, 9);

    const QString shots = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (!shots.isEmpty()) {
        EXPECT_TRUE(image.save(QDir(shots).filePath(QStringLiteral("picture-sample.png"))));
    }
}

// Showing a window polishes every widget below it, hidden ones included: a
// label's picture is made only when the label itself is shown or painted, once,
// and a label painted without ever being shown shows the same picture.
TEST(PictureLabel, MadeOnceWhenTheLabelIsFirstShownOrPainted) {
    QImage made(40, 20, QImage::Format_RGB32);
    made.fill(qRgb(200, 30, 30));
    int makes[3] = {};
    QWidget window;
    window.resize(200, 100);
    auto* hiddenPanel = new QWidget(&window);
    hiddenPanel->hide();
    const auto labelOn = [&](QWidget* parent, int which) {
        auto* l = new PictureLabel(parent, [&, which] {
            ++makes[which];
            return QPixmap::fromImage(made);
        });
        l->setGeometry(0, 0, 40, 20);
        return l;
    };
    PictureLabel* shown = labelOn(&window, 0);
    PictureLabel* underHidden = labelOn(hiddenPanel, 1);
    PictureLabel* neverShown = labelOn(nullptr, 2);

    window.ensurePolished();
    EXPECT_EQ(makes[0] + makes[1], 0) << "polishing makes no picture";
    window.show();
    EXPECT_EQ(makes[0], 1);
    EXPECT_EQ(makes[1], 0) << "a label on a hidden panel waits";
    EXPECT_FALSE(shown->pixmap().isNull());
    hiddenPanel->show();
    EXPECT_EQ(makes[1], 1);
    EXPECT_EQ(underHidden->pixmap().toImage(), made);
    window.hide();
    window.show();
    shown->grab();
    EXPECT_EQ(makes[0], 1) << "made once";

    EXPECT_EQ(neverShown->grab().toImage().convertToFormat(QImage::Format_RGB32), made);
    EXPECT_EQ(makes[2], 1);
    delete neverShown;
}

// A label sized when first shown: not by polishing, at its own first show or
// its parent's first paint, once, and a window pictured without ever being
// shown looks as it would with its labels sized at once.
TEST(FitWhenShown, SizedOnceWhenTheLabelIsFirstShownOrItsParentPainted) {
    const QString text = QStringLiteral("（高調波）×");
    QFont font(kMincho);
    font.setPointSize(12);
    int fits[3] = {};
    const auto labelOn = [&](QWidget* parent, int which) {
        auto* l = new QLabel(text, parent);
        l->setFont(font);
        l->move(4, 4);
        fitWhenShown(l, [&, which](QLabel& fitted) {
            ++fits[which];
            fitted.adjustSize();
        });
        return l;
    };
    QLabel measured(text);
    measured.setFont(font);
    measured.adjustSize();

    QWidget window;
    window.resize(200, 100);
    auto* hiddenPanel = new QWidget(&window);
    hiddenPanel->resize(200, 100);
    hiddenPanel->hide();
    QLabel* shown = labelOn(&window, 0);
    QLabel* underHidden = labelOn(hiddenPanel, 1);
    window.ensurePolished();
    EXPECT_EQ(fits[0] + fits[1], 0) << "polishing sizes nothing";
    window.show();
    EXPECT_EQ(fits[0], 1);
    EXPECT_EQ(shown->size(), measured.size());
    EXPECT_EQ(fits[1], 0) << "a label on a hidden panel waits";
    hiddenPanel->show();
    EXPECT_EQ(fits[1], 1);
    EXPECT_EQ(underHidden->size(), measured.size());
    window.hide();
    window.show();
    window.grab();
    EXPECT_EQ(fits[0] + fits[1], 2) << "sized once";

    // Pictured without being shown, beside the same window sized at once.
    const auto pictureOf = [&](bool deferred) {
        QWidget never;
        never.resize(200, 60);
        auto* panel = new QWidget(&never);
        panel->resize(200, 60);
        if (deferred) {
            labelOn(panel, 2);
        } else {
            auto* l = new QLabel(text, panel);
            l->setFont(font);
            l->move(4, 4);
            l->adjustSize();
        }
        return never.grab().toImage();
    };
    EXPECT_EQ(pictureOf(true), pictureOf(false));
    EXPECT_EQ(fits[2], 1);
}

// A step drawing on a picture runs again only when something it starts from
// differs: its inputs, the canvas state, anything drawn on the picture since,
// or a recording that is to receive the elements. A skipped step leaves the
// canvas in the state the drawing left it.
TEST(LastDrawing, DrawsAgainOnlyWhenWhatItStartsFromDiffers) {
    struct Case {
        const char* name;
        std::function<void(Picture&, int& input)> between;
        bool drawsAgain;
    };
    Recording recording;
    const Case cases[] = {
        {"nothing changed", [](Picture&, int&) {}, false},
        {"another input", [](Picture&, int& input) { input = 2; }, true},
        {"the canvas state changed", [](Picture& p, int&) { p.canvas().setFontBold(true); }, true},
        {"the pen moved", [](Picture& p, int&) { p.canvas().moveTo(3, 4); }, true},
        {"a state changed and set back", [](Picture& p, int&) {
             p.canvas().setPenWidth(7);
             p.canvas().setPenWidth(2);
         }, false},
        {"something drawn since", [](Picture& p, int&) { p.canvas().lineTo(10, 10); }, true},
        {"a recording attached", [&](Picture& p, int&) { p.canvas().setRecording(&recording); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture(nullptr, QStringLiteral("Image2"), QSize(60, 30));
        LastDrawing<int> last;
        int draws = 0;
        const auto step = [&](int input) {
            last.draw(picture, input, [&] {
                ++draws;
                clearPicture(picture);
                picture.canvas().setPenColour(input == 1 ? colours::kRed : colours::kBlue);
                picture.canvas().setPenWidth(2);
                picture.canvas().moveTo(5, 5);
                picture.canvas().lineTo(50, 5 * input);
            });
        };
        // The first drawing starts from a fresh canvas, the second from the
        // state the first left, which the step leaves as it found it.
        step(1);
        step(1);
        ASSERT_EQ(draws, 2);
        const QImage first = picture.image();
        const Canvas::State left = picture.canvas().state();
        int input = 1;
        c.between(picture, input);
        step(input);
        EXPECT_EQ(draws, c.drawsAgain ? 3 : 2);
        if (!c.drawsAgain) {
            EXPECT_EQ(picture.image(), first);
            EXPECT_TRUE(picture.canvas().state() == left);
        }
        picture.canvas().setRecording(nullptr);
    }
    EXPECT_FALSE(recording.elements.empty());
}

// Set back to the state the last drawing started from, a step is skipped and
// leaves the canvas as that drawing left it, so what follows draws the same.
TEST(LastDrawing, SkippedItLeavesTheStateTheDrawingLeft) {
    Picture picture(nullptr, QStringLiteral("Image14"), QSize(60, 30));
    LastDrawing<int> last;
    int draws = 0;
    const auto step = [&] {
        last.draw(picture, 1, [&] {
            ++draws;
            picture.canvas().setFontFace(kPMincho);
            picture.canvas().setBrushStyle(BrushStyle::Clear);
            picture.canvas().moveTo(20, 10);
            picture.canvas().lineTo(40, 10);
        });
    };
    const Canvas::State fresh = picture.canvas().state();
    step();
    const Canvas::State left = picture.canvas().state();
    ASSERT_FALSE(left == fresh);
    picture.canvas().setState(fresh);
    step();
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(picture.canvas().state() == left);
}

// A drawing that fails part way leaves nothing known: the next runs whole.
TEST(LastDrawing, DrawsAgainAfterADrawingThatThrew) {
    Picture picture(nullptr, QStringLiteral("Image16"), QSize(60, 30));
    LastDrawing<int> last;
    int runs = 0;
    last.draw(picture, 1, [&] { ++runs; });
    EXPECT_THROW(last.draw(picture, 2, [&] {
        ++runs;
        throw std::runtime_error("no value");
    }),
                 std::runtime_error);
    last.draw(picture, 2, [&] { ++runs; });
    last.draw(picture, 2, [&] { ++runs; });
    EXPECT_EQ(runs, 3) << "the failed drawing is not taken as drawn; the whole one is";
}

}  // namespace
