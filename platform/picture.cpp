#include "platform/picture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace platform {

Picture::Picture(QWidget* parent, const QString& name, QSize size)
    : QWidget(parent), size_(size), surface_(this), canvas_(&surface_) {
    setObjectName(name);
    setFixedSize(size);
}

void Picture::Surface::draw(const CanvasElement& element) {
    // Whatever was to be painted before a box over the whole picture would be
    // painted over: only the box and what follows it are kept.
    if (picture_->coversWhole(element)) picture_->pending_.clear();
    picture_->pending_.push_back(element);
    ++picture_->drawCount_;
    picture_->update();
}

bool Picture::coversWhole(const CanvasElement& e) const {
    if (e.shape != Shape::Rectangle || e.brushStyle != BrushStyle::Solid || e.brushColour.alpha() != 255) return false;
    // The inside of the box, clear of its outline, holds every dot.
    const int pen = std::max(1, e.penWidth);
    const int left = std::min(e.p1.x(), e.p2.x()), right = std::max(e.p1.x(), e.p2.x());
    const int top = std::min(e.p1.y(), e.p2.y()), bottom = std::max(e.p1.y(), e.p2.y());
    return left + pen < 0 && top + pen < 0 && right - pen > size_.width() && bottom - pen > size_.height();
}

void Picture::paintPending() const {
    const bool newPage = !pending_.empty() && coversWhole(pending_.front());
    if (newPage && pageKnown_ && pending_ == page_) {
        pending_.clear();  // the image shows this page already
        return;
    }
    if (image_.isNull()) {
        image_ = QImage(size_, QImage::Format_RGB32);
        if (!newPage) image_.fill(Qt::white);
    }
    if (pending_.empty()) return;
    // One painter for all of them: each element sets and restores the
    // painter's state, so this paints the dots a painter per element would.
    {
        QPainter painter(&image_);
        for (const CanvasElement& element : pending_) paintElement(painter, element);
    }
    if (newPage) {
        page_ = std::move(pending_);
        pageKnown_ = true;
    } else if (pageKnown_) {
        page_.insert(page_.end(), pending_.begin(), pending_.end());
    }
    pending_.clear();
}

const QImage& Picture::image() const {
    paintPending();
    return image_;
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image());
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
