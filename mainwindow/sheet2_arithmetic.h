// The arithmetic of sheet 2 without a widget: one pass of pattern A's
// detailed calculation, pattern B's reduction of one order, and the 12-pulse
// currents. The main window copies what they read of its controls into the
// input records and hands over its worked-text records, which they write in
// place; the result cells they return it writes into its grids.
#pragma once

#include "detail/pattern_a_texts.h"
#include "printing/sheet_records.h"
#include "twelvepulse/worked_texts.h"

#include <QString>

#include <array>
#include <optional>

namespace sheet2 {

// How a calculation ended.
enum class Outcome {
    computed,
    notANumber,     // an input text that is not a number
    notComputable,  // an infinite or undefined value, no receiving voltage, or a current sheet 1 left empty
};

// ---- Pattern A ----

// The harmonic content rates of the supply system (Form7 Edit1 to Edit4):
// high voltage for orders 5 and 7, then extra-high voltage for orders 5 and 7.
// A pass writes the default into the setting it needs when that is empty.
using ContentRates = std::array<QString, 4>;

// What a pass reads besides the worked texts.
struct PatternAPassInputs {
    sheets::Configuration configuration = sheets::Configuration::None;  // RadioButton1 to RadioButton5
    // The branch data that take part: those whose inputs are shown.
    bool reactor1 = false;    // L1 (Panel61)
    bool capacitor1 = false;  // Vc1, Qc1 (Panel63)
    bool reactor2 = false;    // L2 (Panel93)
    bool capacitor2 = false;  // Vc2, Qc2 (Panel86)
    QString sono1In;          // the order's outflow current from sheet 1 (StringGrid4 row 0)
    QString lowVoltageIn;     // the same for the percent method (st2_II5 or st2_II7)
};

struct PatternAPassResult {
    Outcome outcome = Outcome::computed;
    QString reduced;  // the order's reduced current for the result table (computed only)
};

// One pass for order n (7, then 5).
// It reads its inputs from `texts` and writes its worked texts there in
// place (a zero capacity also becomes "0"); what it wrote before it stopped
// stays.
PatternAPassResult patternAPass(int n, const PatternAPassInputs& inputs, detail::PatternATexts& texts,
                                ContentRates& contentRates);

// ---- Pattern B ----

// Pattern B's inputs as numbers [%, %, kVA, kvar].
struct PatternBValues {
    double za = 0;   // system impedance (Edit11)
    double xlh = 0;  // series reactor (Edit12)
    double pn = 0;   // base capacity ("10000", or Edit14 while pattern A is shown)
    double pch = 0;  // capacitor (Edit13)
};

// An input as read: an empty text or a single space reads as zero; a text
// that is not a number throws platform::ConversionError, which ends the run.
double patternBInput(const QString& text);
// The text of an input as read: "0" for one that reads as zero.
QString patternBInputShown(const QString& text);

struct PatternBReduction {
    double ratio = 0;    // r / (n Za/100 + r)
    double reduced = 0;  // In' = ratio × In [mA]
    // An undefined reduction (no capacitor) gives no current and no verdict.
    bool computed() const;
};

// The reduction of order n's current `in` [mA], with
// r = (n XLH/100 − 1/n) × Pn/PCH.
PatternBReduction reducePatternB(int n, const PatternBValues& values, double in);

// ---- 12-pulse ----

// What the 12-pulse currents read.
struct TwelvePulseInputs {
    QString juden;                  // receiving voltage (ComboBox1)
    std::array<QString, 20> kadou;  // operating rates of the equipment rows (StringGrid1 column 30)
    QString jougen5, jougen7;       // upper limits of orders 5 and 7 (StringGrid5 row 2)
};

// The result-table cells the 12-pulse currents write: rows 1 and 3 of
// StringGrid5 for orders 5 and 7, once written.
struct TwelvePulseCells {
    std::optional<QString> teigengo5, teigengo7, verdict5, verdict7;
};

// The currents of orders 5 and 7 and their verdicts, from the two loads of
// `texts`. The worked texts are written in place and the cells into `cells`;
// what was written before a failure stays. A load, an operating rate or a
// limit that is not a number throws platform::ConversionError, as the step
// that runs this does not protect itself.
void twelvePulseCurrents(const TwelvePulseInputs& inputs, twelvepulse::WorkedTexts& texts, TwelvePulseCells& cells);

}  // namespace sheet2
