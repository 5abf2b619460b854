// Whether the texts of a window's controls show whole: each shown label's,
// push button's, check box's and radio button's text drawn in the control's
// own font as the style lays it out (alignment, margins, frame indent, the
// indicator of a check box or radio button, word wrap and line breaks), its
// inked dots against the part of its box the user sees (the box as the
// style cuts the text, cut again by every parent up to the window).
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace textfit {

// One control's text where it shows: the box of the dots it inks and the
// rectangle it is drawn into and cut at, in the control's coordinates.
struct Placed {
    const QWidget* control;
    QString text;
    QRect taken;   // the dots the text inks, laid out in its box
    QRect box;     // where it is drawn, cut to what is on view
    QRect cell;    // what the face says the text takes (advances, line height)
    bool covered;  // behind an opaque control in front of it, out of view
};

// The texts of the shown controls under `window`.
std::vector<Placed> placedTexts(const QWidget* window);

// Whether the text lies whole inside what is on view of its box (a text
// behind another control is not on view, and shows nothing cut).
inline bool fits(const Placed& p) { return p.covered || p.box.contains(p.taken); }

// The control's name in its window: "Form4.Label60", or for a control
// without a name of its own the nearest named parent and the class.
QString name(const QWidget* control);

// "dentakukun.Label11 "text": inks -46,6 512×23, has 0,0 420×37 (its cell -48,4 516×29)".
QString describe(const Placed& p);

}  // namespace textfit
