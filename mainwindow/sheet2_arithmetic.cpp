#include "mainwindow/sheet2_arithmetic.h"

#include "mainwindow/rounding.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "printing/sheet2_cells.h"

#include <algorithm>
#include <cmath>

namespace sheet2 {

namespace {

using rounding::sisyagonyu;

QString format(const char* mask, double value) { return platform::formatFloat(QLatin1String(mask), value); }

// ---- Pattern A ----

// A value that the pass cannot go on with: infinite or undefined, or a
// current that sheet 1 could not compute.
struct NotComputable {};

double finite(double value) {
    if (!std::isfinite(value)) throw NotComputable();
    return value;
}

// The outflow current of an order from sheet 1, without separators.
QString computedCurrent(const QString& text) {
    const QString number = platform::removeThousands(text);
    if (notComputed(number)) throw NotComputable();
    return number;
}

// The content rate of the supply system for the order of the pass, and the
// default that an empty setting takes.
struct ContentRate {
    int setting;  // index into ContentRates
    const char* fallback;
};
constexpr ContentRate kHighVoltageRates[2] = {{0, "2.0"}, {1, "1.0"}};
constexpr ContentRate kExtraHighVoltageRates[2] = {{2, "1.0"}, {3, "0.5"}};

double contentRate(const QString& vs, int n, ContentRates& rates) {
    // 3.3 kV is a high-voltage system as 6.6 kV is.
    const bool highVoltage = vs == u"6.6" || vs == u"3.3";
    const ContentRate& rate = (highVoltage ? kHighVoltageRates : kExtraHighVoltageRates)[n == 5 ? 0 : 1];
    QString& setting = rates[rate.setting];
    if (setting.isEmpty() || setting == u" ") setting = QLatin1String(rate.fallback);
    return platform::toFloat(setting);
}

// The impedance of a capacitor branch with its series reactor at order n [Ω].
double branchImpedance(double l, double vc, double qc, int n) { return 1000 * vc * vc / qc * (l / 100 * n - 1.0 / n); }

// The pass itself; throws NotComputable or platform::ConversionError where it stops.
QString calculatePass(int n, const PatternAPassInputs& in, detail::PatternATexts& w, ContentRates& rates) {
    using sheets::Configuration;
    const double sqrt3 = std::sqrt(3.0);
    double l1 = 0, vc1 = 0, qc1 = 0, l2 = 0, vc2 = 0, qc2 = 0, zlc = 0;
    w.st_n = QString::number(n);

    const double v = readBlankAsZero(w.st_vs);
    if (v == 0) throw NotComputable();  // no receiving voltage
    const double is = readBlankAsZero(w.st_Is);
    const double zs = finite(v / (sqrt3 * is) * n);
    w.st_Zs = format("##0.###", zs);

    // The data of a branch take part only while its inputs are shown.
    if (in.reactor1) l1 = readBlankAsZero(w.st_pctL1);
    if (in.capacitor1) {
        vc1 = readBlankAsZero(w.st_Vc1);
        qc1 = readBlankAsZero(w.st_Qc1);
        if (qc1 == 0) w.st_Qc1 = QStringLiteral("0");
    }
    if (in.reactor2) l2 = readBlankAsZero(w.st_pctL2);
    if (in.capacitor2) {
        vc2 = readBlankAsZero(w.st_Vc2);
        qc2 = readBlankAsZero(w.st_Qc2);
        if (qc2 == 0) w.st_Qc2 = QStringLiteral("0");
    }

    const double c = contentRate(w.st_vs, n, rates);

    const bool percent = in.configuration == Configuration::LvL1C1;
    if (in.configuration == Configuration::HvL1C1 || percent) {
        const double z1 = finite(branchImpedance(l1, vc1, qc1, n));
        zlc = z1;
        w.st_ZLC51 = format("##0.##", z1);
        w.st_ZLC52.clear();
    } else if (in.configuration == Configuration::HvL2C2 || in.configuration == Configuration::HvL1C2) {
        const double z1 = finite(branchImpedance(l1, vc1, qc1, n));
        // Capacitor No.2 of the L1-C2 configuration has no reactor.
        const double z2 = finite(in.configuration == Configuration::HvL2C2 ? branchImpedance(l2, vc2, qc2, n)
                                                                           : -1000 * vc2 * vc2 / qc2 * (1.0 / n));
        zlc = finite(z1 * z2 / (z1 + z2));
        w.st_ZLC51 = format("##0.##", z1);
        w.st_ZLC52 = format("##0.##", z2);
    }

    if (percent) {
        // Each step goes on with the unrounded values before it.
        const double pZs = finite(1000 / (sqrt3 * v * is) * n);
        w.st_pctZs5 = format("##0.0", pZs);
        const double pt = readBlankAsZero(w.st_PT);
        const double xt = readBlankAsZero(w.st_pctX);
        const double pZT = finite(xt * 10 * 1000 / pt * n);  // on the 10,000 kVA base at order n
        w.st_pctZT5 = format("##0.0", pZT);
        const double pZST = finite(pZs + pZT);
        w.st_pctZST5 = format("##0.0", pZST);
        const double reactor = 100 / (100 - l1);
        const double pZLC = finite(1000 * 1000 / qc1 * (reactor * reactor) * (l1 / 100 * n - 1.0 / n));
        w.st_pctZLC5 = format("##0.0", pZLC);
        const double pAlpha = finite(pZLC / (pZST + pZLC));
        w.st_pctα = format("##0.##0", pAlpha);

        const QString inText = computedCurrent(in.lowVoltageIn);
        w.st_In = inText;
        const int current = platform::roundHalfEven(platform::toFloat(inText));
        double pI5 = finite(current * pAlpha);
        w.st_pctI5 = sisyagonyu(pI5, QStringLiteral("##0"));
        const double pZTLC = finite(pZT + pZLC);
        w.st_pctZTLC5 = format("##0", pZTLC);
        double pII5 = finite(1000 * 10 * c / (sqrt3 * v * pZTLC) * 1000);
        w.st_pctII5 = sisyagonyu(pII5, QStringLiteral("##0"));
        double pIII5 = finite(pI5 - pII5);
        w.st_pctIII5 = sisyagonyu(pIII5, QStringLiteral("##0.0"));
    }

    // The ohm texts, in every configuration.
    w.st_ZLC = format("##0.##", zlc);
    const double alphaValue = finite(zlc / (zs + zlc));
    w.st_α = format("##0.###", alphaValue);
    const double alpha = platform::toFloat(w.st_α);  // the shunt ratio goes on as shown

    const QString inText = computedCurrent(in.sono1In);
    w.st_In = inText;
    const int current = platform::roundHalfEven(platform::toFloat(inText));
    const int i5 = platform::roundHalfEven(finite(current * alpha));
    w.st_I5 = format("###0", i5);
    const double v5 = finite(v * 1000 * c / 100);
    w.st_V5 = format("##0.###", v5);
    w.st_pctV5 = format("##0.0##", c);
    const double ii5 = finite(v5 / (sqrt3 * zlc) * 1000);
    w.st_II5 = format("###0", ii5);
    const double iii5 = finite(platform::toFloat(w.st_I5) - platform::toFloat(w.st_II5));
    w.st_III5 = format("###.0", iii5);

    return percent ? w.st_pctIII5 : w.st_III5;
}

// ---- 12-pulse ----

// Rated input current per kVA at the receiving voltage [mA/kVA].
double kaFor(const QString& juden) {
    if (juden == u"22kV") return 26.2;
    if (juden == u"66kV") return 8.75;
    return 87.5;
}

// Harmonic outflow of a converter per mA of rated current: the 12-pulse part
// and the 6-pulse part, for the 5th and the 7th order.
constexpr double kRate12Order5 = 0.02;
constexpr double kRate6Order5 = 0.175;
constexpr double kRate12Order7 = 0.015;
constexpr double kRate6Order7 = 0.11;

// Operating rate [%] when no appliance gives one: by the total load.
constexpr double kFallbackLoadBound = 200;  // [kVA]
constexpr double kFallbackKadouAbove = 60;
constexpr double kFallbackKadouUpTo = 55;

const QString currentMask = QStringLiteral("##0.#");

// An operating rate as entered: every space removed; empty and an
// ideographic space read as zero.
double readKadou(QString text) {
    text.remove(QLatin1Char(' '));
    if (text.isEmpty() || text == u"\u3000") return 0.0;
    return platform::toFloat(text);
}

}  // namespace

PatternAPassResult patternAPass(int n, const PatternAPassInputs& inputs, detail::PatternATexts& texts,
                                ContentRates& contentRates) {
    try {
        return {Outcome::computed, calculatePass(n, inputs, texts, contentRates)};
    } catch (const NotComputable&) {
        return {Outcome::notComputable, {}};
    } catch (const platform::ConversionError&) {
        return {Outcome::notANumber, {}};
    }
}

namespace {
bool readsAsZero(const QString& text) { return text.isEmpty() || text == u" "; }
}  // namespace

double patternBInput(const QString& text) { return readsAsZero(text) ? 0.0 : platform::toFloat(text); }

QString patternBInputShown(const QString& text) { return readsAsZero(text) ? QStringLiteral("0") : text; }

bool PatternBReduction::computed() const { return std::isfinite(reduced); }

PatternBReduction reducePatternB(int n, const PatternBValues& v, double in) {
    const double r = (n * v.xlh / 100 - 1.0 / n) * v.pn / v.pch;
    const double ratio = r / (n * v.za / 100 + r);
    return {ratio, ratio * in};
}

void twelvePulseCurrents(const TwelvePulseInputs& in, twelvepulse::WorkedTexts& w, TwelvePulseCells& cells) {
    const double ka = kaFor(in.juden);
    w.st_ka = format("##0.#", ka);

    const double s1 = platform::toFloat(w.st_FVA1);
    const double s2 = platform::toFloat(w.st_FVA2);

    // The operating rate: the largest one entered for an appliance.
    double kadou = 0;
    for (const QString& text : in.kadou) kadou = std::max(kadou, readKadou(text));
    if (kadou <= 0) kadou = s1 + s2 > kFallbackLoadBound ? kFallbackKadouAbove : kFallbackKadouUpTo;
    const double kd = kadou / 100;
    w.st_kd = format("##0.##", kd);

    // The load both transformers share evenly works as one 12-pulse
    // converter; the rest of the larger load as a 6-pulse one.
    const double f = std::min(s1, s2);
    w.st_FVA = format("##0", f);
    const double f12 = 2 * f;
    w.st_FVA12 = format("##0", f12);
    double f6 = 0;
    if (s2 > s1) {
        f6 = s2 - s1;
        w.st_FFVA1 = w.st_FVA2;
        w.st_FFVA2 = w.st_FVA1;
    } else {
        f6 = s1 - s2;
        w.st_FFVA1 = w.st_FVA1;
        w.st_FFVA2 = w.st_FVA2;
    }
    w.st_FVA6 = format("##0", f6);

    // Each part current goes through the rounding step; the totals add the
    // parts as that step left them.
    double i5Twelve = f12 * ka * kd * kRate12Order5;
    w.st_I5mA_12 = sisyagonyu(i5Twelve, currentMask);
    double i5Six = f6 * ka * kd * kRate6Order5;
    w.st_I5mA_6 = sisyagonyu(i5Six, currentMask);
    w.st_I5mA612 = platform::formatFloat(currentMask, i5Twelve + i5Six);
    cells.teigengo5 = w.st_I5mA612;

    double i7Twelve = f12 * ka * kd * kRate12Order7;
    w.st_I7mA_12 = sisyagonyu(i7Twelve, currentMask);
    double i7Six = f6 * ka * kd * kRate6Order7;
    w.st_I7mA_6 = sisyagonyu(i7Six, currentMask);
    w.st_I7mA612 = platform::formatFloat(currentMask, i7Twelve + i7Six);
    cells.teigengo7 = w.st_I7mA612;

    // A current equal to its upper limit calls for measures. A limit that
    // sheet 1 could not compute gives no verdict: judged against zero it
    // would always say "要".
    const auto judged = [](const QString& current, const QString& limitText) {
        if (notComputed(limitText)) return QString();
        const double limit = readResultCell(limitText);
        return verdict(readResultCell(current), limit);
    };
    cells.verdict5 = judged(*cells.teigengo5, in.jougen5);
    cells.verdict7 = judged(*cells.teigengo7, in.jougen7);
}

}  // namespace sheet2
