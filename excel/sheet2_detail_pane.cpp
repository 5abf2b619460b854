// The detail pane of the second worksheet (columns N to AB): the method line
// of pattern A, or for pattern B the explanation and the reduction formula of
// the 5th order filled with the project's numbers; then the values of the
// result table and the note above it.
#include "excel/sheet2_parts.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "printing/shared_texts.h"

using platform::ColorIndex;
using platform::HAlign;
using platform::Range;
using platform::Worksheet;

namespace {

using excel::sheet2::Write;
namespace texts = sheets::texts;

constexpr HAlign center = HAlign::Center;
constexpr HAlign right = HAlign::Right;
constexpr HAlign justify = HAlign::Justify;
constexpr ColorIndex darkBlue = ColorIndex::DarkBlue;

QString fixed(const char16_t* text) { return QString::fromUtf16(text); }

const Write patternBLines[] = {
    {.cells = "O10", .text = fixed(texts::kPatternBScopeScreenAndWorkbook)},
    {.cells = "O11", .text = fixed(texts::kPatternBCapacitorSentence)},
    {.cells = "O12", .text = fixed(texts::kPatternBLeadInScreenAndWorkbook)},
    // The block of the filled-in formula is 12 points and centred, unless a
    // write below says otherwise.
    {.cells = "O24:Z41", .size = 12, .align = center},
};

// In of the 5th order as the formula shows it: the result table's text read
// as a number and written with one decimal and thousands separators. A text
// that is no number stands as it is.
QString inOfOrder5(const QString& caption) {
    QString plain = platform::removeThousands(caption);
    if (plain.isEmpty()) plain = QStringLiteral("0");
    try {
        return platform::formatFloat(QStringLiteral("#,###.#"), platform::toFloat(plain));
    } catch (const platform::ConversionError&) {
        return caption;
    }
}

// Grid rows of the result table and the worksheet rows they go to.
constexpr int gridRows = 4;          // sono1In, teigengoIn, jougen, taisakuYouhi
constexpr int firstResultRow = 44;   // worksheet row of grid row 0
constexpr int rowTeigengoIn = 1;     // the reduced currents
constexpr int rowTaisakuYouhi = 3;   // the verdicts
constexpr int firstOrderColumn = 1;  // grid columns 1 .. 8 hold the orders
constexpr int orderCount = 8;
constexpr int firstHigherOrder = 2;  // 11th and up, shown only without hyouji57
const char* const orderColumns[] = {"T", "U", "V", "W", "X", "Y", "Z", "AA"};

}  // namespace

