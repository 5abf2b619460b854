// A Windows-style drawing canvas. Its font, pen, brush and pen position stay
// set from call to call and from one drawing to the next; its primitives take
// device dots and follow the Windows rules (line ends and the right and bottom
// edges of boxes are left out, arcs run counter-clockwise between two rays,
// text stands at the top-left of its cell). One drawing routine serves a
// picture, a printed page and a recording for tests alike.
#pragma once

#include "platform/fonts.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <ostream>
#include <vector>

class QPainter;

namespace platform {

enum class BrushStyle { Solid, Clear };

enum class Shape { Line, Rectangle, Ellipse, Arc, Text };

// One drawn element in device dots with the state it was drawn in. Only the
// fields that matter to its shape are filled (the others keep their defaults):
// lines and arcs carry the pen; rectangles and ellipses the pen and brush;
// texts the font and brush (a solid brush fills the text cell).
struct CanvasElement {
    Shape shape = Shape::Line;
    QPoint p1, p2;      // line: from p1 to p2; box (left, top) and (right, bottom); text: top-left of its cell
    QPoint start, end;  // arc: the points on its start and end rays
    QString text;
    QString face;
    int pointSize = 0;  // as set on the canvas
    int pixelSize = 0;  // the em height in device dots at the surface's resolution
    QColor fontColour;
    bool bold = false;
    bool italic = false;
    int penWidth = 0;
    QColor penColour;
    BrushStyle brushStyle = BrushStyle::Clear;
    QColor brushColour;

    bool operator==(const CanvasElement&) const = default;
};

// A one-line description ("line (10,20)-(30,20) pen 1 #000000"), for test messages.
std::ostream& operator<<(std::ostream& out, const CanvasElement& element);

// Points to device dots as Windows sizes a font: MulDiv(points, dpi, 72), exact halves away from zero.
int fontPixelSize(int points, int dpi);

// Where a canvas's elements go.
class CanvasSurface {
public:
    virtual ~CanvasSurface() = default;
    virtual QSize dpi() const = 0;  // dots per inch across and down
    virtual void draw(const CanvasElement& element) = 0;
};

// Paints on a painter that its owner keeps open, such as a printer's page.
class PainterSurface : public CanvasSurface {
public:
    PainterSurface(QPainter* painter, QSize dpi) : painter_(painter), dpi_(dpi) {}
    QSize dpi() const override { return dpi_; }
    void draw(const CanvasElement& element) override;

private:
    QPainter* painter_;
    QSize dpi_;
};

// Paints into an image, opening a painter for each element so that the image
// can be read at any time. Its resolution is the image's (96 dpi by default).
class ImageSurface : public CanvasSurface {
public:
    explicit ImageSurface(QImage* image) : image_(image) {}
    QSize dpi() const override;
    void draw(const CanvasElement& element) override;

private:
    QImage* image_;
};

// Keeps every element it is given, for tests to compare.
class Recording : public CanvasSurface {
public:
    explicit Recording(QSize dpi = QSize(96, 96)) : dpi_(dpi) {}
    QSize dpi() const override { return dpi_; }
    void draw(const CanvasElement& element) override { elements.push_back(element); }

    std::vector<CanvasElement> elements;
    std::vector<CanvasElement> of(Shape shape) const;  // the elements of one shape, in drawing order
    void clear() { elements.clear(); }

private:
    QSize dpi_;
};

// Paints one element with the Windows rules; the painter's own state is restored.
void paintElement(QPainter& painter, const CanvasElement& element);

// The canvas. A fresh one has the face "ＭＳ ゴシック" at 9 points, black and
// regular, a black pen one dot wide, a solid white brush and the pen at (0, 0).
class Canvas {
public:
    explicit Canvas(CanvasSurface* surface = nullptr) : surface_(surface) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Where the elements go; the state stays when the surface changes.
    void setSurface(CanvasSurface* surface) { surface_ = surface; }
    CanvasSurface* surface() const { return surface_; }
    // Also hands every element to a recording (nullptr stops), so tests can
    // read what a drawing routine painted on a picture or a page.
    void setRecording(Recording* recording) { recording_ = recording; }
    Recording* recording() const { return recording_; }

