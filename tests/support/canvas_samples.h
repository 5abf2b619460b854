// Drawings that tests put on a picture or a page: the reactor coil of the
// circuit diagrams and a sample page of lines, boxes, a coil and texts in the
// three faces, each laid out once and scaled to the medium.
#pragma once

#include "platform/canvas.h"
#include "platform/decimal.h"

namespace samples {

// The coil C(b, t, n): an opening arc, then n + 1 turns of a small back loop
// and a large arc, 27 units apart; it ends at (b, t + 77 + 27n). Every
// coordinate is mapped by itself to Round(v × scale).
void drawCoil(platform::Canvas& canvas, platform::Decimal scale, int b, int t, int n);

// Where the sample page puts things, in 1/600 inch on an A4 landscape sheet.
struct SampleLayout {
    static constexpr int thinRuleY = 700;  // five thin rules, 60 apart, x 600 to 3000
    static constexpr int thickRuleY = 1100;
    static constexpr int ruleLeft = 600, ruleRight = 3000;
    static constexpr int coilB = 3200, coilT = 620, coilN = 8;  // coil in units of 1.15
    static constexpr int minchoY = 1900;                        // 7-point fixed-pitch text at x 600
    static constexpr int minchoPoints = 7;
    static constexpr int thickPen = 10;
};

// The sample page: positions × scale, font sizes and pen widths × fs, each
// product rounded to a whole dot as the printed pages do.
void drawSamplePage(platform::Canvas& canvas, platform::Decimal scale, platform::Decimal fs, const QString& caption);

}  // namespace samples