namespace excel::sheet2 {

void writeDetailPane(const WorkbookRecord& record, Worksheet& sheet, ProgressSteps& steps) {
    if (record.circuit.pattern == sheets::Pattern::A) {
        // Pattern A: its detailed page is a picture placed at O9; above it the
        // order it explains and the method, in every configuration.
        const Write methodLine[] = {
            {.cells = "O8", .text = QStringLiteral("（第5次高調波を例とした説明）")},
            {.cells = "Y8",
             .text = record.circuit.configuration == sheets::Configuration::LvL1C1 ? QStringLiteral("※計算方法【％法】")
                                                                                   : QStringLiteral("※計算方法【Ω法】"),
             .sameStep = true},
        };
        applyAll(sheet, methodLine, steps);
        return;
    }

    applyAll(sheet, patternBLines, steps);

    // The formula In' = (5·XLH/100 − 1/5)·Pn/PCH / (5·Za/100 + (5·XLH/100 − 1/5)·Pn/PCH) × In
    // with Pn = 10,000 kVA: the numerator in rows 25 and 26, the denominator in
    // rows 29 and 30, In beside the main fraction line, then the ratio times In
    // and the result.
    const sheets::PatternBFormula& b = record.patternB;
    const QString& za = b.za.typed;
    const QString& xlh = b.xlh.typed;
    const QString& pch = b.pch.typed;
    const QString hundred = fixed(texts::kPercentBase);
    const QString one = fixed(texts::kOne);
    const QString five = fixed(texts::kOrderFive);
    const QString minus = fixed(texts::kMinus);
    const QString base = fixed(texts::kBaseCapacityWorkbook);
    const Write formula[] = {
        {.cells = "R25:R26", .merged = true, .text = QStringLiteral("     (")},
        {.cells = "S25:S26", .merged = true, .text = five},
        {.cells = "T26", .topLine = true},  // the fraction line before the texts above and below it
        {.cells = "T25", .text = xlh},
        {.cells = "T26", .text = hundred},
        {.cells = "U25:U26", .merged = true, .text = minus},
        {.cells = "V25", .text = one},
        {.cells = "V26", .text = five, .topLine = true},
        {.cells = "W25:W26", .merged = true, .text = QStringLiteral(") ×")},
        {.cells = "X25", .size = 10, .text = base},
        {.cells = "X26", .text = pch, .topLine = true},
        {.cells = "O29:O30", .merged = true, .text = five},
        {.cells = "P29:Q29", .merged = true, .text = za},
        {.cells = "P30:Q30", .merged = true, .text = hundred, .topLine = true},
        {.cells = "R29:R30", .merged = true, .text = QStringLiteral("＋ (")},
        {.cells = "S29:S30", .merged = true, .text = five},
        {.cells = "T29", .text = xlh},
        {.cells = "T30", .text = hundred, .topLine = true},
        {.cells = "U29:U30", .merged = true, .text = minus},
        {.cells = "V29", .text = one},
        {.cells = "V30", .text = five, .topLine = true},
        {.cells = "W29:W30", .merged = true, .text = QStringLiteral(") ×")},
        {.cells = "X29", .size = 10, .text = base},
        {.cells = "X30", .text = pch, .topLine = true},
        {.cells = "Y27:Y28", .merged = true, .text = fixed(texts::kTimes)},
        {.cells = "Z27:AA28", .merged = true, .align = justify, .text = inOfOrder5(b.in), .numberFormat = "#,###"},
        {.cells = "N27:N28",
         .merged = true,
         .size = 14,
         .bold = true,
         .colour = darkBlue,
         .align = right,
         .text = fixed(texts::kInPrimeEqualsWorkbook)},
        {.cells = "O28:X28", .topLine = true},  // the main fraction line
        {.cells = "P33:Q34",
         .merged = true,
         .size = 16,
         .bold = true,
         .colour = darkBlue,
         .align = right,
         .text = fixed(texts::kInPrimeEqualsWorkbookResult)},
        {.cells = "R33:X34",
         .merged = true,
         .colour = ColorIndex::Black,
         .align = justify,
         .text = QStringLiteral("  ") + b.ratio + QStringLiteral(" ×　") + b.in + QStringLiteral("   (mA)")},
        {.cells = "P36:Q37",
         .merged = true,
         .size = 16,
         .bold = true,
         .colour = darkBlue,
         .align = right,
         .text = fixed(texts::kInPrimeEqualsWorkbookResult)},
        {.cells = "R36:T37",
         .merged = true,
         .size = 16,
         .bold = true,
         .colour = darkBlue,
         .text = b.reduced,
         .numberFormat = "#,###"},
        {.cells = "U36:U37", .merged = true, .text = fixed(texts::kMilliampere)},
    };
    applyAll(sheet, formula, steps);
}

void writeResultTable(const sheets::ResultTable& results, Worksheet& sheet, ProgressSteps& steps, int tableSteps) {
    const sheets::TextGrid& grid = results.grid;
    const bool only5and7 = results.only5and7;
    // The 12-pulse grid keeps the currents and verdicts of its last complete
    // run; after a run that stopped they belong to other inputs.
    const bool staleTwelvePulse = results.twelvePulse && !results.twelvePulseComplete;

    int written = 0;
    for (int order = 0; order < orderCount; ++order) {
        for (int gridRow = 0; gridRow < gridRows; ++gridRow) {
            QString text = grid.cell(firstOrderColumn + order, gridRow);
            if (only5and7 && order >= firstHigherOrder) text.clear();
            if (staleTwelvePulse && (gridRow == rowTeigengoIn || gridRow == rowTaisakuYouhi)) text.clear();

            Range range = sheet.range(QLatin1String(orderColumns[order]) + QString::number(firstResultRow + gridRow));
            putText(range, text);
            if (gridRow == rowTaisakuYouhi)
                colourVerdict(range, text);
            else
                range.setNumberFormatLocal(QStringLiteral("#,###.0"));

            // The table's steps are spread evenly over its cells.
            ++written;
            const int due = written * tableSteps / resultTableCells - (written - 1) * tableSteps / resultTableCells;
            if (due > 0) steps.advance(due);
        }
    }
}

void writeResultNote(const sheets::ResultTable& results, Worksheet& sheet, ProgressSteps& steps) {
    Range note = sheet.range(QStringLiteral("O42"));
    note.setFontColorIndex(ColorIndex::Blue);
    if (!results.twelvePulse) putText(note, QStringLiteral("※詳細計算した高調波流出電流の判定は下記になります。"));
    steps.step();
}

}  // namespace excel::sheet2
