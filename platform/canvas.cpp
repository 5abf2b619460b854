#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

constexpr int kDefaultPoints = 9;

// Windows draws a one-dot pen as a cosmetic line without its end dot; wider
// pens are geometric, with round ends and joins.
QPen windowsPen(const CanvasElement& e) {
    const int width = std::max(1, e.penWidth);
    const bool wide = width > 1;
    return QPen(e.penColour, width, Qt::SolidLine, wide ? Qt::RoundCap : Qt::FlatCap,
                wide ? Qt::RoundJoin : Qt::MiterJoin);
}

QBrush windowsBrush(const CanvasElement& e) {
    return e.brushStyle == BrushStyle::Solid ? QBrush(e.brushColour) : QBrush(Qt::NoBrush);
}

// A box as Windows takes it (corners in either order), or nothing when it has no area.
bool normalisedBox(const CanvasElement& e, int& left, int& top, int& right, int& bottom) {
    left = std::min(e.p1.x(), e.p2.x());
    right = std::max(e.p1.x(), e.p2.x());
    top = std::min(e.p1.y(), e.p2.y());
    bottom = std::max(e.p1.y(), e.p2.y());
    return right > left && bottom > top;
}

// The ray from the centre of the box through p, as the parametric angle of the
// box's ellipse in degrees counter-clockwise from 3 o'clock (Qt's arc angle).
double parametricAngle(QPoint p, double cx, double cy, double halfWidth, double halfHeight) {
    return std::atan2(-(p.y() - cy) / halfHeight, (p.x() - cx) / halfWidth) * 180.0 / std::numbers::pi;
}

std::string colourName(const QColor& colour) { return colour.name().toStdString(); }

const char* shapeName(Shape shape) {
    switch (shape) {
        case Shape::Line:
            return "line";
        case Shape::Rectangle:
            return "rectangle";
        case Shape::Ellipse:
            return "ellipse";
        case Shape::Arc:
            return "arc";
        case Shape::Text:
            return "text";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, QPoint p) { return out << '(' << p.x() << ',' << p.y() << ')'; }

}  // namespace

std::ostream& operator<<(std::ostream& out, const CanvasElement& e) {
    out << shapeName(e.shape) << ' ';
    if (e.shape == Shape::Text) {
        out << e.p1 << " \"" << e.text.toStdString() << "\" " << e.face.toStdString() << ' ' << e.pointSize << "pt "
            << e.pixelSize << "px " << colourName(e.fontColour);
        if (e.bold) out << " bold";
        if (e.italic) out << " italic";
    } else {
        out << e.p1 << '-' << e.p2;
        if (e.shape == Shape::Arc) out << " from " << e.start << " to " << e.end;
        out << " pen " << e.penWidth << ' ' << colourName(e.penColour);
    }
    if (e.shape == Shape::Rectangle || e.shape == Shape::Ellipse || e.shape == Shape::Text) {
        out << " brush ";
        if (e.brushStyle == BrushStyle::Solid) {
            out << "solid " << colourName(e.brushColour);
        } else {
            out << "clear";
        }
    }
    return out;
}

int fontPixelSize(int points, int dpi) {
    const long long n = static_cast<long long>(points) * dpi;
    return static_cast<int>(n >= 0 ? (n + 36) / 72 : -((-n + 36) / 72));
}

