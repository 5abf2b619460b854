// The written-out 12-pulse calculation: the winding combination, the
// conditions of the 12-pulse effect, the split of the load into a 12-pulse
// and a 6-pulse converter, the 5th- and 7th-order currents with their totals
// and the closing verdict, drawn from the ready-formatted texts of the
// 12-pulse calculation on screen or on paper.
#pragma once

#include "detail/placement.h"

class TForm1;

namespace twelvepulse {

inline constexpr detail::Origin kTextScreen{30, 5};
inline constexpr detail::Origin kTextPaper{680, 215};

// Draws the whole text with `d`, whose cursor stays at the origin's y.
void drawCalculationText(detail::DetailDrawing& d, const TForm1& f);

// Whether the closing verdict stands: only when both orders were judged "否".
bool verdictDrawn(const TForm1& f);

}  // namespace twelvepulse
