// Sheet 2, pattern A: the detailed calculation of the reduced outflow
// currents of the 5th and 7th orders, by the ohm method for capacitors on the
// high-voltage side and by the percent method (10 MVA base) for a capacitor
// behind the power transformer, with the worked texts of the 5th order.
#include "mainwindow/BREVALD.h"

#include "app/forms.h"
#include "dialogs/Unit7.h"
#include "printing/sheet2_cells.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/numbers.h"

#include <cmath>
#include <exception>

using namespace sheet2;

namespace {

// A value that the calculation cannot go on with (infinite or undefined, or a
// current that sheet 1 could not compute): the run fails as for a text that
// is not a number.
class NotComputable : public std::exception {
public:
    const char* what() const noexcept override { return "not computable"; }
};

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

QString format(const char* mask, double value) { return platform::formatFloat(QLatin1String(mask), value); }

// The harmonic voltage content of the supply system, per order of the pass,
// and the default that an empty setting takes.
struct ContentRate {
    QLineEdit* TForm7::*edit;
    const char* fallback;
};
constexpr ContentRate kHighVoltageRates[2] = {{&TForm7::Edit1, "2.0"}, {&TForm7::Edit2, "1.0"}};
constexpr ContentRate kExtraHighVoltageRates[2] = {{&TForm7::Edit3, "1.0"}, {&TForm7::Edit4, "0.5"}};

double contentRate(const QString& vs, int n) {
    // 3.3 kV is a high-voltage system as 6.6 kV is.
    const bool highVoltage = vs == u"6.6" || vs == u"3.3";
    const ContentRate& rate = (highVoltage ? kHighVoltageRates : kExtraHighVoltageRates)[n == 5 ? 0 : 1];
    QLineEdit* edit = Form7->*rate.edit;
    if (edit->text().isEmpty() || edit->text() == u" ") edit->setText(QLatin1String(rate.fallback));
    return platform::toFloat(edit->text());
}

// The impedance of a capacitor branch with its series reactor at order n [Ω].
double branchImpedance(double l, double vc, double qc, int n) { return 1000 * vc * vc / qc * (l / 100 * n - 1.0 / n); }

// One pass of the calculation for order n; the worked texts keep the values
// of the last pass, the reduced current goes into the result table.
void calculatePass(TForm1& f, int n) {
    const double sqrt3 = std::sqrt(3.0);
    double l1 = 0, vc1 = 0, qc1 = 0, l2 = 0, vc2 = 0, qc2 = 0, zlc = 0;
    f.st_n = QString::number(n);

    const double v = readBlankAsZero(f.st_vs);
    if (v == 0) throw NotComputable();  // no receiving voltage
    const double is = readBlankAsZero(f.st_Is);
    const double zs = finite(v / (sqrt3 * is) * n);
    f.st_Zs = format("##0.###", zs);

    // The data of a branch take part only while its inputs are shown.
    if (platform::isShown(f.Panel61)) l1 = readBlankAsZero(f.st_pctL1);
    if (platform::isShown(f.Panel63)) {
        vc1 = readBlankAsZero(f.st_Vc1);
        qc1 = readBlankAsZero(f.st_Qc1);
        if (qc1 == 0) f.st_Qc1 = QStringLiteral("0");
    }
    if (platform::isShown(f.Panel93)) l2 = readBlankAsZero(f.st_pctL2);
    if (platform::isShown(f.Panel86)) {
        vc2 = readBlankAsZero(f.st_Vc2);
        qc2 = readBlankAsZero(f.st_Qc2);
        if (qc2 == 0) f.st_Qc2 = QStringLiteral("0");
    }

    const double c = contentRate(f.st_vs, n);

    const bool percent = f.RadioButton4->isChecked();
    if (f.RadioButton1->isChecked() || percent) {
        const double z1 = finite(branchImpedance(l1, vc1, qc1, n));
        zlc = z1;
        f.st_ZLC51 = format("##0.##", z1);
        f.st_ZLC52.clear();
    } else if (f.RadioButton2->isChecked() || f.RadioButton3->isChecked()) {
        const double z1 = finite(branchImpedance(l1, vc1, qc1, n));
        // Capacitor No.2 of the L1-C2 configuration has no reactor.
        const double z2 = finite(f.RadioButton2->isChecked() ? branchImpedance(l2, vc2, qc2, n)
                                                             : -1000 * vc2 * vc2 / qc2 * (1.0 / n));
        zlc = finite(z1 * z2 / (z1 + z2));
        f.st_ZLC51 = format("##0.##", z1);
        f.st_ZLC52 = format("##0.##", z2);
    }

    if (percent) {
        // Each step goes on with the unrounded values before it.
        const double pZs = finite(1000 / (sqrt3 * v * is) * n);
        f.st_pctZs5 = format("##0.0", pZs);
        const double pt = readBlankAsZero(f.st_PT);
        const double xt = readBlankAsZero(f.st_pctX);
        const double pZT = finite(xt * 10 * 1000 / pt * n);  // on the 10,000 kVA base at order n
        f.st_pctZT5 = format("##0.0", pZT);
        const double pZST = finite(pZs + pZT);
        f.st_pctZST5 = format("##0.0", pZST);
        const double reactor = 100 / (100 - l1);
        const double pZLC = finite(1000 * 1000 / qc1 * (reactor * reactor) * (l1 / 100 * n - 1.0 / n));
        f.st_pctZLC5 = format("##0.0", pZLC);
        const double pAlpha = finite(pZLC / (pZST + pZLC));
        f.st_pctα = format("##0.##0", pAlpha);

        const QString inText = computedCurrent(n == 5 ? f.st2_II5 : f.st2_II7);
        f.st_In = inText;
        const int in = platform::roundHalfEven(platform::toFloat(inText));
        double pI5 = finite(in * pAlpha);
        f.st_pctI5 = TForm1::sisyagonyu(pI5, QStringLiteral("##0"));
        const double pZTLC = finite(pZT + pZLC);
        f.st_pctZTLC5 = format("##0", pZTLC);
        double pII5 = finite(1000 * 10 * c / (sqrt3 * v * pZTLC) * 1000);
        f.st_pctII5 = TForm1::sisyagonyu(pII5, QStringLiteral("##0"));
        double pIII5 = finite(pI5 - pII5);
        f.st_pctIII5 = TForm1::sisyagonyu(pIII5, QStringLiteral("##0.0"));
    }

    // The ohm texts, in every configuration.
    f.st_ZLC = format("##0.##", zlc);
    const double alphaValue = finite(zlc / (zs + zlc));
    f.st_α = format("##0.###", alphaValue);
    const double alpha = platform::toFloat(f.st_α);  // the shunt ratio goes on as shown

    const int col = colFirstOrder + (n == 5 ? 0 : 1);
    const QString inText = computedCurrent(f.StringGrid4->cell(col, rowSono1In));
    f.st_In = inText;
    const int in = platform::roundHalfEven(platform::toFloat(inText));
    const int i5 = platform::roundHalfEven(finite(in * alpha));
    f.st_I5 = format("###0", i5);
    const double v5 = finite(v * 1000 * c / 100);
    f.st_V5 = format("##0.###", v5);
    f.st_pctV5 = format("##0.0##", c);
    const double ii5 = finite(v5 / (sqrt3 * zlc) * 1000);
    f.st_II5 = format("###0", ii5);
    const double iii5 = finite(platform::toFloat(f.st_I5) - platform::toFloat(f.st_II5));
    f.st_III5 = format("###.0", iii5);

    f.StringGrid4->setCell(col, rowTeigengoIn, percent ? f.st_pctIII5 : f.st_III5);
}

}  // namespace

