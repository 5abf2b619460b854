// A picture control: a fixed-size 32-bit image, white at start, that drawings
// paint through the picture's own canvas. The canvas keeps its font, pen and
// brush from one drawing to the next, the image can be read at any time (the
// export saves it as it stands), and a click on the picture is reported.
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QSize>
#include <QWidget>

namespace platform {

class Picture : public QWidget {
    Q_OBJECT
public:
    // A white picture of `size` pixels; `name` becomes its object name.
    Picture(QWidget* parent, const QString& name, QSize size);

    Canvas& canvas() { return canvas_; }            // draws into the image, 96 dpi
    const QImage& image() const { return image_; }  // the picture as drawn so far

signals:
    void clicked();  // a left press and release on the picture

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Paints into the image and has the widget show the change.
    class Surface : public ImageSurface {
    public:
        Surface(QImage* image, QWidget* widget) : ImageSurface(image), widget_(widget) {}
        void draw(const CanvasElement& element) override;

    private:
        QWidget* widget_;
    };

    QImage image_;
    Surface surface_;
    Canvas canvas_;
    bool pressed_ = false;
};

}  // namespace platform
