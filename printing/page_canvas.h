// Drawing on a printed page in page units: every position goes through the
// job's dot scales, every font size and pen width through its size factor,
// so that one layout serves A4 and A3 at any printer resolution. Also the
// number rule of the printed sheets and the colours of printed judgements.
#pragma once

#include "platform/canvas.h"
#include "platform/decimal.h"
#include "printing/page_scale.h"

#include <QColor>
#include <QString>

namespace printing {

class PageCanvas {
public:
    // The scales are copied: a page that changes the job's scales later builds its own.
    PageCanvas(platform::Canvas& canvas, const JobScale& xs, const JobScale& ys, const platform::Decimal& fs)
        : canvas_(canvas), xs_(xs), ys_(ys), fs_(fs) {}

    platform::Canvas& canvas() { return canvas_; }
    int x(int pageUnits) const { return xs_.map(pageUnits); }
    int y(int pageUnits) const { return ys_.map(pageUnits); }

    void setFace(const QString& face) { canvas_.setFontFace(face); }
    // A size in points before scaling: Round(points × fs).
    void setSize(int points) { canvas_.setFontSize(scaledSize(fs_, points)); }
    // With a further constant factor: Round(points × fs × factor).
    void setSize(int points, const platform::Decimal& factor) { canvas_.setFontSize(scaledSize(fs_, points, factor)); }
    void setColour(const QColor& colour) { canvas_.setFontColour(colour); }
    // A pen width in dots before scaling: Round(width × fs).
    void setPen(int width) { canvas_.setPenWidth(scaledSize(fs_, width)); }

    void text(int x, int y, const QString& text) { canvas_.textOut(this->x(x), this->y(y), text); }
    void line(int x1, int y1, int x2, int y2);
    void box(int left, int top, int right, int bottom);

private:
    platform::Canvas& canvas_;
    JobScale xs_;
    JobScale ys_;
    platform::Decimal fs_;
};

// A text at a fixed place of a page, in page units.
struct FixedText {
    int x;
    int y;
    const char16_t* text;
};
inline void drawText(PageCanvas& page, const FixedText& t) { page.text(t.x, t.y, QString::fromUtf16(t.text)); }

// Pens of the printed sheets, before scaling.
inline constexpr int thickPen = 10;
inline constexpr int thinPen = 1;

// How a number cell treats its text before it is converted.
enum class CellKind {
    RowNumber,   // thousands separators are kept (and so fail the conversion)
    Number,      // separators removed; "-" is not a number
    DashEmpty,   // separators removed; "-" and "-    " count as 0 and print nothing
    DashPadded,  // separators removed; "-" and "-    " print behind six spaces
};

// A ten-character mask: "%10.<decimals>f", or "%10.<decimals>n" with thousands separators.
struct NumberMask {
    int decimals;
    bool thousands;
};
inline constexpr NumberMask mask0f{0, false};
inline constexpr NumberMask mask1f{1, false};
inline constexpr NumberMask mask2f{2, false};  // also "%10.f": an omitted precision means two
inline constexpr NumberMask mask0n{0, true};

// A number cell as the printed sheets show it: a zero, an empty text or a
// single space print nothing, any other number is right-aligned in ten
// characters, rounded half away from zero. A text that is not a number throws
// platform::ConversionError, which stops the page at that cell.
QString blankIfZero(const QString& text, CellKind kind, NumberMask mask);

// A judgement text: "要" in red, "否" in black, any other text in the colour
// the canvas already has.
void drawJudgement(PageCanvas& page, int x, int y, const QString& text);

}  // namespace printing