void paintElement(QPainter& painter, const CanvasElement& e) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // On an image Qt fills dot (x, y) for a line or box corner at (x, y); a
    // vector page (PDF, printer) centres the stroke on the coordinate instead.
    // Half a dot in puts it on the same dot there too.
    const QPaintEngine* engine = painter.paintEngine();
    const bool vectorPage = engine && engine->type() != QPaintEngine::Raster;
    if (vectorPage && e.shape != Shape::Arc && e.shape != Shape::Text) painter.translate(0.5, 0.5);
    switch (e.shape) {
        case Shape::Line:
            painter.setPen(windowsPen(e));
            painter.drawLine(e.p1, e.p2);
            break;
        case Shape::Rectangle:
        case Shape::Ellipse: {
            int left, top, right, bottom;
            if (!normalisedBox(e, left, top, right, bottom)) break;
            painter.setPen(windowsPen(e));
            painter.setBrush(windowsBrush(e));
            // A stroked Qt box covers its size plus the pen: one dot less than
            // the Windows corners leaves out the right and bottom edge.
            const QRect box(left, top, right - left - 1, bottom - top - 1);
            if (e.shape == Shape::Rectangle) {
                painter.drawRect(box);
            } else {
                painter.drawEllipse(box);
            }
            break;
        }
        case Shape::Arc: {
            int left, top, right, bottom;
            if (!normalisedBox(e, left, top, right, bottom)) break;
            const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
            const double hw = (right - left) / 2.0, hh = (bottom - top) / 2.0;
            const double from = parametricAngle(e.start, cx, cy, hw, hh);
            double sweep = parametricAngle(e.end, cx, cy, hw, hh) - from;
            while (sweep <= 0) sweep += 360.0;
            // Qt strokes a one-dot path through the dot whose centre the path
            // passes; half a dot in puts the arc on the dots of the ellipse.
            const QRectF box(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
            QPainterPath path;
            path.arcMoveTo(box, from);
            path.arcTo(box, from, sweep);
            painter.setPen(windowsPen(e));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            break;
        }
        case Shape::Text: {
            QFont font(e.face);
            font.setPixelSize(std::max(1, e.pixelSize));
            font.setBold(e.bold);
            font.setItalic(e.italic);
            font.setKerning(false);  // Windows places each glyph by its own advance
            painter.setFont(font);
            const QFontMetrics metrics = painter.fontMetrics();
            if (e.brushStyle == BrushStyle::Solid) {
                painter.fillRect(QRect(e.p1.x(), e.p1.y(), metrics.horizontalAdvance(e.text), metrics.height()),
                                 e.brushColour);
            }
            painter.setPen(e.fontColour);
            painter.drawText(QPoint(e.p1.x(), e.p1.y() + metrics.ascent()), e.text);
            break;
        }
    }
    painter.restore();
}

void PainterSurface::draw(const CanvasElement& element) { paintElement(*painter_, element); }

QSize ImageSurface::dpi() const { return QSize(image_->logicalDpiX(), image_->logicalDpiY()); }

void ImageSurface::draw(const CanvasElement& element) {
    QPainter painter(image_);
    paintElement(painter, element);
}

std::vector<CanvasElement> Recording::of(Shape shape) const {
    std::vector<CanvasElement> found;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(found),
                 [shape](const CanvasElement& e) { return e.shape == shape; });
    return found;
}

QSize Canvas::dpi() const { return surface_ ? surface_->dpi() : QSize(96, 96); }

int Canvas::fontPixelSize() const {
    return platform::fontPixelSize(points_ > 0 ? points_ : kDefaultPoints, dpi().height());
}

double Canvas::textWidth(const QString& text) const {
    QFont font(face_);
    font.setPixelSize(std::max(1, fontPixelSize()));
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setKerning(false);
    return QFontMetricsF(font).horizontalAdvance(text);
}

void Canvas::setBrushColour(const QColor& colour) {
    brushColour_ = colour;
    brushStyle_ = BrushStyle::Solid;
}

CanvasElement Canvas::shapeElement(Shape shape, QPoint p1, QPoint p2) const {
    CanvasElement e;
    e.shape = shape;
    e.p1 = p1;
    e.p2 = p2;
    e.penWidth = penWidth_;
    e.penColour = penColour_;
    if (shape == Shape::Rectangle || shape == Shape::Ellipse) {
        e.brushStyle = brushStyle_;
        e.brushColour = brushColour_;
    }
    return e;
}

void Canvas::send(const CanvasElement& element) {
    if (!surface_) throw std::logic_error("the canvas has no surface to draw on");
    surface_->draw(element);
    if (recording_) recording_->draw(element);
}

void Canvas::lineTo(int x, int y) {
    send(shapeElement(Shape::Line, penPos_, QPoint(x, y)));
    penPos_ = QPoint(x, y);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    send(shapeElement(Shape::Rectangle, QPoint(left, top), QPoint(right, bottom)));
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    send(shapeElement(Shape::Ellipse, QPoint(left, top), QPoint(right, bottom)));
}

void Canvas::arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
    CanvasElement e = shapeElement(Shape::Arc, QPoint(left, top), QPoint(right, bottom));
    e.start = QPoint(startX, startY);
    e.end = QPoint(endX, endY);
    send(e);
}

void Canvas::textOut(int x, int y, const QString& text) {
    CanvasElement e;
    e.shape = Shape::Text;
    e.p1 = QPoint(x, y);
    e.text = text;
    e.face = face_;
    e.pointSize = points_;
    e.pixelSize = fontPixelSize();
    e.fontColour = fontColour_;
    e.bold = bold_;
    e.italic = italic_;
    e.brushStyle = brushStyle_;
    e.brushColour = brushColour_;
    send(e);
}

}  // namespace platform
