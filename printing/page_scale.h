// The scale of a print job: how page units (1/600 inch on an A4 landscape
// sheet) become printer dots, and how font sizes and pen widths grow on A3.
// An A4 job holds its dot scales as binary doubles; an A3 job holds them, and
// the size factor, as four-place decimals, and each kind rounds as it is held.
#pragma once

#include "platform/decimal.h"
#include "platform/printer.h"

#include <QString>

#include <variant>

namespace printing {

// One scale of the job: unset, a binary double, or a four-place decimal.
class JobScale {
public:
    JobScale() = default;
    explicit JobScale(double value) : value_(value) {}
    explicit JobScale(platform::Decimal value) : value_(value) {}

    bool isSet() const { return !std::holds_alternative<std::monostate>(value_); }
    bool isDecimal() const { return std::holds_alternative<platform::Decimal>(value_); }
    // The value as a double (0 when unset).
    double toDouble() const;

    // A position in page units as a device dot: Round(x × scale), a half to the
    // even neighbour; on a decimal scale the product is first rounded to four places.
    int map(int pageUnits) const;
    // The same for a position that is itself an exact decimal (1.15 × 1450 = 1667.5).
    int map(platform::Decimal pageUnits) const;

    // The scale divided by two in place, as real division in its own kind.
    JobScale halved() const;

    friend bool operator==(const JobScale&, const JobScale&) = default;

private:
    std::variant<std::monostate, double, platform::Decimal> value_;
};

// The scale fields of one job.
struct PageScale {
    int XDPI = 0;
    int YDPI = 0;
    JobScale xs;
    JobScale ys;
    platform::Decimal fs;  // 1 on A4, 1.41 on A3
    QString p_size;        // "A4" or "A3"
    double fs1 = 0;        // font factor of the detailed right-hand pages
};

// The job's scales from the printer's resolution and paper code, with the
// paper code replaced where A5 prints as A4 and A2 as A3. A paper that is none
// of A2 to A5 keeps its size and is scaled as A4.
PageScale scaleForJob(int xdpi, int ydpi, int& paperCode);

// A font size in points or a pen width in dots: Round(n × fs), a half to even.
int scaledSize(const platform::Decimal& fs, int n);
// The same with a further constant factor behind fs: Round(n × fs × factor),
// each product rounded to four places first.
int scaledSize(const platform::Decimal& fs, int n, const platform::Decimal& factor);

}  // namespace printing
