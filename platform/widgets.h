// Small helpers for building widgets in code: colouring one role of a
// widget's palette, the way a form sets the colour of a control, a label
// whose picture is made only when it is first shown, a label sized only
// when it is first shown, and placing a window on its screen.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

namespace platform {

// Sets one colour role of the widget's own palette; the other roles stay.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Sets the text colour of a caption and of an editable or grid control alike.
inline void setFontColour(QWidget* widget, const QColor& colour) {
    setColour(widget, QPalette::WindowText, colour);
    setColour(widget, QPalette::Text, colour);
}

// A label showing a picture that costs something to make (decoded from a
// file, drawn at a high resolution): `make` runs once, when the label is
// first shown or painted. Not when it is polished: showing a window polishes
// every widget below it, hidden panels and owned dialogs included.
class PictureLabel : public QLabel {
public:
    PictureLabel(QWidget* parent, std::function<QPixmap()> make) : QLabel(parent), make_(std::move(make)) {}

protected:
    bool event(QEvent* event) override;

private:
    std::function<QPixmap()> make_;
};

// Runs `fit` on the label once, when the label is first shown or its parent
// first painted, to give it the size that fits its text (adjustSize, or a
// height taken from its font). Sizing a label lays out its text and loads
// its font, and the captions of panels hidden at start would otherwise load
// several fonts no one sees yet. A picture of a window never shown paints
// the parent before it places and paints its children, so the label is
// sized in time for that too. Until then the label keeps the size it has:
// nothing may read its size before it is shown.
void fitWhenShown(QLabel* label, std::function<void(QLabel&)> fit);
// The same, with the size of the label's text (adjustSize).
void fitWhenShown(QLabel* label);

// The top-left corner of a window frame of the given size placed on the
// area: centred in each direction in which the frame fits, and against the
// area's left or top edge in one in which it does not, so that its title bar
// and top-left corner always lie inside the area.
QPoint placeInArea(const QRect& area, const QSize& frame);

// Moves a top-level window by its frame (title bar and borders included) to
// placeInArea of the available area of its screen. Until the window system
// knows the frame (at the earliest when the window is first shown) the frame
// counts as the window's own size. Placed before it is first shown, a window
// keeps its place as the frame's even where the window system learns the
// frame only after showing it.
void placeOnScreen(QWidget* window);

}  // namespace platform
