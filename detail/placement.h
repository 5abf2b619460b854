// Placement of the written-out calculation texts (the detailed page of pattern
// A, the 12-pulse calculation) on one medium: design units turned into pixels
// of a picture or into printer dots, font sizes per medium, the screen's fixed
// pitch of padded texts, the running shift that places a value by its length
// in bytes, and the pieces every formula is built of (texts, bars, brackets,
// section rules).
#pragma once

#include "platform/canvas.h"
#include "printing/page_scale.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <array>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace platform {
class Picture;
}

namespace detail {

enum class Medium { Screen, Paper };

// Where a drawing's design units start: the x origin X0 and the first value
// of the line cursor C. Every element stands at (X0 + dx, C + dy).
struct Origin {
    int x;
    int y;
};
// The detailed page of pattern A.
inline constexpr Origin kPageAScreen{30, 60};
inline constexpr Origin kPageAPaper{690, 265};

// Size in points (before the paper's font factor), colour and style of a text.
struct TextStyle {
    int points = 9;
    QColor colour = QColor(0, 0, 0);
    bool bold = false;
    bool italic = false;
};

// The length of a text in bytes of the system code page (CP932): 1 for a
// digit, sign, point or half-width character, 2 for a full-width one.
int byteLength(const QString& text);

// A capacity entered as exactly "0.001" reads "0" in the formulas; it is
// still placed by the length of the text as entered. Other texts are drawn
// as they stand.
QString shownCapacity(const QString& text);

// The x of a text that follows a value standing at `x`: `perByte` design
// units (6, or 7 where a formula says so) for every byte of the value, so an
// empty value moves nothing.
double after(double x, const QString& value, int perByte = 6);

// A shift table of the running shift: the shift for a value of 0 to 8 bytes
// and, last, for 9 bytes or more. An entry `keeps` leaves the running shift
// as the value before set it. A negative shift moves a value to the right.
inline constexpr int keeps = std::numeric_limits<int>::min();
struct ShiftTable {
    std::array<int, 10> byLength;
    // The shift for a value of `bytes` bytes, or nothing where the table keeps.
    constexpr std::optional<int> shiftFor(int bytes) const {
        const int s = byLength[bytes < 9 ? (bytes < 0 ? 0 : bytes) : 9];
        if (s == keeps) return std::nullopt;
        return s;
    }
};
// The usual table: 1 byte 0, 2 bytes 4, 3 bytes 7, 4 or more 11; an empty
// value keeps the shift (set the shift to 0 first where an empty value must
// get 0).
inline constexpr ShiftTable kUsualShift{{keeps, 0, 4, 7, 11, 11, 11, 11, 11, 11}};

// One piece as a drawing placed it, for tests that compare a formula with its
// design: texts whole (the screen canvas receives them character by
// character), lines with their pen colour.
struct DrawnPiece {
    enum class Kind { Text, Line };
    Kind kind = Kind::Text;
    QString text;
    QPointF at;      // design units: a text's top-left, a line's start
    QPointF to;      // design units: a line's end
    int cursor = 0;  // the line cursor C when the piece was drawn
    int points = 0;  // design size of a text
    QColor colour;   // font colour, or pen colour of a line
    bool bold = false;
    bool italic = false;
    QPoint device;    // device dots of `at`
    QPoint deviceTo;  // device dots of `to`
    int devicePoints = 0;

    bool operator==(const DrawnPiece&) const = default;
};
std::ostream& operator<<(std::ostream& out, const DrawnPiece& piece);

enum class Bracket { Open, Close };

// One drawing on one medium. Design units are pixels on screen; on paper they
// are DetailUnits of 10.8 times the (already halved) job scale, rounded to the
// nearer dot, a half to the even one, and an n-point text prints at
// round(n × fs1) points. The face is "ＭＳ 明朝" throughout.
class DetailDrawing {
public:
    // A picture's canvas, whose pen becomes solid black and one pixel wide.
    static DetailDrawing onScreen(platform::Canvas& canvas, Origin origin);
    // A printed page's canvas, keeping the job's pen; `xs` and `ys` are the
    // job's scales after halving.
    static DetailDrawing onPaper(platform::Canvas& canvas, Origin origin, double xs, double ys, double fs1);

