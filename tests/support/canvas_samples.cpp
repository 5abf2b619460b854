/*
 * Draws the sample page and its reactor coil on a platform canvas. Each coordinate goes through
 * its own rounding lambda, so every position becomes Round(v × scale) and every font size or pen
 * width Round(n × fs). The canvas keeps pen and font settings between calls, so drawSamplePage
 * sets them just before each shape or text that needs them. drawCoil takes its own scale, and the
 * page calls it at 1.15 times the page scale.
 */
#include "support/canvas_samples.h"

#include "platform/colours.h"
#include "platform/fonts.h"

namespace samples {

using platform::Canvas;
using platform::Decimal;

// Each arc coordinate is scaled and rounded on its own. With n = 8 the loop draws nine turns: the
// last large arc has e = 27 × 9 = 243 and starts at the bottom of its ellipse, t + 50 + 243. That
// is the header's end point t + 77 + 27n = t + 293.
void drawCoil(Canvas& canvas, Decimal scale, int b, int t, int n) {
    auto m = [scale](int v) { return (v * scale).round(); };
    auto arc = [&](int l, int tp, int r, int bt, int x1, int y1, int x2, int y2) {
        canvas.arc(m(l), m(tp), m(r), m(bt), m(x1), m(y1), m(x2), m(y2));
    };
    arc(b - 40, t, b + 40, t + 50, b - 40, t + 50, b, t);
    for (int i = 0; i <= n; ++i) {
        const int d = 27 * i, e = 27 * (i + 1);
        arc(b - 30, t + 34 + d, b - 20, t + 44 + d, b - 28, t + 36 + d, b - 28, t + 42 + d);
        const int startX = i < n ? b - 40 : b;  // the last turn starts at the bottom of its ellipse
        arc(b - 40, t + e, b + 40, t + 50 + e, startX, t + 50 + e, b - 25, t + 10 + e);
    }
}

// Pen width is canvas state, so it is set again before each group: L::thickPen for the frame and
// the thick rule, 1 for the thin rules, the first box and the ellipse, and 5 for the middle box.
void drawSamplePage(Canvas& canvas, Decimal scale, Decimal fs, const QString& caption) {
    using L = SampleLayout;
    namespace c = platform::colours;
    auto m = [scale](int v) { return (v * scale).round(); };
    auto sized = [fs](int n) { return (n * fs).round(); };
    auto line = [&](int x1, int y1, int x2, int y2) {
        canvas.moveTo(m(x1), m(y1));
        canvas.lineTo(m(x2), m(y2));
    };
    auto text = [&](const QString& face, int points, const QColor& colour, int x, int y, const QString& s) {
        canvas.setFontFace(face);
        canvas.setFontSize(sized(points));
        canvas.setFontColour(colour);
        canvas.textOut(m(x), m(y), s);
    };

    canvas.setBrushStyle(platform::BrushStyle::Clear);
    canvas.setPenColour(c::kBlack);
    canvas.setPenWidth(sized(L::thickPen));
    canvas.rectangle(m(446), m(466), m(6562), m(4405));

    canvas.setPenWidth(sized(1));
    // The five thin rules lie at y 700, 760, 820, 880 and 940, from x 600 to 3000.
    for (int i = 0; i < 5; ++i) line(L::ruleLeft, L::thinRuleY + 60 * i, L::ruleRight, L::thinRuleY + 60 * i);
    canvas.setPenWidth(sized(L::thickPen));
    line(L::ruleLeft, L::thickRuleY, L::ruleRight, L::thickRuleY);

    canvas.setPenWidth(sized(1));
    canvas.rectangle(m(600), m(1300), m(1400), m(1700));
    canvas.setPenWidth(sized(5));
    canvas.rectangle(m(1600), m(1300), m(2400), m(1700));
    canvas.setPenWidth(sized(1));
    canvas.ellipse(m(2600), m(1300), m(3000), m(1700));
    // The coil with its leads, as a circuit diagram draws it.
    const Decimal coilScale = Decimal("1.15") * scale;
    // The coil and its leads use 1.15 × scale, so at scale 1 the coil top at 620 lands at
    // Round(713) = 713.
    auto cm = [coilScale](int v) { return (v * coilScale).round(); };
    // This matches drawCoil's end point: 620 + 77 + 27 × 8 = 913. The lower lead therefore
    // continues straight down from the last turn, 50 units long, like the upper lead above the
    // top.
    const int coilBottom = L::coilT + 77 + 27 * L::coilN;
    canvas.moveTo(cm(L::coilB), cm(L::coilT - 50));
    canvas.lineTo(cm(L::coilB), cm(L::coilT));
    drawCoil(canvas, coilScale, L::coilB, L::coilT, L::coilN);
    canvas.moveTo(cm(L::coilB), cm(coilBottom));
    canvas.lineTo(cm(L::coilB), cm(coilBottom + 50));

    text(platform::kPMincho, 16, c::kNavy, 4200, 560, caption);
    text(platform::kMincho, L::minchoPoints, c::kBlack, 600, L::minchoY, QStringLiteral("高調波流出電流  1234.56"));
    text(platform::kMincho, L::minchoPoints, c::kBlack, 600, L::minchoY + 70,
         QStringLiteral("１２３４５６  123456789012"));
    text(platform::kPMincho, 9, c::kNavy, 600, 2100, QStringLiteral("高調波流出電流計算書（その２）"));
    text(platform::kGothic, 11, c::kTeal, 600, 2350, QStringLiteral("受電点 No.1 　No.2"));
    // Bold and italic also persist on the canvas, so each is turned off right after its one text;
    // otherwise every later text would inherit it.
    canvas.setFontBold(true);
    text(platform::kMincho, 9, c::kBlue, 600, 2600, QStringLiteral("Ｉ５ ＝ 12.34 A"));
    canvas.setFontBold(false);
    canvas.setFontItalic(true);
    text(platform::kMincho, 8, c::kBlack, 600, 2800, QStringLiteral("ｊ"));
    canvas.setFontItalic(false);
    text(platform::kMincho, 8, c::kRed, 700, 2800, QStringLiteral("要"));
}

}  // namespace samples
