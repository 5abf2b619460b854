// The fixed limits of sheet 1: the limit of the total equivalent capacity and
// the upper limit of the outflow current per kW of contract power for each
// receiving voltage, and the reduction factors applied to the totals.
#pragma once

#include <QLatin1StringView>
#include <QStringView>
#include <array>

// Upper limit of the outflow current per kW of contract power [mA/kW], per
// harmonic order 5, 7, 11, 13, 17, 19, 23, 25.
struct TJougenchiRow {
    const char* juden;
    std::array<double, 8> perKw;
};

inline constexpr std::array<TJougenchiRow, 2> jougenchiTable = {{
    {"22kV", {1.8, 1.3, 0.82, 0.69, 0.53, 0.47, 0.39, 0.36}},
    {"66kV", {0.59, 0.42, 0.27, 0.23, 0.17, 0.16, 0.13, 0.13}},
}};

// "6.6kV", "3.3kV" (which sheet 1 treats as 6.6 kV) and any other text.
inline constexpr std::array<double, 8> jougenchiDefault = {3.5, 2.5, 1.6, 1.3, 1.0, 0.9, 0.76, 0.7};

inline const std::array<double, 8>& jougenchiFor(QStringView juden) {
    for (const TJougenchiRow& row : jougenchiTable) {
        if (juden == QLatin1StringView(row.juden)) return row.perKw;
    }
    return jougenchiDefault;
}

// Reduction factors: 0.9 on the total equivalent capacity (⑧'), and γn on the
// outflow current of each order (⑭).
struct TTeigenKeisuu {
    double Po;
    std::array<double, 8> gamma;
};

inline constexpr TTeigenKeisuu teigenKeisuu = {0.9, {0.7, 0.9, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}};

// Limit of the total equivalent capacity [kVA] as the text sheet 1 shows, for
// the receiving voltages it knows; nullptr for any other text (the shown
// limit then stays as it is).
inline const char* gendotiFor(QStringView juden) {
    if (juden == u"3.3kV" || juden == u"6.6kV") return "50";
    if (juden == u"22kV") return "300";
    if (juden == u"66kV") return "2000";
    return nullptr;
}

// Receiving voltage [kV] used for the rated input current: 22 and 66 kV as
// named, 6.6 kV for every other text ("3.3kV" included).
inline double currentVoltageFor(QStringView juden) {
    if (juden == u"22kV") return 22.0;
    if (juden == u"66kV") return 66.0;
    return 6.6;
}
