#include "platform/numbers.h"

#include "platform/errors.h"

#include <locale.h>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// A finite number as decimal digits: value = 0.d1d2d3... x 10^pointPos, so
// pointPos is the count of digits before the decimal point (zero or negative
// for values below 1). `digits` has no leading or trailing zeros; it is empty
// for zero, which keeps its sign in `negative` until a formatter drops it.
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointPos = 0;
};

void dropTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.pointPos = 0;
}

// The value's decimal form with 15 significant digits: every formatter starts
// from it, so the double nearest 0.975 counts as 0.975.
Decimal toDecimal15(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    // "d.dddddddddddddde±xx", correctly rounded and free of the process locale
    char text[32] = {};
    std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific, 14);
    d.digits = text[0];
    d.digits.append(text + 2, 14);
    d.pointPos = std::atoi(std::strchr(text, 'e') + 1) + 1;
    dropTrailingZeros(d);
    return d;
}

// Rounds to `decimals` fraction digits, half away from zero, on the digits
// themselves: a first dropped digit of 5 or more carries into the kept ones.
Decimal roundToDecimals(Decimal d, int decimals) {
    const int keep = d.pointPos + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return d;
    if (keep < 0) {  // below half a unit of the last kept place
        d.digits.clear();
        d.pointPos = 0;
        return d;
    }
    const bool carry = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (carry) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(0, 1, '1');
            ++d.pointPos;
        }
    }
    dropTrailingZeros(d);
    return d;
}

char digitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

// The digits before the point, at least `minDigits` of them (leading zeros).
std::string integerDigits(const Decimal& d, int minDigits) {
    std::string text;
    for (int i = 0; i < d.pointPos; ++i) text += digitAt(d, i);
    if (static_cast<int>(text.size()) < minDigits) text.insert(0, minDigits - text.size(), '0');
    return text;
}

// Exactly `count` digits after the point.
std::string fractionDigits(const Decimal& d, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += digitAt(d, d.pointPos + i);
    return text;
}

