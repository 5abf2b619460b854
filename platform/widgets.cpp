/*
 * Small widget helpers: setting one palette colour, putting off a label's pixmap or fitting until
 * it is first shown or its parent first painted, and centring a window in its screen's available
 * area. A PendingFit is a child of its label, runs its fit once and then deletes itself.
 */
#include "platform/widgets.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>

#include <algorithm>

namespace platform {

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

bool PictureLabel::event(QEvent* event) {
    // The maker is moved out and cleared before it runs, so a later Show or Paint finds it empty
    // and the pixmap is made only once.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Paint) && make_) {
        const auto make = std::move(make_);
        make_ = nullptr;
        setPixmap(make());
    }
    return QLabel::event(event);
}

namespace {

// Watches the label (for its Show) and its parent (for its Paint); fits the
// label at the first of them and then goes away.
class PendingFit : public QObject {
public:
    // Made a child of the label, so it is deleted with the label if no fit ever happens.
    PendingFit(QLabel* label, std::function<void(QLabel&)> fit) : QObject(label), label_(label), fit_(std::move(fit)) {
        label->installEventFilter(this);
        watchParent();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // A label moved to another parent needs the Paint watch moved too, or the old parent's
        // painting would trigger the fit.
        if (watched == label_ && type == QEvent::ParentChange) {
            watchParent();
        } else if ((watched == label_ && type == QEvent::Show) || (watched == parent_ && type == QEvent::Paint)) {
            // Filters come off before the fit runs, so events raised by the fit cannot fit again;
            // deleteLater keeps this object alive until the fit returns.
            const auto fit = std::move(fit_);
            if (parent_) parent_->removeEventFilter(this);
            label_->removeEventFilter(this);
            deleteLater();
            fit(*label_);
        }
        // Returning false lets every watched event go on as usual.
        return false;
    }

private:
    void watchParent() {
        if (parent_) parent_->removeEventFilter(this);
        parent_ = label_->parentWidget();
        if (parent_) parent_->installEventFilter(this);
    }

    QLabel* label_;
    QWidget* parent_ = nullptr;
    std::function<void(QLabel&)> fit_;
};

}  // namespace

void fitWhenShown(QLabel* label, std::function<void(QLabel&)> fit) { new PendingFit(label, std::move(fit)); }

void fitWhenShown(QLabel* label) {
    fitWhenShown(label, [](QLabel& fitted) { fitted.adjustSize(); });
}

QPoint placeInArea(const QRect& area, const QSize& frame) {
    const auto start = [](int areaStart, int areaLength, int frameLength) {
        // Centres along one axis; std::max keeps a frame larger than the area at the area's start.
        // Area x 0, width 1000: frame 400 gives 300, frame 1200 gives 0.
        return areaStart + std::max(0, (areaLength - frameLength) / 2);
    };
    return {start(area.x(), area.width(), frame.width()), start(area.y(), area.height(), frame.height())};
}

void placeOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // With no screen at all the window stays where it is.
    if (!screen) return;
    // move() places a top-level window by its frame.
    window->move(placeInArea(screen->availableGeometry(), window->frameGeometry().size()));
}

}  // namespace platform
