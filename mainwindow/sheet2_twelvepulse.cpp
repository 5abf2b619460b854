// Sheet 2 with two power transformers of complementary windings: the loads per
// transformer and the 12-pulse reduction of the 5th and 7th orders.
#include "mainwindow/BREVALD.h"

#include "app/forms.h"
#include "dialogs/Unit8.h"
#include "printing/kiki_columns.h"
#include "printing/sheet2_cells.h"
#include "platform/colours.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/widgets.h"

#include <algorithm>

using namespace platform::colours;
using namespace sheet2;

namespace {

// Orders 5 and 7 of the 12-pulse result grid (StringGrid5), laid out as the
// result table of the other configurations.
constexpr int colOrder5 = colFirstOrder;
constexpr int colOrder7 = colFirstOrder + 1;
constexpr int colLastOrder = colFirstOrder + orderCount - 1;

const QString currentMask = QStringLiteral("##0.#");

// The colour of a reactance difference within its bound.
const QColor& kDifferenceWithin = kLeafGreen;
constexpr double kDifferenceBound = 1.5;  // [%]

const QString warningNo1 = QStringLiteral("No.1 変圧器の容量が不足しています。");
const QString warningNo2 = QStringLiteral("No.2 変圧器の容量が不足しています。");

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

// An operating rate as entered: every space removed; empty and an
// ideographic space read as zero.
double readKadou(QString text) {
    text.remove(QLatin1Char(' '));
    if (text.isEmpty() || text == u"\u3000") return 0.0;
    return platform::toFloat(text);
}

// The reference dialog for transformer `point` (2 the No.1, 3 the No.2), then
// the 12-pulse steps with whatever it left in the fields.
void referenceForTwelvePulse(TForm1& form, int point) {
    if (Form8) {
        Form8->point = point;
        platform::execModal(Form8);
    }
    form.Button37Click();
    form.Button41Click();
    form.Button42Click();
    form.Button38Click();
    form.Button43Click();
}

}  // namespace

void TForm1::buildTwelvePulse() {
    Button31 = new QPushButton(QStringLiteral("参考"), Panel65);
    Button31->setObjectName(QStringLiteral("Button31"));
    Button31->setGeometry(204, 1, 44, 19);
    platform::onPress(Button31, [this] { Button31Click(); });

    Button35 = new QPushButton(QStringLiteral("参考"), Panel101);
    Button35->setObjectName(QStringLiteral("Button35"));
    Button35->setGeometry(204, 19, 44, 23);
    platform::onPress(Button35, [this] { Button35Click(); });
    Button36 = new QPushButton(QStringLiteral("参考"), Panel101);
    Button36->setObjectName(QStringLiteral("Button36"));
    Button36->setGeometry(204, 65, 44, 23);
    platform::onPress(Button36, [this] { Button36Click(); });

    Label240 = new QLabel(Panel101);
    Label240->setObjectName(QStringLiteral("Label240"));
    Label240->setGeometry(176, 44, 70, 16);
    Label240->hide();

    Button34 = stepButton("Button34", QStringLiteral("Image6の描画2"), [this] { Button34Click(); });
    Button37 = stepButton("Button37", QStringLiteral("転流ﾘｱｸﾀﾝｽの差を計算"), [this] { Button37Click(); });
    Button38 = stepButton("Button38", QStringLiteral("Image7の描画"), [this] { Button38Click(); });
    Button41 = stepButton("Button41", QStringLiteral("必要数値の情報収集"), [this] { Button41Click(); });
    Button42 = stepButton("Button42", QStringLiteral("必要情報での計算"), [this] { Button42Click(); });
    Button43 = stepButton("Button43", QStringLiteral("容量不足の確認"), [this] { Button43Click(); });
    Button44 = stepButton("Button44", QStringLiteral("各変圧器の容量を集計"), [this] { Button44Click(); });
}

void TForm1::Button44Click() {
    // Each appliance names the transformer that feeds it: "0" (or blank) the
    // No.1, "1" the No.2; any other text neither. Both sums are made before
    // either field is written, so a text that is not a number changes nothing.
    double load1 = 0;
    double load2 = 0;
    for (int row = 0; row < kiki::rowCount; ++row) {
        QString douryokuNo = StringGrid1->cell(kiki::colDouryokuNo, row);
        if (isBlank(douryokuNo)) douryokuNo = QStringLiteral("0");
        double* load = douryokuNo == u"0" ? &load1 : douryokuNo == u"1" ? &load2 : nullptr;
        if (!load) continue;
        // ⑦ is written with thousands separators: "1,200.00" counts in full.
        *load += readBlankAsZero(platform::removeThousands(StringGrid1->cell(kiki::colToukaYouryou, row)));
    }
    Edit24->setText(platform::formatFloat(QStringLiteral("##0.#"), load1));
    Edit25->setText(platform::formatFloat(QStringLiteral("##0.#"), load2));
}

void TForm1::Button37Click() { Button37Click(true); }

void TForm1::Button37Click(bool warn) {
    const QString xt1 = Edit21->text();
    const QString xt2 = Edit23->text();
    if (isBlank(xt1) || isBlank(xt2)) return;
    const double a = platform::toFloat(xt1);
    const double b = platform::toFloat(xt2);
    double difference = 0;
    if (a > b) {
        difference = a - b;
        st_sa1 = xt1;
        st_sa2 = xt2;
    } else if (a < b) {
        difference = b - a;
        st_sa1 = xt2;
        st_sa2 = xt1;
    } else {
        st_sa1 = xt1;
        st_sa2 = xt2;
    }
    st_sa0 = platform::formatFloat(QStringLiteral("##0.#"), difference);

    // The bound is applied to the difference as it is shown: 2.7 - 1.2 leaves
    // a double just above 1.5 whose text is "1.5", and that is within it.
    const QString shown = platform::floatToStr(difference);
    Label240->setText(shown);
    if (platform::toFloat(shown) <= kDifferenceBound) {
        platform::setFontColour(Label240, kDifferenceWithin);
        return;
    }
    platform::setFontColour(Label240, kRed);
    if (!warn) return;
    platform::showMessage(
        platform::MessageKind::Warning,
        QStringLiteral("転流リアクタンスの差が") + shown + QStringLiteral("％で、1.5％を超えています。"),
        platform::ButtonOk);
}

