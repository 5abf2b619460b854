// The written-out 12-pulse calculation: the winding combination, the
// conditions of the 12-pulse effect, the split of the load into a 12-pulse
// and a 6-pulse converter, the 5th- and 7th-order currents with their totals
// and the closing verdict, drawn from the ready-formatted texts of the
// 12-pulse calculation on screen or on paper.
#pragma once

#include "detail/placement.h"
#include "twelvepulse/circuit.h"

#include <QString>

namespace twelvepulse {

// What the text shows of one 12-pulse calculation, as the main window holds
// it: the winding combination and the ready-formatted texts under the main
// window's names; none is converted.
struct CalculationTexts {
    // The checked combination button (RadioButton6 to 9) and its caption,
    // which starts the screen's title.
    Bridge bridge = Bridge::None;
    QString bridgeCaption;
    // Conversion factor and operating rate; the converters' capacities.
    QString st_ka, st_kd;
    QString st_FVA, st_FVA12, st_FVA6, st_FFVA1, st_FFVA2;
    // The 5th- and 7th-order currents of both converters and their totals.
    QString st_I5mA_12, st_I5mA_6, st_I5mA612;
    QString st_I7mA_12, st_I7mA_6, st_I7mA612;
    // The difference of the two transformers' %X.
    QString st_sa0, st_sa1, st_sa2;
    // The verdicts of orders 5 and 7 (StringGrid5, row 3, columns 1 and 2).
    QString judged5, judged7;
};

inline constexpr detail::Origin kTextScreen{30, 5};
inline constexpr detail::Origin kTextPaper{680, 215};

// Draws the whole text with `d`, whose cursor stays at the origin's y.
void drawCalculationText(detail::DetailDrawing& d, const CalculationTexts& t);

// Whether the closing verdict stands: only when both orders were judged "否".
bool verdictDrawn(const CalculationTexts& t);

}  // namespace twelvepulse
