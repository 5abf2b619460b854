// Small helpers for building widgets in code: colouring one role of a
// widget's palette, the way a form sets the colour of a control.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace platform {

// Sets one colour role of the widget's own palette; the other roles stay.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Sets the text colour of a caption and of an editable or grid control alike.
inline void setFontColour(QWidget* widget, const QColor& colour) {
    setColour(widget, QPalette::WindowText, colour);
    setColour(widget, QPalette::Text, colour);
}

}  // namespace platform
