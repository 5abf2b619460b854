// Number texts: reading the numbers users type and writing every figure the
// program shows, prints or exports. All formatting rounds the same way: the
// value is taken as its 15-significant-digit decimal, and that decimal is
// rounded half away from zero. Nothing here depends on the system locale.
#pragma once

#include <QString>

namespace platform {

// Reads a decimal floating-point text: optional spaces around it, an optional
// sign, digits with an optional point ("5.", ".5") and an optional exponent.
// Throws ConversionError ("'%s' は浮動小数点数ではありません") for any other text
// and for a value too large for a double.
double toFloat(const QString& text);

// Reads a whole number: optional spaces around it, an optional sign and decimal
// digits. Throws ConversionError ("'%s' は整数ではありません") for any other text
// and for a value outside the range of int.
int toInt(const QString& text);

// Formats with a mask of '#', '0', ',' and '.' ("#,##0.00", "##0.###", "###.0"):
// '0' always prints a digit, '#' only a significant one, ',' in the integer
// part asks for thousands separators, and the fraction is rounded to the
// mask's number of decimals. Infinities and NaN give "INF", "-INF", "NAN";
// values of 1e18 and more are written in the general form of floatToStr.
QString formatFloat(const QString& mask, double value);

// The "%<width>.<decimals>n" form: thousands separators, exactly `decimals`
// decimals, right-aligned to `width` with spaces (longer texts are not cut).
QString formatN(double value, int width, int decimals);

// The "%<width>.<decimals>f" form: like formatN without thousands separators.
QString formatF(double value, int width, int decimals);

// The general form: at most 15 significant digits without trailing zeros; an
// exponent form ("1E15", "1.5E-7") only below 0.0001 and from 1e15 on.
QString floatToStr(double value);

// Rounds to the nearest whole number, exact halves to the even one (2.5 -> 2,
// 3.5 -> 4). NaN gives 0; values beyond the range of int give its limits.
int roundHalfEven(double value);

// Removes every thousands separator (",") from a number text written by the
// program, so that it can be read back with toFloat.
QString removeThousands(const QString& text);

}  // namespace platform