void TForm1::buildPatternA() {
    Panel98 = new Panel(Panel45);
    Panel98->setObjectName(QStringLiteral("Panel98"));
    Panel98->setGeometry(0, 0, 120, 60);
    Panel98->hide();
    Button21 = stepButton("Button21", QStringLiteral("必要数値の情報収集"), [this] { Button21Click(); });
    Button21->setParent(Panel98);
    Button22 = stepButton("Button22", QStringLiteral("必要情報での計算"), [this] { Button22Click(); });
    Button22->setParent(Panel98);
    Button29 = stepButton("Button29", QStringLiteral("Image16の描画"), [this] { Button29Click(); });
    Button29->setParent(Panel82);
}

void TForm1::Button21Click() {
    // Any other receiving voltage leaves the voltage of the last run.
    if (const char* vs = receivingVoltage(ComboBox1->currentText())) st_vs = QLatin1String(vs);

    st_Is = Edit10->text();
    st_pctL1 = Edit12->text();
    st_pctL2 = Edit18->text();
    st_Qc1 = Edit13->text();
    st_Vc1 = Edit15->text();
    st_Qc2 = Edit16->text();
    st_Vc2 = Edit17->text();
    st_PT = Edit14->text();
    st_pctX = Edit19->text();
}

void TForm1::Button22Click() {
    patternAComplete = false;
    try {
        calculatePass(*this, 7);
        calculatePass(*this, 5);

        const bool hyouji57 = CheckBox6->isChecked();
        for (int i = 0; i < orderCount; ++i) {
            const int col = colFirstOrder + i;
            const QString limitText = StringGrid4->cell(col, rowJougen);
            // Orders 5 and 7 are judged here and need their upper limits.
            if (i < 2 && notComputed(limitText)) throw NotComputable();
            const double limit = readResultCell(limitText);
            const double value = readResultCell(StringGrid4->cell(col, rowTeigengoIn));
            StringGrid4->setCell(col, rowTaisakuYouhi, verdict(value, limit));
            if (hyouji57 && i >= 2) StringGrid4->setCell(col, rowTaisakuYouhi, QString());
        }

        Button29Tag = 0;
        Button29Click();
        patternAComplete = true;
    } catch (const std::exception&) {
        // No reduced current or verdict of an earlier run stays for orders 5
        // and 7; the page of the missing inputs takes the detailed page's place.
        for (int i = 0; i < 2; ++i) {
            StringGrid4->setCell(colFirstOrder + i, rowTeigengoIn, QString());
            StringGrid4->setCell(colFirstOrder + i, rowTaisakuYouhi, QString());
        }
        showMissingInputPage();
    }
}

void TForm1::showMissingInputPage() {
    struct ResetTag {
        int& tag;
        ~ResetTag() { tag = 0; }
    } reset{Button29Tag};
    Button29Tag = 1;
    Button29Click();
}