std::string withThousands(const std::string& digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// How a fixed-point text is laid out: the integer digits always shown, the
// separators, and the least and most fraction digits (trailing zeros beyond
// the least are left out, and so is a point with no digit after it).
struct FixedLayout {
    int minIntegerDigits = 0;
    bool thousands = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

QString nonFiniteText(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString fixedText(double value, const FixedLayout& layout) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    const Decimal d = roundToDecimals(toDecimal15(value), layout.maxDecimals);
    std::string integer = integerDigits(d, layout.minIntegerDigits);
    if (layout.thousands) integer = withThousands(integer);
    std::string fraction = fractionDigits(d, layout.maxDecimals);
    while (static_cast<int>(fraction.size()) > layout.minDecimals && fraction.back() == '0') fraction.pop_back();

    std::string text;
    if (d.negative && !d.digits.empty())  // a value rounded to zero has no sign
        text += '-';
    text += integer;
    if (!fraction.empty()) text += '.' + fraction;
    return QString::fromLatin1(text);
}

FixedLayout parseMask(const QString& mask) {
    FixedLayout layout;
    bool inFraction = false;
    int integerPlaces = 0;
    int firstZero = -1;  // integer place of the leftmost '0'
    for (const QChar c : mask) {
        switch (c.unicode()) {
            case '.':
                if (inFraction) throw std::invalid_argument("number mask with two decimal points");
                inFraction = true;
                break;
            case ',':
                if (!inFraction) layout.thousands = true;
                break;
            case '0':
                if (inFraction) {
                    layout.minDecimals = ++layout.maxDecimals;
                } else {
                    if (firstZero < 0) firstZero = integerPlaces;
                    ++integerPlaces;
                }
                break;
            case '#':
                if (inFraction)
                    ++layout.maxDecimals;
                else
                    ++integerPlaces;
                break;
            default:
                throw std::invalid_argument("number mask with a character other than # 0 , .");
        }
    }
    layout.minIntegerDigits = firstZero < 0 ? 0 : integerPlaces - firstZero;
    return layout;
}

QString rightAligned(const QString& text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

// The text without the spaces around it (only ' ' counts as a blank).
QStringView trimmedOfSpaces(const QString& text) {
    QStringView view(text);
    while (!view.isEmpty() && view.front() == u' ') view = view.mid(1);
    while (!view.isEmpty() && view.back() == u' ') view.chop(1);
    return view;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Counts the ASCII digits from `pos` on and moves `pos` past them.
int skipDigits(QStringView text, qsizetype& pos) {
    const qsizetype start = pos;
    while (pos < text.size() && isAsciiDigit(text[pos])) ++pos;
    return static_cast<int>(pos - start);
}

bool skipSign(QStringView text, qsizetype& pos) {
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        ++pos;
        return true;
    }
    return false;
}

// [sign] digits [. digits] [(E|e) [sign] digits], with at least one mantissa digit.
bool isFloatText(QStringView text) {
    qsizetype pos = 0;
    skipSign(text, pos);
    int mantissaDigits = skipDigits(text, pos);
    if (pos < text.size() && text[pos] == u'.') {
        ++pos;
        mantissaDigits += skipDigits(text, pos);
    }
    if (mantissaDigits == 0) return false;
    if (pos < text.size() && (text[pos] == u'E' || text[pos] == u'e')) {
        ++pos;
        skipSign(text, pos);
        if (skipDigits(text, pos) == 0) return false;
    }
    return pos == text.size();
}

bool isIntText(QStringView text) {
    qsizetype pos = 0;
    skipSign(text, pos);
    return skipDigits(text, pos) > 0 && pos == text.size();
}

}  // namespace

double toFloat(const QString& text) {
    const QStringView number = trimmedOfSpaces(text);
    if (isFloatText(number)) {
        // strtod in the "C" locale rounds the decimal correctly, whatever the
        // process locale says about the decimal point.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
        const std::string ascii = number.toLatin1().toStdString();
        const double value = strtod_l(ascii.c_str(), nullptr, cLocale);
        if (std::isfinite(value))  // an underflow gives zero or a subnormal, which is fine
            return value;
    }
    throw ConversionError(QLatin1Char('\'') + text + QStringLiteral("' は浮動小数点数ではありません"));
}

int toInt(const QString& text) {
    const QStringView number = trimmedOfSpaces(text);
    if (isIntText(number)) {
        std::string ascii = number.toLatin1().toStdString();
        if (ascii.front() == '+')  // from_chars takes only a minus sign
            ascii.erase(0, 1);
        int value = 0;
        const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        if (error == std::errc{} && end == ascii.data() + ascii.size()) return value;
    }
    throw ConversionError(QLatin1Char('\'') + text + QStringLiteral("' は整数ではありません"));
}

QString formatFloat(const QString& mask, double value) {
    const FixedLayout layout = parseMask(mask);
    if (std::isfinite(value) && std::fabs(value) >= 1e18) return floatToStr(value);
    return fixedText(value, layout);
}

QString formatN(double value, int width, int decimals) {
    return rightAligned(fixedText(value, {1, true, decimals, decimals}), width);
}

QString formatF(double value, int width, int decimals) {
    return rightAligned(fixedText(value, {1, false, decimals, decimals}), width);
}

QString floatToStr(double value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    const Decimal d = toDecimal15(value);
    if (d.digits.empty()) return QStringLiteral("0");

    std::string text = d.negative ? "-" : "";
    const int exponent = d.pointPos - 1;  // of the first significant digit
    if (exponent >= -4 && exponent <= 14) {
        const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.pointPos);
        text += integerDigits(d, 1);
        if (decimals > 0) text += '.' + fractionDigits(d, decimals);
    } else {
        text += d.digits[0];
        if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
        text += 'E' + std::to_string(exponent);
    }
    return QString::fromLatin1(text);
}

int roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
    if (rounded <= INT_MIN) return INT_MIN;
    if (rounded >= INT_MAX) return INT_MAX;
    return static_cast<int>(rounded);
}

QString removeThousands(const QString& text) { return QString(text).remove(QLatin1Char(',')); }

}  // namespace platform
