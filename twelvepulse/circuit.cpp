#include "twelvepulse/circuit.h"

#include "diagrams/design.h"
#include "platform/colours.h"
#include "platform/decimal.h"
#include "platform/fonts.h"
#include "platform/textfile.h"
#include "printing/page_scale.h"

#include <cmath>
#include <span>

namespace twelvepulse {

namespace {

using diagrams::box;
using diagrams::circle;
using diagrams::DesignMap;
using diagrams::Element;
using diagrams::line;
using platform::Canvas;
using platform::Decimal;

// Design units (x right, y down) to pixels of the picture, and point sizes
// to the picture's sizes.
constexpr Decimal kScreenScale(std::string_view("0.19"));
constexpr Decimal kScreenFontScale(std::string_view("1.3"));

// Where the design stands on page 2: the circuit, and (ten units further
// left relative to it) the labels and the load boxes.
constexpr int kCircuitDx = 520;
constexpr int kLabelDx = 510;
constexpr int kPaperDy = 1400;

// The incoming line with its breaker and open switch, the bus and the drops
// to the three transformers; then the transformers, each two circles of
// diameter 200 overlapping by 50 (No.1 at x 230, No.2 at 980, the general
// load at 1730).
// clang-format off
constexpr Element kSupply[] = {
    line(980, 50, 980, 150),
    box(945, 150, 1015, 270),   // breaker
    line(980, 270, 980, 370),
    line(1030, 390, 980, 490),  // switch, open blade
    line(980, 490, 980, 540),
    line(230, 540, 1730, 540),  // bus
    line(980, 540, 980, 640),
    line(230, 540, 230, 640),
    line(1730, 540, 1730, 640),
    circle(130, 640, 330, 840),    // No.1 upper
    circle(880, 640, 1080, 840),   // No.2 upper
    circle(130, 790, 330, 990),    // No.1 lower
    circle(880, 790, 1080, 990),   // No.2 lower
    circle(1630, 790, 1830, 990),  // general load lower
    circle(1630, 640, 1830, 840),  // general load upper
};

// Below the transformers: the drops and the converter boxes, each bridge box
// with its rectifier (a bar touching the apex of a triangle); the No.1 box is
// centred two units right of its line.
constexpr Element kConverters[] = {
    line(980, 990, 980, 1240),
    line(1730, 990, 1730, 1240),
    line(230, 990, 230, 1240),
    box(193, 1240, 271, 1440),
    line(205, 1290, 255, 1290), line(230, 1290, 255, 1390), line(230, 1290, 205, 1390), line(205, 1390, 255, 1390),
    box(940, 1240, 1020, 1440),
    line(955, 1290, 1005, 1290), line(980, 1290, 1005, 1390), line(980, 1290, 955, 1390), line(955, 1390, 1005, 1390),
    box(1690, 1240, 1770, 1440),  // general load, empty
};
// clang-format on

// A winding symbol: three strokes relative to the transformer's column x and
// the winding's reference height t.
struct Stroke {
    int dx1, dy1, dx2, dy2;
};
constexpr Stroke kDelta[] = {{0, 60, -54, 146}, {0, 60, 54, 146}, {-54, 146, 54, 146}};
constexpr Stroke kWye[] = {{0, 60, 0, 115}, {0, 115, -56, 160}, {0, 115, 56, 160}};

enum class Winding { Delta, Wye };
struct WindingSymbol {
    int x, t;
};
// The four windings in drawing order: No.1 upper and lower, No.2 upper and lower.
constexpr WindingSymbol kWindingPlaces[] = {{230, 615}, {230, 790}, {980, 615}, {980, 790}};

struct Windings {
    Bridge bridge;
    Winding symbols[4];  // in the order of kWindingPlaces
};
constexpr Windings kWindings[] = {
    {Bridge::DdDy, {Winding::Delta, Winding::Delta, Winding::Delta, Winding::Wye}},
    {Bridge::DdYd, {Winding::Delta, Winding::Delta, Winding::Wye, Winding::Delta}},
    {Bridge::YyDy, {Winding::Wye, Winding::Wye, Winding::Delta, Winding::Wye}},
    {Bridge::YyYd, {Winding::Wye, Winding::Wye, Winding::Wye, Winding::Delta}},
};

enum class Ink { Navy, Red, Grey, Black };

QColor colour(Ink ink) {
    namespace c = platform::colours;
    switch (ink) {
        case Ink::Navy:
            return c::kNavy;
        case Ink::Red:
            return c::kRed;
        case Ink::Grey:
            return c::kGrey;
        case Ink::Black:
            break;
    }
    return c::kBlack;
}

// A label in design units. The symbols of currents and impedances are pushed
// right of their point by leading blanks on screen; paper draws them without
// the blanks at a point of their own.
struct Label {
    int x, y;
    Ink ink;
    int points;
    const char16_t* screen;
    const char16_t* paper = nullptr;  // nullptr: the screen text at the same point
    int paperX = 0, paperY = 0;
    const char16_t* screenPatternB = nullptr;  // the screen text in pattern B, where it differs
    // On screen the symbol stands right after the caption drawn before it,
    // wherever the proportional face's blanks would carry it.
    bool followsCaption = false;
    // For a caption that a symbol follows: the longer caption of the column
    // whose symbols it stands in line with, measured in its place.
    const char16_t* column = nullptr;
};
// clang-format off
constexpr Label kLabels[] = {
    {520, 120, Ink::Navy, 8, u"流出電流\u3000↑"},
    {520, 200, Ink::Red, 9, u"   Ｉn'", u"Ｉn'", 600, 200},
    // Ｉs stands in line with Ｚs, which follows the longer caption below.
    {1130, 50, Ink::Navy, 8, u"遮断容量ｋＡ", nullptr, 0, 0, nullptr, false, u"系統ｲﾝﾋﾟｰﾀﾞﾝｽ"},
    {1130, 50, Ink::Red, 9, u"                  Ｉs", u"Ｉs", 1600, 48, nullptr, true},
    {1130, 130, Ink::Navy, 8, u"系統ｲﾝﾋﾟｰﾀﾞﾝｽ"},
    {1130, 125, Ink::Red, 9, u"                  Ｚs", u"Ｚs", 1600, 123, u"                  Ｚa", true},
    {1130, 210, Ink::Navy, 8, u"(10MVAﾍﾞｰｽ)"},
    {370, 660, Ink::Navy, 8, u"↑ 発生電流 ↑"},
    {370, 720, Ink::Red, 9, u"       Ｉn", u"Ｉn", 520, 723},
    {360, 895, Ink::Navy, 8, u"No.1"},
    {1104, 895, Ink::Navy, 8, u"No.2"},
    {350, 965, Ink::Navy, 8, u"動力変圧器"},
    {1094, 965, Ink::Navy, 8, u"動力変圧器"},
    {350, 1035, Ink::Red, 8, u"Ｐ1"},
    {350, 1105, Ink::Red, 8, u"％X"},
    {480, 1035, Ink::Grey, 8, u": 定格容量"},
    {480, 1105, Ink::Grey, 8, u": ｲﾝﾋﾟｰﾀﾞﾝｽ"},
    {1100, 1035, Ink::Red, 8, u"Ｐ2"},
    {1100, 1105, Ink::Red, 8, u"％X"},
    {1230, 1035, Ink::Grey, 8, u": 定格容量"},
    {1230, 1105, Ink::Grey, 8, u": ｲﾝﾋﾟｰﾀﾞﾝｽ"},
    {1580, 1475, Ink::Navy, 8, u"一般負荷"},
    {0, 1475, Ink::Black, 8, u"高調波発生機器"},
    {740, 1475, Ink::Black, 8, u"高調波発生機器"},
};
// clang-format on

// A load-capacity box: its title in the upper cell, the value in the lower
// left cell placed by its length, "kVA" in the lower right cell, then the
// frame with its row line and its cell divider.
struct LoadBox {
    const char16_t* title;
    int titleX;
    QString CircuitInputs::*value;
    int valueX;  // before the shift of the value's length
    int unitX;
    int left, right, divider;
};
constexpr LoadBox kLoadBoxes[] = {
    {u"負荷容量１", 85, &CircuitInputs::fva1, 87, 295, 5, 470, 235},
    {u"負荷容量２", 820, &CircuitInputs::fva2, 822, 1030, 740, 1205, 975},
};
constexpr int kLoadTitleY = 1605;
constexpr int kLoadValueY = 1710;
constexpr int kLoadFrameTop = 1580, kLoadFrameMiddle = 1690, kLoadFrameBottom = 1800;
constexpr int kLoadPoints = 8;
// How far short of its cell's divider a value on paper ends where it
// would otherwise reach it.
constexpr int kLoadValueClearance = 5;

// How far left of its cell a load value starts, by its length in bytes: a
// two-byte value stands right of a one-byte one.
int loadShift(const QString& value) {
    switch (platform::cp932ByteLength(value)) {
        case 0:
        case 1:
            return 0;
        case 2:
            return -10;
        case 3:
            return 7;
        default:
            return 28;
    }
}

// The transformer boxes of page 2, in page units: caption, a thick frame,
// two row lines, the title, the column line, then capacity and %X.
struct ParamBox {
    int top;
    const char16_t* caption;
    const char16_t* title;
    const char16_t* capacityPrefix;
    QString CircuitInputs::*capacity;
    QString CircuitInputs::*impedance;
};
constexpr ParamBox kParamBoxes[] = {
    {1950, u"(P1,％X)", u"No.1動力変圧器", u"P1 ", &CircuitInputs::pt1, &CircuitInputs::xt1},
    {2290, u"(P2,％X)", u"No.2動力変圧器", u"P2 ", &CircuitInputs::pt2, &CircuitInputs::xt2},
};
constexpr int kBoxLeft = 2600, kBoxRight = 3100, kBoxColumn = 2870;
constexpr int kBoxPoints = 7;
// A caption stands in the band between its box and the one above. In the
// proportional face its brackets reach as far down as a 7-point line is
// high, onto its box's top line: it is set a point smaller.
constexpr int kCaptionPoints = 6;
constexpr int kBoxFramePen = 5;

// One medium: the maps of the circuit and of the labels, the size of an
// n-point text and the width of an n-dot pen.
struct Medium {
    unsigned bit;
    DesignMap circuit;
    DesignMap labels;
    bool paper;
    Decimal fontScale;
    Decimal penScale;

