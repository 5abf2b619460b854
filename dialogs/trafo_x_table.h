// Reference values of the percent reactance %X of transformers on their own
// capacity, by kind and rated capacity, at 50 Hz and 60 Hz. The texts are
// shown and handed back exactly as they stand (trailing zeros kept).
#pragma once

#include <array>
#include <cstddef>
#include <span>

struct TrafoXRow {
    const char* kva;   // rated capacity [kVA]
    const char* hz50;  // %X at 50 Hz
    const char* hz60;  // %X at 60 Hz
};

struct TrafoXKind {
    const char16_t* name;  // caption of the kind's radio button
    std::span<const TrafoXRow> rows;
};

namespace trafo_x_detail {

// clang-format off
constexpr TrafoXRow oilThreePhase210[] = {
    {"20", "0.84", "0.93"},   {"30", "1.23", "1.37"},   {"50", "1.53", "1.70"},  {"75", "1.69", "1.93"},
    {"100", "1.94", "2.21"},  {"150", "2.15", "2.27"},  {"200", "2.35", "2.77"}, {"300", "2.80", "3.11"},
    {"500", "3.18", "3.82"},  {"750", "3.24", "4.03"},  {"1000", "3.62", "4.55"}, {"1500", "4.61", "4.89"},
    {"2000", "4.89", "5.69"},
};
constexpr TrafoXRow oilSinglePhase210[] = {
    {"10", "0.91", "1.02"},  {"20", "1.17", "1.34"},  {"30", "1.45", "1.62"},  {"50", "1.22", "1.46"},
    {"75", "1.35", "1.54"},  {"100", "1.97", "2.25"}, {"150", "2.14", "2.50"}, {"200", "2.55", "2.99"},
    {"300", "2.74", "3.28"}, {"500", "2.99", "3.47"},
};
constexpr TrafoXRow oilThreePhase400[] = {
    {"1500", "4.16", "4.61"}, {"2000", "4.54", "5.03"},
};
constexpr TrafoXRow mouldThreePhase210[] = {
    {"20", "1.20", "1.32"},   {"30", "1.75", "2.02"},   {"50", "2.85", "3.26"},   {"75", "3.30", "3.71"},
    {"100", "2.70", "3.08"},  {"150", "2.60", "2.96"},  {"200", "2.82", "3.16"},  {"300", "4.05", "4.49"},
    {"500", "4.10", "4.71"},  {"750", "4.93", "5.74"},  {"1000", "4.89", "5.80"}, {"1500", "5.40", "6.20"},
    {"2000", "5.50", "5.90"},
};
constexpr TrafoXRow mouldSinglePhase210[] = {
    {"10", "1.24", "1.48"},  {"20", "2.17", "2.41"},  {"30", "2.50", "3.00"},  {"50", "2.57", "2.92"},
    {"75", "2.30", "2.55"},  {"100", "2.56", "3.02"}, {"150", "3.07", "2.40"}, {"200", "3.83", "4.38"},
    {"300", "3.91", "4.52"}, {"500", "5.02", "5.73"},
};
constexpr TrafoXRow mouldThreePhase400[] = {
    {"1500", "4.16", "5.17"}, {"2000", "4.97", "5.57"},
};
constexpr TrafoXRow oilThreePhase66kV[] = {
    {"1000", "5.0", "5.0"},   {"3000", "7.0", "7.0"},   {"5000", "7.5", "7.5"},   {"7500", "7.5", "7.5"},
    {"10000", "7.5", "7.5"},  {"12500", "7.5", "7.5"},  {"15000", "8.5", "8.5"},  {"20000", "8.5", "8.5"},
    {"25000", "8.5", "8.5"},  {"30000", "8.5", "8.5"},  {"40000", "10.0", "10.0"},
};
constexpr TrafoXRow oilThreePhase22kV[] = {
    {"1000", "5.0", "5.0"},   {"3000", "5.0", "5.0"},   {"5000", "6.5", "6.5"},   {"7500", "6.5", "6.5"},
    {"10000", "6.5", "6.5"},  {"12500", "7.5", "7.5"},  {"15000", "7.5", "7.5"},  {"20000", "7.5", "7.5"},
    {"25000", "7.5", "7.5"},  {"30000", "9.0", "9.0"},  {"40000", "9.0", "9.0"},
};
constexpr TrafoXRow mouldThreePhase22kV[] = {
    {"1000", "5.0", "5.0"},   {"3000", "7.5", "7.5"},   {"5000", "8.0", "8.0"},   {"7500", "9.0", "9.0"},
    {"10000", "9.0", "9.0"},  {"12500", "12.0", "12.0"},
};
// clang-format on

}  // namespace trafo_x_detail

// The nine kinds in the order of their radio buttons (RadioButton1 .. RadioButton9).
inline constexpr std::array<TrafoXKind, 9> trafoXTable = {{
    {u"油入三相変圧器(6.6kV/210V)", trafo_x_detail::oilThreePhase210},
    {u"油入単相変圧器(6.6kV/210V)", trafo_x_detail::oilSinglePhase210},
    {u"油入三相変圧器(6.6kV/400V級)", trafo_x_detail::oilThreePhase400},
    {u"モールド三相変圧器(6.6kV/210V)", trafo_x_detail::mouldThreePhase210},
    {u"モールド単相変圧器(6.6kV/210V)", trafo_x_detail::mouldSinglePhase210},
    {u"モールド三相変圧器(6.6kV/400V級)", trafo_x_detail::mouldThreePhase400},
    {u"油入三相変圧器(66kV/77kV)", trafo_x_detail::oilThreePhase66kV},
    {u"油入三相変圧器(22kV/33kV)", trafo_x_detail::oilThreePhase22kV},
    {u"モールド三相変圧器(22kV/33kV)", trafo_x_detail::mouldThreePhase22kV},
}};
