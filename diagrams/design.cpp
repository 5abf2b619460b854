#include "diagrams/design.h"

#include "platform/colours.h"

#include <QString>

#include <cmath>

namespace diagrams {

using platform::Canvas;
using platform::Decimal;

unsigned configBit(Configuration configuration) {
    switch (configuration) {
        case Configuration::HvL1C1:
            return kHvL1C1;
        case Configuration::HvL2C2:
            return kHvL2C2;
        case Configuration::HvL1C2:
            return kHvL1C2;
        case Configuration::LvL1C1:
            return kLvL1C1;
        case Configuration::None:
            break;
    }
    return kNoConfiguration;
}

unsigned patternBit(Pattern pattern) { return pattern == Pattern::A ? kA : kB; }

namespace {

// The rectifier symbol of an appliance, relative to the box's centre x: a bar
// at y 1290 and a triangle standing on its base at y 1390 whose apex touches
// the bar's middle (one side is drawn twice).
struct Stroke {
    int dx1, y1, dx2, y2;
};
constexpr Stroke kRectifier[] = {
    {-25, 1290, 25, 1290}, {0, 1290, 25, 1390}, {0, 1290, -25, 1390}, {0, 1290, 25, 1390}, {-25, 1390, 25, 1390},
};

void line(Canvas& canvas, const DesignMap& map, int x1, int y1, int x2, int y2) {
    canvas.moveTo(map.x(x1), map.y(y1));
    canvas.lineTo(map.x(x2), map.y(y2));
}

void arc(Canvas& canvas, const DesignMap& m, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    canvas.arc(m.x(l), m.y(t), m.x(r), m.y(b), m.x(x1), m.y(y1), m.x(x2), m.y(y2));
}

QColor colour(Ink ink) {
    namespace c = platform::colours;
    switch (ink) {
        case Ink::Navy:
            return c::kNavy;
        case Ink::Red:
            return c::kRed;
        case Ink::Teal:
            return c::kTeal;
        case Ink::Black:
            break;
    }
    return c::kBlack;
}

}  // namespace

void drawCoil(Canvas& canvas, const DesignMap& map, int b, int t, int n) {
    arc(canvas, map, b - 40, t, b + 40, t + 50, b - 40, t + 50, b, t);
    for (int i = 0; i <= n; ++i) {
        const int d = 27 * i, e = 27 * (i + 1);
        arc(canvas, map, b - 30, t + 34 + d, b - 20, t + 44 + d, b - 28, t + 36 + d, b - 28, t + 42 + d);
        // The last large arc starts at the bottom of its ellipse, where the lead below begins.
        const int startX = i < n ? b - 40 : b;
        arc(canvas, map, b - 40, t + e, b + 40, t + 50 + e, startX, t + 50 + e, b - 25, t + 10 + e);
    }
}

void drawElements(Canvas& canvas, std::span<const Element> elements, unsigned config, unsigned medium,
                  const DesignMap& map) {
    for (const Element& e : elements) {
        if (!(e.configs & config) || !(e.media & medium)) continue;
        switch (e.kind) {
            case Kind::Line:
                line(canvas, map, e.x1, e.y1, e.x2, e.y2);
                break;
            case Kind::Box:
                canvas.rectangle(map.x(e.x1), map.y(e.y1), map.x(e.x2), map.y(e.y2));
                break;
            case Kind::Circle:
                canvas.ellipse(map.x(e.x1), map.y(e.y1), map.x(e.x2), map.y(e.y2));
                break;
            case Kind::Coil:
                drawCoil(canvas, map, e.x1, e.y1, e.x2);
                break;
            case Kind::Rectifier:
                for (const Stroke& s : kRectifier) line(canvas, map, e.x1 + s.dx1, s.y1, e.x1 + s.dx2, s.y2);
                break;
        }
    }
}

int behindBlanks(const Canvas& canvas, const QString& text, double end) {
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' ')) ++blanks;
    return static_cast<int>(std::lround(end - canvas.textWidth(text.left(blanks))));
}

void drawCaptions(Canvas& canvas, std::span<const Caption> captions, unsigned config, unsigned pattern,
                  const DesignMap& map, Decimal sizeFactor, int shift) {
    double captionEnd = 0;  // in dots, where the last caption that follows nothing ends
    double symbolEnd = 0;   // where the first glyph of the last symbol that follows it ends
    for (const Caption& c : captions) {
        if (!(c.configs & config) || !(c.patterns & pattern)) continue;
        canvas.setFontSize(c.fixedSize ? c.size : printing::scaledSize(sizeFactor, c.size));
        canvas.setFontColour(colour(c.ink));
        const QString text = QString::fromUtf8(c.text);
        int x = map.x(c.x + (c.shifted ? shift : 0));
        switch (c.follow) {
            case Follow::None:
                captionEnd = x + canvas.textWidth(c.column ? QString::fromUtf8(c.column) : text);
                break;
            case Follow::Caption: {
                // One blank of its own size clear of the caption, as paper's fixed face leaves it.
                x = behindBlanks(canvas, text, captionEnd + canvas.textWidth(QStringLiteral(" ")));
                const qsizetype first = text.size() - QStringView(text).trimmed().size();
                symbolEnd = x + canvas.textWidth(text.left(first + 1));
                break;
            }
            case Follow::Symbol:
                x = behindBlanks(canvas, text, symbolEnd);
                break;
        }
        canvas.textOut(x, map.y(c.y), text);
    }
}

}  // namespace diagrams