    int size(int points) const { return (Decimal(points) * fontScale).round(); }
    int pen(int dots) const { return (Decimal(dots) * penScale).round(); }
};

void strokes(Canvas& canvas, const DesignMap& map, std::span<const Stroke> symbol, int x, int t) {
    for (const Stroke& s : symbol) {
        canvas.moveTo(map.x(x + s.dx1), map.y(t + s.dy1));
        canvas.lineTo(map.x(x + s.dx2), map.y(t + s.dy2));
    }
}

void text(Canvas& canvas, const DesignMap& map, int x, int y, const QString& text) {
    canvas.textOut(map.x(x), map.y(y), text);
}

// A load value on paper: at its place by its length, unless its text would
// then reach its cell's divider (as five figures do). Such a value ends a
// little short of the divider instead, and one that would then start on or
// left of the cell's left line takes the next smaller size that fits.
// Leaves the size of the load boxes' texts set.
void paperLoadValue(Canvas& canvas, const Medium& m, const LoadBox& b, const QString& value) {
    const int left = m.labels.x(b.left) + 1;
    const int divider = m.labels.x(b.divider);
    const int end = m.labels.x(b.divider - kLoadValueClearance);
    const int place = m.labels.x(b.valueX - loadShift(value));
    int x = place;
    for (int points = kLoadPoints; points > 0; --points) {
        canvas.setFontSize(m.size(points));
        const double width = canvas.textWidth(value);
        x = place + width < divider ? place : static_cast<int>(std::floor(end - width));
        if (x >= left) break;
    }
    canvas.textOut(x, m.labels.y(kLoadValueY), value);
    canvas.setFontSize(m.size(kLoadPoints));
}

void draw(Canvas& canvas, const CircuitInputs& in, const Medium& m) {
    canvas.setFontFace(platform::kPMincho);
    canvas.setFontSize(10);
    canvas.setFontColour(platform::colours::kNavy);

    diagrams::drawElements(canvas, kSupply, diagrams::kNoConfiguration, m.bit, m.circuit);
    for (const Windings& w : kWindings) {
        if (w.bridge != in.bridge) continue;
        for (int i = 0; i < 4; ++i) {
            const WindingSymbol& place = kWindingPlaces[i];
            if (w.symbols[i] == Winding::Delta)
                strokes(canvas, m.circuit, kDelta, place.x, place.t);
            else
                strokes(canvas, m.circuit, kWye, place.x, place.t);
        }
    }
    diagrams::drawElements(canvas, kConverters, diagrams::kNoConfiguration, m.bit, m.circuit);

    double captionEnd = 0;  // in dots, where the last label drawn ends
    for (const Label& l : kLabels) {
        canvas.setFontSize(m.size(l.points));
        canvas.setFontColour(colour(l.ink));
        if (m.paper && l.paper) {
            text(canvas, m.labels, l.paperX, l.paperY, QString::fromUtf16(l.paper));
            continue;
        }
        const QString label =
            QString::fromUtf16(!in.patternA && l.screenPatternB && !m.paper ? l.screenPatternB : l.screen);
        if (l.followsCaption && !m.paper) {
            // One blank of its own size clear of the caption, as paper leaves it.
            const double end = captionEnd + canvas.textWidth(QStringLiteral(" "));
            canvas.textOut(diagrams::behindBlanks(canvas, label, end), m.labels.y(l.y), label);
            continue;
        }
        text(canvas, m.labels, l.x, l.y, label);
        captionEnd = m.labels.x(l.x) + canvas.textWidth(l.column ? QString::fromUtf16(l.column) : label);
    }

    for (const LoadBox& b : kLoadBoxes) {
        canvas.setFontSize(m.size(kLoadPoints));
        canvas.setFontColour(platform::colours::kBlack);
        text(canvas, m.labels, b.titleX, kLoadTitleY, QString::fromUtf16(b.title));
        const QString& value = in.*b.value;
        if (!value.isEmpty() && m.paper) {
            paperLoadValue(canvas, m, b, value);
        } else if (!value.isEmpty()) {
            text(canvas, m.labels, b.valueX - loadShift(value), kLoadValueY, value);
        }
        text(canvas, m.labels, b.unitX, kLoadValueY, QStringLiteral("kVA"));
        canvas.setPenWidth(m.pen(1));
        const Element frame[] = {
            box(b.left, kLoadFrameTop, b.right, kLoadFrameBottom),
            line(b.left, kLoadFrameMiddle, b.right, kLoadFrameMiddle),
            line(b.divider, kLoadFrameMiddle, b.divider, kLoadFrameBottom),
        };
        diagrams::drawElements(canvas, frame, diagrams::kNoConfiguration, m.bit, m.labels);
    }
}

// The prefix and the field's text joined, without any thousands separator.
QString boxValue(const char16_t* prefix, const QString& value) {
    QString joined = QString::fromUtf16(prefix) + value;
    joined.remove(QLatin1Char(','));
    return joined;
}

void drawParamBoxes(Canvas& canvas, const CircuitInputs& in, const diagrams::PaperScale& scale) {
    const DesignMap page = DesignMap::paper(scale);
    const int thin = printing::scaledSize(scale.fs, 1);
    canvas.setFontSize(printing::scaledSize(scale.fs, kBoxPoints));
    for (const ParamBox& b : kParamBoxes) {
        const int t = b.top;
        canvas.setFontColour(platform::colours::kBlack);
        canvas.setFontSize(printing::scaledSize(scale.fs, kCaptionPoints));
        text(canvas, page, 2845, t - 65, QString::fromUtf16(b.caption));
        canvas.setFontSize(printing::scaledSize(scale.fs, kBoxPoints));
        canvas.setPenWidth(printing::scaledSize(scale.fs, kBoxFramePen));
        const Element frame[] = {box(kBoxLeft, t, kBoxRight, t + 270)};
        diagrams::drawElements(canvas, frame, diagrams::kNoConfiguration, diagrams::kPaper, page);
        canvas.setPenWidth(thin);
        const Element rows[] = {line(kBoxLeft, t + 90, kBoxRight, t + 90), line(kBoxLeft, t + 180, kBoxRight, t + 180)};
        diagrams::drawElements(canvas, rows, diagrams::kNoConfiguration, diagrams::kPaper, page);
        canvas.setFontColour(platform::colours::kNavy);
        text(canvas, page, 2644, t + 15, QString::fromUtf16(b.title));
        const Element column[] = {line(kBoxColumn, t + 90, kBoxColumn, t + 270)};
        diagrams::drawElements(canvas, column, diagrams::kNoConfiguration, diagrams::kPaper, page);
        canvas.setFontColour(platform::colours::kBlack);
        text(canvas, page, 2625, t + 105, boxValue(b.capacityPrefix, in.*b.capacity));
        text(canvas, page, 2945, t + 105, QStringLiteral("kVA"));
        text(canvas, page, 2625, t + 195, boxValue(u"％X ", in.*b.impedance));
        text(canvas, page, 2945, t + 195, QStringLiteral("％"));
    }
}

}  // namespace

void drawCircuitScreen(Canvas& canvas, const CircuitInputs& inputs) {
    canvas.setPenWidth(1);
    canvas.setPenColour(platform::colours::kBlack);
    const DesignMap map = DesignMap::screen(kScreenScale);
    draw(canvas, inputs, Medium{diagrams::kScreen, map, map, false, kScreenFontScale, kScreenFontScale});
}

void drawCircuitPaper(Canvas& canvas, const CircuitInputs& inputs, const diagrams::PaperScale& scale) {
    const Medium m{diagrams::kPaper,
                   DesignMap::paper(scale, kCircuitDx, kPaperDy),
                   DesignMap::paper(scale, kLabelDx, kPaperDy),
                   true,
                   scale.fs,
                   scale.fs};
    draw(canvas, inputs, m);
    drawParamBoxes(canvas, inputs, scale);
}

}  // namespace twelvepulse
