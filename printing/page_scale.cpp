/*
 * Each job scale is held as unset, a binary double or a decimal, and it maps page units to dots
 * with the arithmetic of the kind it holds. scaleForJob first fills in an A4 set, with dpi / 600
 * as doubles and a size factor of 1. For A3 or A2 paper it then replaces that set with decimal
 * scales times 1.41 and a size factor of 1.41, and it rewrites the caller's paper code. For
 * example, 600 dpi on A3 gives 600 × 1.41 / 600 = 1.41.
 */
#include "printing/page_scale.h"

#include <cmath>

namespace printing {

using platform::Decimal;

double JobScale::toDouble() const {
    if (const double* d = std::get_if<double>(&value_)) return *d;
    if (const Decimal* d = std::get_if<Decimal>(&value_)) return d->toDouble();
    return 0.0;
}

int JobScale::map(int pageUnits) const {
    // A decimal scale keeps the product exact until round(), so the double path's binary error
    // never reaches it.
    if (const Decimal* d = std::get_if<Decimal>(&value_)) return (Decimal(pageUnits) * *d).round();
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(pageUnits) * toDouble()));
}

int JobScale::map(Decimal pageUnits) const {
    if (const Decimal* d = std::get_if<Decimal>(&value_)) return (pageUnits * *d).round();
    return static_cast<int>(std::nearbyint(pageUnits.toDouble() * toDouble()));
}

JobScale JobScale::halved() const {
    if (const Decimal* d = std::get_if<Decimal>(&value_)) return JobScale(*d / 2);
    if (const double* d = std::get_if<double>(&value_)) return JobScale(*d / 2);
    // An unset scale halves to an unset scale.
    return {};
}

PageScale scaleForJob(int xdpi, int ydpi, int& paperCode) {
    PageScale s;
    s.XDPI = xdpi;
    s.YDPI = ydpi;
    s.xs = JobScale(static_cast<double>(xdpi) / 600);
    s.ys = JobScale(static_cast<double>(ydpi) / 600);
    s.p_size = QStringLiteral("A4");
    s.fs = Decimal(1);
    // A5 is remapped before the A3 test, so it ends as A4 and keeps the A4 scales set above.
    if (paperCode == platform::PaperA5) paperCode = platform::PaperA4;
    if (paperCode == platform::PaperA3 || paperCode == platform::PaperA2) {
        // dpi / 600 × 1.41, held to four places.
        static constexpr Decimal kA3(std::string_view("1.41"));
        s.xs = JobScale(Decimal(xdpi) * kA3 / 600);
        s.ys = JobScale(Decimal(ydpi) * kA3 / 600);
        s.fs = kA3;
        s.p_size = QStringLiteral("A3");
        paperCode = platform::PaperA3;
    }
    return s;
}

int scaledSize(const Decimal& fs, int n) { return (Decimal(n) * fs).round(); }

int scaledSize(const Decimal& fs, int n, const Decimal& factor) { return (Decimal(n) * fs * factor).round(); }

}  // namespace printing
