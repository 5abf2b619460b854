// A picture control: a fixed-size 32-bit image, white at start, that drawings
// paint through the picture's own canvas. The canvas keeps its font, pen and
// brush from one drawing to the next, the image can be read at any time (the
// export saves it as it stands), and a click on the picture is reported.
// Drawing is cheap: the elements are kept and painted into the image when it
// is read or shown. A box over the whole picture makes the elements before it
// moot, and a page that begins so and repeats the page the image holds leaves
// the image as it is: a page drawn again from the same inputs is painted once.
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QSize>
#include <QWidget>

#include <optional>
#include <vector>

namespace platform {

class Picture : public QWidget {
    Q_OBJECT
public:
    // A white picture of `size` pixels; `name` becomes its object name.
    Picture(QWidget* parent, const QString& name, QSize size);

    Canvas& canvas() { return canvas_; }  // draws into the image, 96 dpi
    const QImage& image() const;          // the picture as drawn so far
    // How many elements have been drawn on the picture since it was made.
    unsigned long long drawCount() const { return drawCount_; }

signals:
    void clicked();  // a left press and release on the picture

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Keeps the elements for the image and has the widget show the change.
    class Surface : public CanvasSurface {
    public:
        explicit Surface(Picture* picture) : picture_(picture) {}
        QSize dpi() const override { return QSize(96, 96); }  // a new QImage's resolution
        void draw(const CanvasElement& element) override;

    private:
        Picture* picture_;
    };

    // Whether the element paints every dot of the picture with opaque colour.
    bool coversWhole(const CanvasElement& element) const;
    // Paints the kept elements into the image (made white first when new).
    void paintPending() const;

    QSize size_;
    mutable QImage image_;                        // null until first read or shown
    mutable std::vector<CanvasElement> pending_;  // drawn, not yet painted
    mutable std::vector<CanvasElement> page_;     // painted since the last box over the whole picture
    mutable bool pageKnown_ = false;              // page_ holds all the image shows
    Surface surface_;
    Canvas canvas_;
    bool pressed_ = false;
    unsigned long long drawCount_ = 0;
};

// The last drawing a step made on a picture: the inputs it was drawn from and
// the canvas state it started from and left behind. The same step from equal
// inputs and state, with nothing drawn on the picture since, would draw the
// same elements again onto the page they drew: it is skipped, and the canvas
// is left in the state that drawing left it. While the canvas hands its
// elements to a recording, every drawing runs.
template <typename Inputs>
class LastDrawing {
public:
    template <typename Draw>
    void draw(Picture& picture, const Inputs& inputs, Draw&& draw) {
        Canvas& canvas = picture.canvas();
        const Canvas::State start = canvas.state();
        if (last_ && canvas.recording() == nullptr && last_->drawCount == picture.drawCount() &&
            last_->start == start && last_->inputs == inputs) {
            canvas.setState(last_->end);
            return;
        }
        last_.reset();  // a drawing that throws leaves nothing known
        draw();
        last_ = Drawn{inputs, start, canvas.state(), picture.drawCount()};
    }

private:
    struct Drawn {
        Inputs inputs;
        Canvas::State start, end;
        unsigned long long drawCount;
    };
    std::optional<Drawn> last_;
};

}  // namespace platform
