// The program's rounding step for currents, capacities and rates, shared by
// sheet 1, sheet 2 and the dialogs; plain arithmetic on texts, no widget.
#pragma once

#include "platform/numbers.h"

#include <QString>

namespace rounding {

// A value whose two-decimal text ends in 5 is raised by 0.01 (the value is
// changed in place), then formatted with the mask. The last character of the
// two-decimal text is its second decimal; an infinite or undefined value ends
// in a letter and throws platform::ConversionError here.
inline QString sisyagonyu(double& value, const QString& mask) {
    const QString twoDecimals = platform::formatFloat(QStringLiteral("###.00"), value);
    if (platform::toFloat(twoDecimals.right(1)) == 5) value += 0.01;
    return platform::formatFloat(mask, value);
}

}  // namespace rounding