void TForm1::Button41Click() {
    if (const char* vs = receivingVoltage(ComboBox1->currentText())) st_vs = QLatin1String(vs);
    st_FVA1 = isBlank(Edit24->text()) ? QStringLiteral("0") : Edit24->text();
    st_FVA2 = isBlank(Edit25->text()) ? QStringLiteral("0") : Edit25->text();
}

void TForm1::Button42Click() {
    twelvePulseComplete = false;
    Button38Tag = 0;
    for (const QLineEdit* input : {Edit20, Edit21, Edit22, Edit23, Edit24, Edit25}) {
        if (!input->text().isEmpty()) continue;
        Button38Tag = 1;
        // The detail picture lists what is missing; currents and verdicts of
        // an earlier run must not stand beside it.
        for (int col = colFirstOrder; col <= colLastOrder; ++col) {
            StringGrid5->setCell(col, rowTeigengoIn, QString());
            StringGrid5->setCell(col, rowTaisakuYouhi, QString());
        }
        Button38Click();
        return;
    }

    const double ka = kaFor(ComboBox1->currentText());
    st_ka = platform::formatFloat(QStringLiteral("##0.#"), ka);

    const double s1 = platform::toFloat(st_FVA1);
    const double s2 = platform::toFloat(st_FVA2);

    // The operating rate: the largest one entered for an appliance.
    double kadou = 0;
    for (int row = 0; row < kiki::rowCount; ++row)
        kadou = std::max(kadou, readKadou(StringGrid1->cell(kiki::colKadou, row)));
    if (kadou <= 0) kadou = s1 + s2 > kFallbackLoadBound ? kFallbackKadouAbove : kFallbackKadouUpTo;
    const double kd = kadou / 100;
    st_kd = platform::formatFloat(QStringLiteral("##0.##"), kd);

    // The load both transformers share evenly works as one 12-pulse
    // converter; the rest of the larger load as a 6-pulse one.
    const double f = std::min(s1, s2);
    st_FVA = platform::formatFloat(QStringLiteral("##0"), f);
    const double f12 = 2 * f;
    st_FVA12 = platform::formatFloat(QStringLiteral("##0"), f12);
    double f6 = 0;
    if (s2 > s1) {
        f6 = s2 - s1;
        st_FFVA1 = st_FVA2;
        st_FFVA2 = st_FVA1;
    } else {
        f6 = s1 - s2;
        st_FFVA1 = st_FVA1;
        st_FFVA2 = st_FVA2;
    }
    st_FVA6 = platform::formatFloat(QStringLiteral("##0"), f6);

    // Each part current goes through the rounding step; the totals add the
    // parts as that step left them.
    double i5Twelve = f12 * ka * kd * kRate12Order5;
    st_I5mA_12 = sisyagonyu(i5Twelve, currentMask);
    double i5Six = f6 * ka * kd * kRate6Order5;
    st_I5mA_6 = sisyagonyu(i5Six, currentMask);
    st_I5mA612 = platform::formatFloat(currentMask, i5Twelve + i5Six);
    StringGrid5->setCell(colOrder5, rowTeigengoIn, st_I5mA612);

    double i7Twelve = f12 * ka * kd * kRate12Order7;
    st_I7mA_12 = sisyagonyu(i7Twelve, currentMask);
    double i7Six = f6 * ka * kd * kRate6Order7;
    st_I7mA_6 = sisyagonyu(i7Six, currentMask);
    st_I7mA612 = platform::formatFloat(currentMask, i7Twelve + i7Six);
    StringGrid5->setCell(colOrder7, rowTeigengoIn, st_I7mA612);

    // A current equal to its upper limit calls for measures. A limit that
    // sheet 1 could not compute gives no verdict: judged against zero it
    // would always say "要".
    for (int col : {colOrder5, colOrder7}) {
        if (notComputed(StringGrid5->cell(col, rowJougen))) {
            StringGrid5->setCell(col, rowTaisakuYouhi, QString());
            continue;
        }
        const double jougen = readResultCell(StringGrid5->cell(col, rowJougen));
        const double current = readResultCell(StringGrid5->cell(col, rowTeigengoIn));
        StringGrid5->setCell(col, rowTaisakuYouhi, verdict(current, jougen));
    }
    twelvePulseComplete = true;
}

void TForm1::Button43Click() {
    // Each transformer is checked only while both its capacity and its load
    // are given; the first one missing ends the check.
    const auto check = [](const QLineEdit* capacity, const QLineEdit* load, const QString& warning) {
        if (capacity->text().isEmpty() || load->text().isEmpty()) return false;
        if (readBlankAsZero(load->text()) > readBlankAsZero(capacity->text()))
            platform::showMessage(platform::MessageKind::Warning, warning, platform::ButtonYes);
        return true;
    };
    if (!check(Edit20, Edit24, warningNo1)) return;
    check(Edit22, Edit25, warningNo2);
}

void TForm1::Button31Click() {
    if (Form8) {
        Form8->point = 1;
        platform::execModal(Form8);
    }
    Button21Click();
    Button22Click();
}

void TForm1::Button35Click() { referenceForTwelvePulse(*this, 2); }

void TForm1::Button36Click() { referenceForTwelvePulse(*this, 3); }
