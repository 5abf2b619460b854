// A four-place fixed-point number, the platform's currency type. Scale factors
// such as 1.41 or 0.23 are exact here, so a product that lands exactly half-way
// (5750 × 1.41 = 8107.5) is a true tie and rounds to the even neighbour, where
// a binary double would fall just below it.
#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class Decimal {
public:
    // Units per whole number: the value is held in ten-thousandths.
    static constexpr std::int64_t kScale = 10000;

    constexpr Decimal() = default;
    // A whole number (implicit, so that 7 * fs reads as it does on paper).
    constexpr Decimal(int whole) : units_(std::int64_t{whole} * kScale) {}
    // A decimal text such as "1.41", "-0.5" or "150": an optional sign, digits
    // and at most four decimals. Anything else throws std::invalid_argument
    // (in a constant expression: a compile error).
    constexpr explicit Decimal(std::string_view text) : units_(parse(text)) {}
    // A binary double would bring its representation error in: build from text.
    Decimal(double) = delete;

    // The value in ten-thousandths, and back.
    constexpr std::int64_t units() const { return units_; }
    static constexpr Decimal fromUnits(std::int64_t units) {
        Decimal d;
        d.units_ = units;
        return d;
    }

    // Round: the nearest whole number, a value exactly half-way to the even one.
    constexpr int round() const { return static_cast<int>(divideHalfEven(units_, kScale)); }
    double toDouble() const { return static_cast<double>(units_) / kScale; }
    // The shortest text of the value: "1.41", "8108", "-0.0005".
    std::string toString() const;

    friend constexpr Decimal operator+(Decimal a, Decimal b) { return fromUnits(a.units_ + b.units_); }
    friend constexpr Decimal operator-(Decimal a, Decimal b) { return fromUnits(a.units_ - b.units_); }
    friend constexpr Decimal operator-(Decimal a) { return fromUnits(-a.units_); }
    // The product rounded to four places, half-way to even.
    friend constexpr Decimal operator*(Decimal a, Decimal b) {
        return fromUnits(divideHalfEven(static_cast<__int128>(a.units_) * b.units_, kScale));
    }
    // The quotient by a whole number rounded to four places, half-way to even;
    // a zero divisor throws std::domain_error.
    friend constexpr Decimal operator/(Decimal a, int divisor) {
        if (divisor == 0) throw std::domain_error("Decimal division by zero");
        const std::int64_t d = divisor < 0 ? -std::int64_t{divisor} : divisor;
        const std::int64_t n = divisor < 0 ? -a.units_ : a.units_;
        return fromUnits(divideHalfEven(n, d));
    }
    constexpr Decimal& operator+=(Decimal b) { return *this = *this + b; }
    constexpr Decimal& operator-=(Decimal b) { return *this = *this - b; }
    constexpr Decimal& operator*=(Decimal b) { return *this = *this * b; }
    constexpr Decimal& operator/=(int divisor) { return *this = *this / divisor; }

    friend constexpr bool operator==(Decimal a, Decimal b) = default;
    friend constexpr auto operator<=>(Decimal a, Decimal b) = default;

    friend std::ostream& operator<<(std::ostream& out, Decimal d) { return out << d.toString(); }

private:
    // n / d for a positive d, rounded to the nearest whole number, exact halves to even.
    static constexpr std::int64_t divideHalfEven(__int128 n, std::int64_t d) {
        __int128 q = n / d;
        __int128 r = n % d;
        if (r < 0) r = -r;
        const __int128 twice = 2 * r;
        if (twice > d || (twice == d && q % 2 != 0)) q += n < 0 ? -1 : 1;
        return static_cast<std::int64_t>(q);
    }

    static constexpr std::int64_t parse(std::string_view text) {
        std::size_t i = 0;
        bool negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
        std::int64_t whole = 0;
        int wholeDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++wholeDigits) {
            whole = whole * 10 + (text[i] - '0');
            if (whole > 900'000'000'000'000) throw std::invalid_argument("Decimal text out of range");
        }
        std::int64_t fraction = 0;
        int fractionDigits = 0;
        if (i < text.size() && text[i] == '.') {
            for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++fractionDigits) {
                if (fractionDigits == 4) throw std::invalid_argument("Decimal text with more than four decimals");
                fraction = fraction * 10 + (text[i] - '0');
            }
        }
        if (i != text.size() || wholeDigits + fractionDigits == 0) {
            throw std::invalid_argument("not a decimal text");
        }
        for (int k = fractionDigits; k < 4; ++k) fraction *= 10;
        const std::int64_t units = whole * kScale + fraction;
        return negative ? -units : units;
    }

    std::int64_t units_ = 0;
};

inline std::string Decimal::toString() const {
    const std::int64_t magnitude = units_ < 0 ? -units_ : units_;
    std::string text = (units_ < 0 ? "-" : "") + std::to_string(magnitude / kScale);
    std::int64_t fraction = magnitude % kScale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction + kScale).substr(1);  // four digits, leading zeros kept
        while (digits.back() == '0') digits.pop_back();
        text += '.' + digits;
    }
    return text;
}

}  // namespace platform
