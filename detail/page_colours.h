// The colours of the written-out calculation pages (the detailed page of
// pattern A and the 12-pulse calculation): the forms' palette for black,
// values, results, rules and the missing-input page, and the two colours of
// their own, the sub-headings and the harmonic order among the values.
#pragma once

#include "platform/colours.h"

#include <QColor>

namespace detail::colours {

using platform::colours::kBlack;   // formula text, headings, units
using platform::colours::kBlue;    // the final result (bold); the closing note on paper
using platform::colours::kGrey;    // the section rules
using platform::colours::kMaroon;  // heading of the missing-input page
using platform::colours::kNavy;    // lines of the missing-input page
using platform::colours::kRed;     // inserted values
using platform::colours::kTeal;

inline constexpr QColor kSubHeading(39, 89, 192);
inline constexpr QColor kOrder(16, 95, 7);

}  // namespace detail::colours