    // All that a drawing starts from and leaves behind: the font, the pen,
    // the brush and the pen position.
    struct State {
        QString face;
        int points = 0;
        QColor fontColour;
        bool bold = false;
        bool italic = false;
        int penWidth = 0;
        QColor penColour;
        QColor brushColour;
        BrushStyle brushStyle = BrushStyle::Solid;
        QPoint penPos;
        bool operator==(const State&) const = default;
    };
    State state() const {
        return {face_, points_, fontColour_, bold_, italic_, penWidth_, penColour_, brushColour_, brushStyle_, penPos_};
    }
    void setState(const State& s) {
        face_ = s.face;
        points_ = s.points;
        fontColour_ = s.fontColour;
        bold_ = s.bold;
        italic_ = s.italic;
        penWidth_ = s.penWidth;
        penColour_ = s.penColour;
        brushColour_ = s.brushColour;
        brushStyle_ = s.brushStyle;
        penPos_ = s.penPos;
    }
    // The surface's dots per inch (96 while there is none).
    QSize dpi() const;

    void setFontFace(const QString& face) { face_ = face; }
    void setFontSize(int points) { points_ = points; }  // 0 or less: the default 9 points
    void setFontColour(const QColor& colour) { fontColour_ = colour; }
    void setFontBold(bool bold) { bold_ = bold; }
    void setFontItalic(bool italic) { italic_ = italic; }
    QString fontFace() const { return face_; }
    int fontSize() const { return points_; }
    QColor fontColour() const { return fontColour_; }
    bool fontBold() const { return bold_; }
    bool fontItalic() const { return italic_; }
    int fontPixelSize() const;  // fontPixelSize(points, dpi down)
    // How far the text advances in the current font, in device dots, as textOut places its glyphs.
    double textWidth(const QString& text) const;

    void setPenWidth(int dots) { penWidth_ = dots; }  // 0 draws as 1
    void setPenColour(const QColor& colour) { penColour_ = colour; }
    int penWidth() const { return penWidth_; }
    QColor penColour() const { return penColour_; }

    // Setting a colour also makes a clear brush solid, as Windows does, so a
    // drawing that clears its picture with a white box works on any state.
    void setBrushColour(const QColor& colour);
    void setBrushStyle(BrushStyle style) { brushStyle_ = style; }
    QColor brushColour() const { return brushColour_; }
    BrushStyle brushStyle() const { return brushStyle_; }

    // The primitives throw std::logic_error while the canvas has no surface.
    void moveTo(int x, int y) { penPos_ = QPoint(x, y); }
    void lineTo(int x, int y);  // from the pen position, leaving out the end dot; the pen moves there
    QPoint penPos() const { return penPos_; }
    void rectangle(int left, int top, int right, int bottom);  // right and bottom edge left out
    void ellipse(int left, int top, int right, int bottom);    // inscribed in the box, as rectangle
    // The part of the box's ellipse that runs counter-clockwise from the ray
    // through (startX, startY) to the ray through (endX, endY), both rays from
    // the box's centre; equal rays give the whole ellipse.
    void arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
    // The text with the top-left of its cell at (x, y); a solid brush fills the cell first.
    void textOut(int x, int y, const QString& text);

private:
    CanvasElement shapeElement(Shape shape, QPoint p1, QPoint p2) const;
    void send(const CanvasElement& element);

    CanvasSurface* surface_;
    Recording* recording_ = nullptr;
    QString face_ = kGothic;
    int points_ = 9;
    QColor fontColour_ = Qt::black;
    bool bold_ = false;
    bool italic_ = false;
    int penWidth_ = 1;
    QColor penColour_ = Qt::black;
    QColor brushColour_ = Qt::white;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QPoint penPos_;
};

}  // namespace platform
