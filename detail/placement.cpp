/*
 * Places the written-out calculation texts and lines on a picture or a printer page by turning
 * design units into device dots and sending each piece to a canvas. The factories fix the medium
 * and scales, and screenDrawing and paperDrawing fetch the canvas. Call readiedForPane before
 * paperDrawing, because paper placement expects the halved job scale. The line cursor and the
 * running shift are state carried from call to call. text, line and value add X0 and C, and value
 * updates the shift before drawing. When a log is set, every piece is also recorded as it was
 * placed.
 */
#include "detail/placement.h"

#include "detail/page_colours.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/textfile.h"

#include <cmath>

namespace detail {

namespace {

// The size of a DetailUnit in dots per unit of the halved job scale.
constexpr double kDetailUnit = 10.8;

// std::nearbyint follows the current rounding mode, which by default sends ties to the even
// neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// The design pitch of the padded rows on screen: a half-width character
// takes 6 pixels at 8 and at 9 points (0: the face's own advances).
int screenPitch(int points) { return points == 8 || points == 9 ? 6 : 0; }

// Both the half-width space and the full-width ideographic space count as blanks, so fixed-pitch
// layout skips drawing them but still counts their bytes.
bool isBlank(QChar c) { return c == QChar(u' ') || c == QChar(u'\u3000'); }

}  // namespace

int byteLength(const QString& text) { return platform::cp932ByteLength(text); }

// Only the exact text "0.001" is replaced; "0.0010" or " 0.001" pass unchanged.
QString shownCapacity(const QString& text) { return text == u"0.001" ? QStringLiteral("0") : text; }

// For example, x = 100 and "12.5" (4 bytes) at 6 per byte give 124.
double after(double x, const QString& value, int perByte) { return x + perByte * byteLength(value); }

std::ostream& operator<<(std::ostream& out, const DrawnPiece& piece) {
    if (piece.kind == DrawnPiece::Kind::Line) {
        return out << "line (" << piece.at.x() << "," << piece.at.y() << ")-(" << piece.to.x() << "," << piece.to.y()
                   << ") " << piece.colour.name().toStdString() << " dots (" << piece.device.x() << ","
                   << piece.device.y() << ")-(" << piece.deviceTo.x() << "," << piece.deviceTo.y() << ")";
    }
    return out << "text \"" << piece.text.toStdString() << "\" at (" << piece.at.x() << "," << piece.at.y() << ") C "
               << piece.cursor << " " << piece.points << "pt" << (piece.bold ? " bold" : "")
               << (piece.italic ? " italic" : "") << " " << piece.colour.name().toStdString() << " dots ("
               << piece.device.x() << "," << piece.device.y() << ") " << piece.devicePoints << "pt";
}

// The cursor starts at the origin's y, and the shift starts at 0 from its member default.
DetailDrawing::DetailDrawing(platform::Canvas& canvas, Medium medium, Origin origin, double xs, double ys, double fs1)
    : canvas_(&canvas), medium_(medium), origin_(origin), xs_(xs), ys_(ys), fs1_(fs1), cursor_(origin.y) {}

DetailDrawing DetailDrawing::onScreen(platform::Canvas& canvas, Origin origin) {
    canvas.setPenWidth(1);
    canvas.setPenColour(colours::kBlack);
    return DetailDrawing(canvas, Medium::Screen, origin, 1, 1, 1);
}

DetailDrawing DetailDrawing::onPaper(platform::Canvas& canvas, Origin origin, double xs, double ys, double fs1) {
    return DetailDrawing(canvas, Medium::Paper, origin, xs, ys, fs1);
}

int DetailDrawing::applyShift(const QString& value, const ShiftTable& table) {
    // shiftFor clamps the byte count into the table. With kUsualShift, "12" sets the shift to 4,
    // while an empty value leaves the previous shift in place.
    if (const std::optional<int> s = table.shiftFor(byteLength(value))) shift_ = *s;
    return shift_;
}

QPoint DetailDrawing::device(double x, double y) const {
    if (!onPaper()) return QPoint(roundHalfEven(x), roundHalfEven(y));
    // For example, x = 690 at a halved xs of 0.5 gives 690 × 10.8 × 0.5 = 3726 dots.
    return QPoint(roundHalfEven(x * kDetailUnit * xs_), roundHalfEven(y * kDetailUnit * ys_));
}

// For example, 9 points with fs1 0.86 gives 7.74, which rounds to 8.
int DetailDrawing::devicePoints(int points) const { return onPaper() ? roundHalfEven(points * fs1_) : points; }

void DetailDrawing::text(double dx, double dy, const QString& text, const TextStyle& style) {
    drawText(origin_.x + dx, cursor_ + dy, text, style);
}

void DetailDrawing::textAt(double x, double y, const QString& text, const TextStyle& style) {
    drawText(x, y, text, style);
}

double DetailDrawing::value(double base, double dy, const QString& value, const ShiftTable& table,
                            const TextStyle& style) {
    // For example, base 200 and "123" (3 bytes, shift 7) place the value at dx 193.
    const double dx = base - applyShift(value, table);
    text(dx, dy, value, style);
    return dx;
}

void DetailDrawing::drawText(double x, double y, const QString& text, const TextStyle& style) {
    if (text.isEmpty()) return;
    platform::Canvas& c = *canvas_;
    c.setFontFace(platform::kMincho);
    c.setFontSize(devicePoints(style.points));
    c.setFontColour(style.colour);
    c.setFontBold(style.bold);
    c.setFontItalic(style.italic);
    const QPoint at = device(x, y);
    // A fixed pitch applies only on screen and only at 8 or 9 points; every other case draws the
    // whole text in one call.
    const int pitch = onPaper() ? 0 : screenPitch(style.points);
    if (pitch == 0) {
        c.textOut(at.x(), at.y(), text);
    } else {
        int bytes = 0;
        for (const QChar ch : text) {
            const QString one(ch);
            if (!isBlank(ch)) c.textOut(at.x() + pitch * bytes, at.y(), one);
            bytes += byteLength(one);
        }
    }
    // The log keeps the whole text and its design point, not the separate per-character calls.
    if (log_) {
        DrawnPiece p;
        p.kind = DrawnPiece::Kind::Text;
        p.text = text;
        p.at = QPointF(x, y);
        p.cursor = cursor_;
        p.points = style.points;
        p.colour = style.colour;
        p.bold = style.bold;
        p.italic = style.italic;
        p.device = at;
        p.devicePoints = devicePoints(style.points);
        log_->push_back(p);
    }
}

void DetailDrawing::line(double dx1, double dy1, double dx2, double dy2) {
    drawLine(origin_.x + dx1, cursor_ + dy1, origin_.x + dx2, cursor_ + dy2);
}

void DetailDrawing::drawLine(double x1, double y1, double x2, double y2) {
    const QPoint from = device(x1, y1);
    const QPoint to = device(x2, y2);
    canvas_->moveTo(from.x(), from.y());
    canvas_->lineTo(to.x(), to.y());
    if (log_) {
        DrawnPiece p;
        p.kind = DrawnPiece::Kind::Line;
        p.at = QPointF(x1, y1);
        p.to = QPointF(x2, y2);
        p.cursor = cursor_;
        // The colour is read from the pen at draw time, so lines drawn inside rule are logged
        // grey.
        p.colour = canvas_->penColour();
        p.device = from;
        p.deviceTo = to;
        log_->push_back(p);
    }
}

void DetailDrawing::bar(double from, double to, double dy) { line(from, dy, to, dy); }

void DetailDrawing::bracket(double at, Bracket side, double top, double bottom) {
    // An opening bracket's end strokes go right by 5 units and a closing one's go left.
    const double out = side == Bracket::Open ? 5 : -5;
    line(at, top, at + out, top - 5);
    line(at, top, at, bottom);
    line(at, bottom, at + out, bottom + 5);
}

void DetailDrawing::bracket(double at, Bracket side) { bracket(at, side, pick(-7, -6), pick(17, 18)); }

void DetailDrawing::rule(double dy) {
    // Afterwards the pen is set to black, not to whatever colour it had before the rule.
    canvas_->setPenColour(colours::kGrey);
    line(-25, dy, 510, dy);
    canvas_->setPenColour(colours::kBlack);
}

DetailDrawing screenDrawing(platform::Picture* picture, Origin origin) {
    return DetailDrawing::onScreen(picture->canvas(), origin);
}

// job is taken by value, so the caller's scale stays unhalved.
PaneScale readiedForPane(PaneScale job) {
    job.xs = job.xs.halved();
    job.ys = job.ys.halved();
    if (job.paperSize == u"A4") job.fs1 = 0.86;
    if (job.paperSize == u"A3") job.fs1 = 1.2126;
    return job;
}

DetailDrawing paperDrawing(const PaneScale& readied, Origin origin) {
    // Only the font colour is set here; the pen stays as the print job left it.
    platform::Canvas& canvas = platform::printer().canvas();
    canvas.setFontColour(colours::kBlack);
    return DetailDrawing::onPaper(canvas, origin, readied.xs.toDouble(), readied.ys.toDouble(), readied.fs1);
}

}  // namespace detail
