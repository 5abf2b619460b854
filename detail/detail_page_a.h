// The detailed page of pattern A: the worked calculation of the 5th harmonic
// written out as formulas with the project's numbers, one design for the
// screen picture and for the right-hand pane of page 2. The frame draws the
// rule, headers and first heading, runs the sections in their order and, on
// paper, closes with the note that leads to the result table.
#pragma once

#include "detail/placement.h"

class TForm1;

namespace detail {

// The whole page on one medium, from the main window's st_ texts as they are.
void drawDetailPageA(DetailDrawing& d, const TForm1& f);

// The sections, in drawing order. Each starts at the cursor where the one
// before left it, moves the cursor by its own steps, and shares the drawing's
// running shift.
//
// Ohm method (the percent configuration unchecked): the supply-side impedance
// in ohms, drawn right after the first sub-heading.
void drawOhmSourceImpedance(DetailDrawing& d, const TForm1& f);
// Percent method: the supply-side %impedance, after the first sub-heading.
void drawPercentSourceImpedance(DetailDrawing& d, const TForm1& f);
// Percent method: the rest of the absorption section, then its inflow section.
void drawPercentAbsorptionAndInflow(DetailDrawing& d, const TForm1& f);
// Ohm method: the capacitor branches, their combination, the shunt ratio and
// the current after shunting, then the inflow section. On paper it is skipped
// while the 12-pulse configuration is checked.
void drawOhmBranchesAndInflow(DetailDrawing& d, const TForm1& f);
// Both methods: the outflow after absorption less the inflow, the result in
// blue bold.
void drawOutflowSection(DetailDrawing& d, const TForm1& f);

}  // namespace detail
