// The building blocks of the sheet-2 diagrams: elements and captions laid out
// in design units, a map from design units to the dots of a medium, the
// reactor coil, and the one routine each that walks a table of elements or
// captions for a configuration, a pattern and a medium.
#pragma once

#include "diagrams/diagrams.h"
#include "platform/canvas.h"
#include "platform/decimal.h"
#include "printing/page_scale.h"

#include <span>

namespace diagrams {

// Masks of the cases a table row is drawn in.
enum ConfigBits : unsigned {
    kHvL1C1 = 1,
    kHvL2C2 = 2,
    kHvL1C2 = 4,
    kLvL1C1 = 8,
    kNoConfiguration = 16,  // none of the four checked (the 12-pulse case)
    kHv = kHvL1C1 | kHvL2C2 | kHvL1C2,
    kTwoBranches = kHvL2C2 | kHvL1C2,
    kEveryConfiguration = kHv | kLvL1C1 | kNoConfiguration,
};
enum PatternBits : unsigned { kA = 1, kB = 2, kEitherPattern = kA | kB };
enum MediumBits : unsigned { kScreen = 1, kPaper = 2, kEitherMedium = kScreen | kPaper };

unsigned configBit(Configuration configuration);
unsigned patternBit(Pattern pattern);

// Turns a design coordinate into a device dot: (v + offset) × factor, an exact
// four-place decimal, then either rounded to a whole pixel (screen) or placed
// by the print job's scale (paper), with a single rounding at the end.
struct DesignMap {
    platform::Decimal factor = 1;
    int dx = 0;
    int dy = 0;
    const printing::JobScale* xs = nullptr;  // paper only
    const printing::JobScale* ys = nullptr;

    int x(int v) const { return place(platform::Decimal(v + dx) * factor, xs); }
    int y(int v) const { return place(platform::Decimal(v + dy) * factor, ys); }

    static DesignMap screen(platform::Decimal scale) { return DesignMap{scale}; }
    static DesignMap paper(const PaperScale& s, int dx = 0, int dy = 0, platform::Decimal factor = 1) {
        return DesignMap{factor, dx, dy, &s.xs, &s.ys};
    }

private:
    static int place(platform::Decimal v, const printing::JobScale* scale) { return scale ? scale->map(v) : v.round(); }
};

enum class Kind {
    Line,       // (x1, y1)–(x2, y2)
    Box,        // unfilled rectangle, corners (x1, y1) and (x2, y2)
    Circle,     // unfilled ellipse inscribed in the box (x1, y1)–(x2, y2)
    Coil,       // the coil on the axis x1 from its top y1 with the count x2
    Rectifier,  // the rectifier symbol of an appliance box centred on x1
};

struct Element {
    Kind kind;
    int x1, y1, x2, y2;
    unsigned configs = kEveryConfiguration;
    unsigned media = kEitherMedium;
};

constexpr Element line(int x1, int y1, int x2, int y2, unsigned configs = kEveryConfiguration,
                       unsigned media = kEitherMedium) {
    return {Kind::Line, x1, y1, x2, y2, configs, media};
}
constexpr Element box(int l, int t, int r, int b, unsigned configs = kEveryConfiguration,
                      unsigned media = kEitherMedium) {
    return {Kind::Box, l, t, r, b, configs, media};
}
constexpr Element circle(int l, int t, int r, int b) { return {Kind::Circle, l, t, r, b}; }
constexpr Element coil(int b, int t, int n, unsigned configs = kEveryConfiguration) {
    return {Kind::Coil, b, t, n, 0, configs};
}
constexpr Element rectifier(int x) { return {Kind::Rectifier, x, 0, 0, 0}; }

enum class Ink { Navy, Red, Teal, Black };

// Where a symbol that its leading blanks carry right stands on screen, whose
// proportional face makes blanks narrower than paper's: right after the
// caption drawn before it, or after the first glyph of that symbol.
enum class Follow { None, Caption, Symbol };

struct Caption {
    int x, y;
    int size;  // nominal points
    Ink ink;
    const char* text;  // UTF-8; leading blanks push a symbol right of the caption drawn at the same point
    unsigned configs = kEveryConfiguration;
    unsigned patterns = kEitherPattern;
    bool fixedSize = false;  // drawn at its nominal size whatever the medium's size factor
    bool shifted = false;    // moved right by the drawing's shift (the inflow-current texts)
    Follow follow = Follow::None;
    // For a caption that a symbol follows: the longer caption of the column
    // whose symbols it stands in line with, measured in its place.
    const char* column = nullptr;
};

// The x in dots at which a text must start for its first glyph, behind its
// leading blanks measured in the canvas's current font, to stand at `end`.
int behindBlanks(const platform::Canvas& canvas, const QString& text, double end);

// The coil C(b, t, n): an opening arc, then n + 1 turns of a small back loop and
// a large arc 27 units apart, ending at (b, t + 77 + 27n); every coordinate is
// mapped by itself.
void drawCoil(platform::Canvas& canvas, const DesignMap& map, int b, int t, int n);

// Draws the rows of a table that belong to the configuration and the medium, in order.
void drawElements(platform::Canvas& canvas, std::span<const Element> elements, unsigned config, unsigned medium,
                  const DesignMap& map);

// Draws the captions that belong to the configuration and pattern, in order:
// each sets the font size (Round(size × sizeFactor) unless fixed) and the
// colour, nothing else, and stands at its mapped point, `shift` further right
// when it is a shifted one; a following one stands where its caption or
// symbol ends instead.
void drawCaptions(platform::Canvas& canvas, std::span<const Caption> captions, unsigned config, unsigned pattern,
                  const DesignMap& map, platform::Decimal sizeFactor, int shift = 0);

}  // namespace diagrams