    Medium medium() const { return medium_; }
    bool onPaper() const { return medium_ == Medium::Paper; }
    // The one of two values that belongs to this medium.
    template <typename T>
    T pick(T screen, T paper) const {
        return onPaper() ? paper : screen;
    }

    int x0() const { return origin_.x; }
    int cursor() const { return cursor_; }
    void moveCursor(int by) { cursor_ += by; }  // C += by (a negative step moves up)
    void setCursor(int c) { cursor_ = c; }

    // The running shift of the drawing (0 at the start).
    int shift() const { return shift_; }
    void setShift(int shift) { shift_ = shift; }
    // Sets the running shift from the table for the value's byte length
    // (unless the table keeps it) and returns it.
    int applyShift(const QString& value, const ShiftTable& table);

    // Device dots of a design point (absolute design units, X0 and C included).
    QPoint device(double x, double y) const;
    // The printed size of an n-point text (n itself on screen).
    int devicePoints(int points) const;

    // A text with its top-left at (X0 + dx, C + dy). An empty text draws
    // nothing. On screen an 8- or 9-point text is laid out at a fixed pitch of
    // 6 pixels per byte (12 per full-width character), each character at 6 ×
    // the bytes before it, as the padded formula rows assume; blanks only take
    // their room. Paper keeps the face's own advances.
    void text(double dx, double dy, const QString& text, const TextStyle& style);
    // The same at an absolute design point, independent of X0 and C.
    void textAt(double x, double y, const QString& text, const TextStyle& style);
    // A value placed by the running shift: the table is applied, then the
    // value stands at X0 + base − shift. Returns that dx.
    double value(double base, double dy, const QString& value, const ShiftTable& table, const TextStyle& style);

    // A straight line in the canvas's current pen, between two design offsets.
    void line(double dx1, double dy1, double dx2, double dy2);
    // A fraction bar from dx `from` to dx `to` at dy.
    void bar(double from, double to, double dy);
    // A bracket at dx `at`: a stroke from dy `top` to dy `bottom` with short
    // strokes of 5 units out and up from its top and out and down from its
    // bottom, to the right for an opening bracket, to the left for a closing one.
    void bracket(double at, Bracket side, double top, double bottom);
    // The same on the formula rows of the medium: screen from C − 7 to C + 17,
    // paper from C − 6 to C + 18.
    void bracket(double at, Bracket side);
    // A section rule: a grey line from dx −25 to dx +510 at dy, then the pen
    // black again.
    void rule(double dy);

    // Also appends every piece drawn to `log` (nullptr stops).
    void setLog(std::vector<DrawnPiece>* log) { log_ = log; }

private:
    DetailDrawing(platform::Canvas& canvas, Medium medium, Origin origin, double xs, double ys, double fs1);
    void drawText(double x, double y, const QString& text, const TextStyle& style);
    void drawLine(double x1, double y1, double x2, double y2);

    platform::Canvas* canvas_;
    Medium medium_;
    Origin origin_;
    double xs_;
    double ys_;
    double fs1_;
    int cursor_;
    int shift_ = 0;
    std::vector<DrawnPiece>* log_ = nullptr;
};

// The drawing of a picture, cleared white first by its step.
DetailDrawing screenDrawing(platform::Picture* picture, Origin origin);

// The print job's scale as a detailed pane of page 2 takes it: the job's dot
// scales, its paper and the panes' font factor (the main window's xs, ys,
// p_size and fs1).
struct PaneScale {
    printing::JobScale xs;
    printing::JobScale ys;
    QString paperSize;  // "A4", "A3", or the name of another paper
    double fs1 = 0;
};
// The job's scale readied for a pane: `xs` and `ys` halved, `fs1` 0.86 on
// "A4" and 1.2126 on "A3" (any other paper keeps it).
PaneScale readiedForPane(PaneScale job);
// The drawing of a pane on the printer's page at a readied scale; makes the
// font black.
DetailDrawing paperDrawing(const PaneScale& readied, Origin origin);

}  // namespace detail
