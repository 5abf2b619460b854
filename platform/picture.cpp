#include "platform/picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Picture::Picture(QWidget* parent, const QString& name, QSize size)
    : QWidget(parent), image_(size, QImage::Format_RGB32), surface_(&image_, this), canvas_(&surface_) {
    setObjectName(name);
    image_.fill(Qt::white);
    setFixedSize(size);
}

void Picture::Surface::draw(const CanvasElement& element) {
    ImageSurface::draw(element);
    widget_->update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const bool click = pressed_ && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click) emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace platform
