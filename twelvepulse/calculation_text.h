// The written-out 12-pulse calculation: the winding combination, the
// conditions of the 12-pulse effect, the split of the load into a 12-pulse
// and a 6-pulse converter, the 5th- and 7th-order currents with their totals
// and the closing verdict, drawn from the ready-formatted texts of the
// 12-pulse calculation on screen or on paper.
#pragma once

#include "detail/placement.h"
#include "twelvepulse/circuit.h"
#include "twelvepulse/worked_texts.h"

#include <QString>

namespace twelvepulse {

// What the text shows of one 12-pulse calculation: its worked texts, the
// winding combination and the verdicts.
struct CalculationTexts : WorkedTexts {
    // The checked combination button (RadioButton6 to 9) and its caption,
    // which starts the screen's title.
    Bridge bridge = Bridge::None;
    QString bridgeCaption;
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
