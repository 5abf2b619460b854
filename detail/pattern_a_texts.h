// The worked texts of one pattern-A calculation, under the names the main
// window gives them ("％" spelt "pct", as it cannot stand in an identifier):
// the inputs as the collecting step copied them, and the ready-formatted
// texts each pass of the calculation writes. The main window holds one; the
// calculation writes it in place, and the detailed page and pane read it.
// None is converted.
#pragma once

#include <QString>

namespace detail {

struct PatternATexts {
    // Inputs as typed: receiving voltage [kV], breaking current, reactors
    // No.1 and No.2 [%], capacitors No.1 and No.2 [kvar] with their rated
    // voltages [kV], power transformer [kVA] and its reactance [%]. A zero
    // capacity is written back as "0" by the calculation.
    QString st_vs, st_Is, st_pctL1, st_pctL2, st_Qc1, st_Vc1, st_Qc2, st_Vc2, st_PT, st_pctX;
    // The ohm method, in every configuration.
    QString st_n, st_In, st_Zs, st_ZLC51, st_ZLC52, st_ZLC, st_α, st_I5, st_V5, st_pctV5, st_II5, st_III5;
    // The percent method (low-voltage configuration only).
    QString st_pctZs5, st_pctZT5, st_pctZST5, st_pctZLC5, st_pctα, st_pctI5, st_pctZTLC5, st_pctII5, st_pctIII5;

    bool operator==(const PatternATexts&) const = default;
};

}  // namespace detail
