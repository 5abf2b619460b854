// The worked texts of one 12-pulse calculation, under the names the main
// window gives them: the two loads as collected, the ready-formatted texts
// the calculation of the currents writes, and the reactance difference of the
// two transformers. The main window holds one; the calculations write it in
// place and the written-out calculation reads it. None is converted.
#pragma once

#include <QString>

namespace twelvepulse {

struct WorkedTexts {
    // The loads of transformers No.1 and No.2 [kVA] ("0" for an empty one).
    QString st_FVA1, st_FVA2;
    // Conversion factor and operating rate; the converters' capacities.
    QString st_ka, st_kd;
    QString st_FVA, st_FVA12, st_FVA6, st_FFVA1, st_FFVA2;
    // The 5th- and 7th-order currents of both converters and their totals.
    QString st_I5mA_12, st_I5mA_6, st_I5mA612;
    QString st_I7mA_12, st_I7mA_6, st_I7mA612;
    // The difference of the two transformers' %X, the larger and the smaller.
    QString st_sa0, st_sa1, st_sa2;
};

}  // namespace twelvepulse
