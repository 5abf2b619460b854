// The pictures of sheet 2: fixed-size images that the drawings of sheet 2
// paint into and that keep their drawing until the next redraw.
#include "mainwindow/BREVALD.h"

#include "platform/colours.h"

namespace {

platform::Picture* picture(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* p = new platform::Picture(parent, QLatin1String(name), QSize(width, height));
    p->move(x, y);
    return p;
}

}  // namespace

void TForm1::buildPictures() {
    // The single-line diagram at the top of its panel and the equivalent
    // circuit below it; the diagram's lowest rows are blank, so the circuit may
    // stand over them and both fit the panel.
    Image2 = picture(Panel67, "Image2", 10, 0, 390, 320);
    Image14 = picture(Panel67, "Image14", 10, 313, 390, 247);

    Panel89 = new Panel(Panel82);
    Panel89->setObjectName(QStringLiteral("Panel89"));
    Panel89->setGeometry(4, 30, 548, 526);
    Image16 = picture(Panel89, "Image16", 0, 0, 548, 526);

    // The 12-pulse circuit takes the single-line diagram's place; the
    // load-capacity entries of its panel lie over the bottom of the picture,
    // in front of it.
    Image6 = picture(Panel100, "Image6", 10, 0, 390, 350);
    Image6->lower();

    Image7 = picture(Panel112, "Image7", 4, 30, 548, 526);
}

void TForm1::clearPicture(platform::Picture* picture) {
    platform::Canvas& c = picture->canvas();
    c.setBrushColour(platform::colours::kWhite);
    c.rectangle(-5, -5, picture->width() + 5, picture->height() + 5);
    c.setBrushStyle(platform::BrushStyle::Clear);
}
