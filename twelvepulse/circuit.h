// The single-line diagram of two power transformers with complementary
// windings feeding three-phase bridges: one design in design units, drawn into
// the sheet-2 picture at 0.19 and onto printed page 2 in page units, where it
// also carries the two transformer boxes with their capacities and %X.
#pragma once

#include "diagrams/diagrams.h"
#include "platform/canvas.h"

#include <QString>

namespace twelvepulse {

// The winding combination of the No.1 and No.2 power transformers (None: no
// combination chosen, and no winding symbol is drawn).
enum class Bridge { None, DdDy, DdYd, YyDy, YyYd };

// What the circuit shows, as the main window holds it; no text is converted.
struct CircuitInputs {
    Bridge bridge = Bridge::DdDy;
    bool patternA = true;  // the screen names the system impedance Ｚs in pattern A, Ｚa in pattern B
    QString fva1, fva2;    // the two load capacities as typed
    QString pt1, xt1;      // the No.1 transformer's capacity and %X (paper only)
    QString pt2, xt2;      // the No.2 transformer's (paper only)
};

// Into a picture that its step has cleared white with a clear brush: the
// lines in a black one-pixel pen, the texts in "ＭＳ Ｐ明朝" at 1.3 times their size.
void drawCircuitScreen(platform::Canvas& canvas, const CircuitInputs& inputs);
// Onto the open page at the job's scale, with the pen and brush the page
// leaves; texts at their size times fs. Leaves a black pen Round(fs) dots wide.
void drawCircuitPaper(platform::Canvas& canvas, const CircuitInputs& inputs, const diagrams::PaperScale& scale);

}  // namespace twelvepulse
