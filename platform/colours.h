// The named colours of the forms' palette (red, navy, teal, cream, …), one
// definition for every form and picture that uses them.
#pragma once

#include <QColor>

namespace platform::colours {

inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kGreen(0, 128, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kNavy(0, 0, 128);
inline const QColor kTeal(0, 128, 128);
inline const QColor kGrey(128, 128, 128);
inline const QColor kCream(255, 251, 240);
inline const QColor kPaleBlue(247, 250, 255);  // sheet 2 in the 12-pulse view
inline const QColor kLeafGreen(16, 95, 7);
inline const QColor kFuchsia(255, 0, 255);
inline const QColor kSilver(192, 192, 192);
inline const QColor kPaleGreen(244, 254, 241);
inline const QColor kLightBlue(208, 224, 253);

}  // namespace platform::colours
