// Sheet 2 with two power transformers of complementary windings: the loads per
// transformer and the 12-pulse reduction of the 5th and 7th orders.
#include "mainwindow/BREVALD.h"

#include "app/forms.h"
#include "dialogs/Unit8.h"
#include "mainwindow/sheet2_arithmetic.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "printing/kiki_columns.h"
#include "printing/sheet2_cells.h"

using namespace platform::colours;
using namespace sheet2;

namespace {

// Orders 5 and 7 of the 12-pulse result grid (StringGrid5), laid out as the
// result table of the other configurations.
constexpr int colOrder5 = colFirstOrder;
constexpr int colOrder7 = colFirstOrder + 1;
constexpr int colLastOrder = colFirstOrder + orderCount - 1;

// The colour of a reactance difference within its bound.
const QColor& kDifferenceWithin = kLeafGreen;
constexpr double kDifferenceBound = 1.5;  // [%]

const QString warningNo1 = QStringLiteral("No.1 変圧器の容量が不足しています。");
const QString warningNo2 = QStringLiteral("No.2 変圧器の容量が不足しています。");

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
        twelvePulseTexts.st_sa1 = xt1;
        twelvePulseTexts.st_sa2 = xt2;
    } else if (a < b) {
        difference = b - a;
        twelvePulseTexts.st_sa1 = xt2;
        twelvePulseTexts.st_sa2 = xt1;
    } else {
        twelvePulseTexts.st_sa1 = xt1;
        twelvePulseTexts.st_sa2 = xt2;
    }
    twelvePulseTexts.st_sa0 = platform::formatFloat(QStringLiteral("##0.#"), difference);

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
    if (const char* vs = receivingVoltage(ComboBox1->currentText())) patternATexts.st_vs = QLatin1String(vs);
    twelvePulseTexts.st_FVA1 = isBlank(Edit24->text()) ? QStringLiteral("0") : Edit24->text();
    twelvePulseTexts.st_FVA2 = isBlank(Edit25->text()) ? QStringLiteral("0") : Edit25->text();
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

    TwelvePulseInputs inputs;
    inputs.juden = ComboBox1->currentText();
    for (int row = 0; row < kiki::rowCount; ++row) inputs.kadou[row] = StringGrid1->cell(kiki::colKadou, row);
    inputs.jougen5 = StringGrid5->cell(colOrder5, rowJougen);
    inputs.jougen7 = StringGrid5->cell(colOrder7, rowJougen);

    // What the calculation wrote before a text that is not a number stopped
    // it stays, as the step does not protect itself.
    TwelvePulseCells cells;
    const auto writeCells = [&] {
        if (cells.teigengo5) StringGrid5->setCell(colOrder5, rowTeigengoIn, *cells.teigengo5);
        if (cells.teigengo7) StringGrid5->setCell(colOrder7, rowTeigengoIn, *cells.teigengo7);
        if (cells.verdict5) StringGrid5->setCell(colOrder5, rowTaisakuYouhi, *cells.verdict5);
        if (cells.verdict7) StringGrid5->setCell(colOrder7, rowTaisakuYouhi, *cells.verdict7);
    };
    try {
        twelvePulseCurrents(inputs, twelvePulseTexts, cells);
    } catch (const platform::ConversionError&) {
        writeCells();
        throw;
    }
    writeCells();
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
