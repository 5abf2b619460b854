// The detailed page of pattern A: the worked calculation of the 5th harmonic
// written out as formulas with the project's numbers, one design for the
// screen picture and for the right-hand pane of page 2. The frame draws the
// rule, headers and first heading, runs the sections in their order and, on
// paper, closes with the note that leads to the result table.
#pragma once

#include "detail/pattern_a_texts.h"
#include "detail/placement.h"
#include "printing/sheet_records.h"

#include <QString>

namespace detail {

// What the page shows of one pattern-A calculation: its worked texts and the
// configuration it was worked for.
struct PatternAWorkings : PatternATexts {
    // The checked configuration button of the main window (RadioButton1 to 5).
    sheets::Configuration configuration = sheets::Configuration::None;
    // The low-voltage configuration is worked by the percent method, every
    // other by the ohm method.
    bool percentMethod() const { return configuration == sheets::Configuration::LvL1C1; }

    bool operator==(const PatternAWorkings&) const = default;
};

// The whole page on one medium.
void drawDetailPageA(DetailDrawing& d, const PatternAWorkings& w);

// The sections, in drawing order. Each starts at the cursor where the one
// before left it, moves the cursor by its own steps, and shares the drawing's
// running shift.
//
// Ohm method (the percent configuration unchecked): the supply-side impedance
// in ohms, drawn right after the first sub-heading.
void drawOhmSourceImpedance(DetailDrawing& d, const PatternAWorkings& w);
// Percent method: the supply-side %impedance, after the first sub-heading.
void drawPercentSourceImpedance(DetailDrawing& d, const PatternAWorkings& w);
// Percent method: the rest of the absorption section, then its inflow section.
void drawPercentAbsorptionAndInflow(DetailDrawing& d, const PatternAWorkings& w);
// Ohm method: the capacitor branches, their combination, the shunt ratio and
// the current after shunting, then the inflow section. On paper it is skipped
// for the 12-pulse configuration.
void drawOhmBranchesAndInflow(DetailDrawing& d, const PatternAWorkings& w);
// Both methods: the outflow after absorption less the inflow, the result in
// blue bold.
void drawOutflowSection(DetailDrawing& d, const PatternAWorkings& w);

}  // namespace detail
