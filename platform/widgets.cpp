#include "platform/widgets.h"

#include <QEvent>

namespace platform {

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

bool PictureLabel::event(QEvent* event) {
    if ((event->type() == QEvent::Show || event->type() == QEvent::Paint) && make_) {
        const auto make = std::move(make_);
        make_ = nullptr;
        setPixmap(make());
    }
    return QLabel::event(event);
}

}  // namespace platform
