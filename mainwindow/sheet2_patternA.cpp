// Sheet 2, pattern A: the detailed calculation of the reduced outflow
// currents of the 5th and 7th orders, by the ohm method for capacitors on the
// high-voltage side and by the percent method (10 MVA base) for a capacitor
// behind the power transformer, with the worked texts of the 5th order.
#include "mainwindow/BREVALD.h"

#include "app/forms.h"
#include "dialogs/Unit7.h"
#include "mainwindow/sheet2_arithmetic.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "printing/sheet2_cells.h"

using namespace sheet2;

namespace {

// The content-rate settings of the supply system, in the order ContentRates holds them.
constexpr QLineEdit* TForm7::*kContentRateEdits[] = {&TForm7::Edit1, &TForm7::Edit2, &TForm7::Edit3, &TForm7::Edit4};

// One pass for order n over the form's worked texts, which it writes in
// place; the reduced current goes into the result table. False when the pass
// could not compute the order.
bool runPass(TForm1& f, int n) {
    PatternAPassInputs inputs;
    inputs.configuration = f.configuration();
    inputs.reactor1 = platform::isShown(f.Panel61);
    inputs.capacitor1 = platform::isShown(f.Panel63);
    inputs.reactor2 = platform::isShown(f.Panel93);
    inputs.capacitor2 = platform::isShown(f.Panel86);
    const int col = colFirstOrder + (n == 5 ? 0 : 1);
    inputs.sono1In = f.StringGrid4->cell(col, rowSono1In);
    inputs.lowVoltageIn = n == 5 ? f.st2_II5 : f.st2_II7;

    ContentRates rates;
    for (std::size_t i = 0; i < rates.size(); ++i) rates[i] = (Form7->*kContentRateEdits[i])->text();

    const PatternAPassResult result = patternAPass(n, inputs, f.patternATexts, rates);

    // An empty setting now holds the default the pass took.
    for (std::size_t i = 0; i < rates.size(); ++i) {
        QLineEdit* edit = Form7->*kContentRateEdits[i];
        if (edit->text() != rates[i]) edit->setText(rates[i]);
    }
    if (result.outcome != Outcome::computed) return false;
    f.StringGrid4->setCell(col, rowTeigengoIn, result.reduced);
    return true;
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
    detail::PatternATexts& t = patternATexts;
    // Any other receiving voltage leaves the voltage of the last run.
    if (const char* vs = receivingVoltage(ComboBox1->currentText())) t.st_vs = QLatin1String(vs);

    t.st_Is = Edit10->text();
    t.st_pctL1 = Edit12->text();
    t.st_pctL2 = Edit18->text();
    t.st_Qc1 = Edit13->text();
    t.st_Vc1 = Edit15->text();
    t.st_Qc2 = Edit16->text();
    t.st_Vc2 = Edit17->text();
    t.st_PT = Edit14->text();
    t.st_pctX = Edit19->text();
}

void TForm1::Button22Click() {
    patternAComplete = false;
    // No reduced current or verdict of an earlier run stays for orders 5 and
    // 7 when the run fails; the page of the missing inputs takes the detailed
    // page's place.
    const auto fail = [this] {
        for (int i = 0; i < 2; ++i) {
            StringGrid4->setCell(colFirstOrder + i, rowTeigengoIn, QString());
            StringGrid4->setCell(colFirstOrder + i, rowTaisakuYouhi, QString());
        }
        showMissingInputPage();
    };
    if (!runPass(*this, 7) || !runPass(*this, 5)) return fail();

    try {
        const bool hyouji57 = CheckBox6->isChecked();
        for (int i = 0; i < orderCount; ++i) {
            const int col = colFirstOrder + i;
            const QString limitText = StringGrid4->cell(col, rowJougen);
            // Orders 5 and 7 are judged here and need their upper limits.
            if (i < 2 && notComputed(limitText)) return fail();
            const double limit = readResultCell(limitText);
            const double value = readResultCell(StringGrid4->cell(col, rowTeigengoIn));
            StringGrid4->setCell(col, rowTaisakuYouhi, verdict(value, limit));
            if (hyouji57 && i >= 2) StringGrid4->setCell(col, rowTaisakuYouhi, QString());
        }
    } catch (const platform::ConversionError&) {
        return fail();  // a current or limit in the result table that is not a number
    }

    Button29Tag = 0;
    Button29Click();
    patternAComplete = true;
}

void TForm1::showMissingInputPage() {
    struct ResetTag {
        int& tag;
        ~ResetTag() { tag = 0; }
    } reset{Button29Tag};
    Button29Tag = 1;
    Button29Click();
}
