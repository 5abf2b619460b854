// The second worksheet: sheet 2 of the calculation ("<様式-2>") on columns A
// to AB and rows 1 to 49, written only while the detailed calculation is
// required. This unit lays the frame, the diagram pane with the circuit data
// boxes of the chosen pattern and configuration, and counts the worksheet's
// progress steps; the detail pane and the result table follow it.
#include "excel/sheet2_parts.h"

#include "platform/fonts.h"

#include <vector>

using platform::BorderWeight;
using platform::ColorIndex;
using platform::Edge;
using platform::HAlign;
using platform::Range;
using platform::Worksheet;

namespace {

using excel::Line;
using excel::sheet2::Write;

const QString sheet2Name = QStringLiteral("高調波流出電流計算書（その２）");

// Column widths of A to AB in character units; every row of the page is 12
// points high.
constexpr int columnWidths[] = {2, 3, 5, 2, 9, 5, 5, 5, 10, 3, 2, 6, 1, 5, 6, 4, 2, 4, 3, 6, 5, 5, 5, 5, 5, 5, 3, 2};

constexpr HAlign center = HAlign::Center;
constexpr HAlign right = HAlign::Right;
constexpr HAlign justify = HAlign::Justify;

const Write receptionLabels[] = {
    {.cells = "X2:Y2", .merged = true, .align = center, .text = "申込年月日"},
    {.cells = "X3:Y3", .merged = true, .align = center, .text = "受付№      "},
    {.cells = "X4:Y4", .merged = true, .align = center, .text = "受付年月日"},
};

const Write paneHeadings[] = {
    {.cells = "A6:C6", .merged = true, .size = 8, .align = center, .text = "構内単線結線図"},
    {.cells = "D6:D7", .merged = true, .size = 20, .align = center, .text = "〔"},
    {.cells = "E6", .size = 8, .text = "高調波発生機器，受電用変圧器，高調波を低減する機器の設置位置・諸元・"},
    {.cells = "E7", .size = 8, .text = "電気定数等，計算に必要な情報を必ず記載する。"},
    {.cells = "L6:L7", .merged = true, .size = 20, .align = right, .text = "〕"},
    {.cells = "N6:P7",
     .merged = true,
     .size = 8,
     .align = center,
     .wrap = true,
     .text = "高調波流出電流の詳細計算と抑制対策の検討"},
    {.cells = "Q6:Q7", .merged = true, .size = 20, .align = center, .text = "〔"},
    {.cells = "R6",
     .size = 8,
     .text = "指針202-1の2.の「(4) 高調波流出電流の詳細計算と抑制対策の検討」の実施結果として，"},
    {.cells = "R7", .size = 8, .text = "高調波流出電流の計算過程を具体的に記載する。"},
    {.cells = "AB6:AB7", .merged = true, .size = 20, .align = right, .text = "〕"},
};

// The order headings and row headings of the result table, and the form note.
// The row headings are left unmerged: they run over the empty cells O to S.
const Write resultTableFrame[] = {
    {.cells = "T43", .align = center, .text = "5次"},
    {.cells = "U43", .align = center, .text = "7次", .sameStep = true},
    {.cells = "V43", .align = center, .text = "11次", .sameStep = true},
    {.cells = "W43", .align = center, .text = "13次", .sameStep = true},
    {.cells = "X43", .align = center, .text = "17次", .sameStep = true},
    {.cells = "Y43", .align = center, .text = "19次", .sameStep = true},
    {.cells = "Z43", .align = center, .text = "23次", .sameStep = true},
    {.cells = "AA43:AB43", .merged = true, .align = center, .text = "25次"},
    {.cells = "AA44:AB44", .merged = true},
    {.cells = "AA45:AB45", .merged = true, .sameStep = true},
    {.cells = "AA46:AB46", .merged = true, .sameStep = true},
    {.cells = "AA47:AB47", .merged = true, .sameStep = true},
    {.cells = "N44", .text = "計算書(その1)の高調波流出電流 [mA]"},
    {.cells = "N45", .text = "低減後の高調波流出電流 [mA]"},
    {.cells = "N46", .text = "高調波流出電流の上限値 [mA]"},
    {.cells = "N47", .text = "対策要否判定"},
    {.cells = "T47:AB47", .align = center},
    {.cells = "A48", .text = "（注）本様式により難い場合は，別の様式を用いてもよい。"},
};

constexpr Edge leftEdge = Edge::Left;
constexpr Edge rightEdge = Edge::Right;
constexpr Edge topEdge = Edge::Top;
constexpr Edge bottomEdge = Edge::Bottom;
constexpr BorderWeight hair = BorderWeight::Hairline;
constexpr BorderWeight thin = BorderWeight::Thin;
constexpr BorderWeight medium = BorderWeight::Medium;

// The frame lines in five groups, one progress step each. No line is drawn on
// the right of L4:M4 and Q4:R4: the voltage runs on into its "kV" and the
// contract power into its "kW".
constexpr Line headerBandLines[] = {
    {"A4", leftEdge, thin},     {"V4", rightEdge, thin},    {"A4:V4", topEdge, thin},   {"A4:V4", bottomEdge, thin},
    {"A4:K4", rightEdge, hair}, {"N4:P4", rightEdge, hair}, {"S4:U4", rightEdge, hair}, {"S4", rightEdge, thin},
};
constexpr Line receptionBoxLines[] = {
    {"X2:X4", leftEdge, thin},    {"AB2:AB4", rightEdge, thin}, {"X2:AB2", topEdge, thin},
    {"X4:AB4", bottomEdge, thin}, {"X3:AB4", topEdge, hair},    {"Y2:Y4", rightEdge, hair},
};
constexpr Line outerFrameLines[] = {
    {"A6:A47", leftEdge, thin},
    {"AB6:AB47", rightEdge, thin},
    {"A6:AB6", topEdge, thin},
    {"A47:AB47", bottomEdge, thin},
};
constexpr Line paneLines[] = {
    {"A6:C6", bottomEdge, thin},                               // box of the left pane heading
    {"C6", rightEdge, thin},     {"M6:M47", rightEdge, thin},  // between the diagram pane and the detail pane
    {"N7:P7", bottomEdge, thin},                               // box of the right pane heading
    {"P6:P7", rightEdge, thin},
};
constexpr Line resultTableLines[] = {
    {"N43:N47", leftEdge, thin},    {"N43:AB43", topEdge, thin},
    {"N43:AB43", bottomEdge, thin}, {"T43:Z47", rightEdge, hair},  // between the order columns
    {"S43:S47", rightEdge, thin},                                  // between the row headings and the values
    {"N45:AB47", topEdge, hair},                                   // between the result rows
};

// A circuit data box in columns J to L: a caption right-aligned above its right
// end (row `caption`), a dark-blue title on the row below, and one or two
// value rows with their units, in a medium outline with thin inner lines.
struct BoxRow {
    QString value;
    QString unit;
    bool rightAligned = false;  // the capacitor rows that begin "Qc  " or "Qv  "
};
struct Box {
    int caption;
    QString captionText;
    QString title;
    std::vector<BoxRow> rows;
};

QString cell(char column, int row) { return QChar::fromLatin1(column) + QString::number(row); }
Range block(Worksheet& sheet, char first, int top, char last, int bottom) {
    return sheet.range(cell(first, top), cell(last, bottom));
}

// Four progress steps: caption, title, values, lines.
void writeBox(Worksheet& sheet, const Box& box, excel::ProgressSteps& steps) {
    const int c = box.caption;
    const int t = c + 1;
    const int k = int(box.rows.size());

    Range caption = sheet.range(cell('L', c));
    caption.setHorizontalAlignment(right);
    excel::putText(caption, box.captionText);
    steps.step();

    Range title = block(sheet, 'J', t, 'L', t);
    title.setMergeCells(true);
    title.setHorizontalAlignment(center);
    title.setFontColorIndex(ColorIndex::DarkBlue);
    excel::putText(title, box.title);
    steps.step();

    for (int i = 0; i < k; ++i) {
        const BoxRow& row = box.rows[i];
        const int r = t + 1 + i;
        Range value = block(sheet, 'J', r, 'K', r);
        value.setMergeCells(true);
        value.setHorizontalAlignment(row.rightAligned ? right : center);
        excel::putText(value, row.value);
        Range unit = sheet.range(cell('L', r));
        unit.setHorizontalAlignment(center);
        excel::putText(unit, row.unit);
    }
    steps.step();

    block(sheet, 'J', t, 'L', t).setBorderWeight(topEdge, medium);
    block(sheet, 'J', t + k + 1, 'L', t + k + 1).setBorderWeight(topEdge, medium);
    block(sheet, 'I', t, 'I', t + k).setBorderWeight(rightEdge, medium);
    block(sheet, 'L', t, 'L', t + k).setBorderWeight(rightEdge, medium);
    block(sheet, 'J', t + 1, 'L', t + k).setBorderWeight(topEdge, thin);
    block(sheet, 'K', t + 1, 'K', t + k).setBorderWeight(rightEdge, thin);
    steps.step();
}

const QString percent = QStringLiteral("％");
const QString kva = QStringLiteral("kVA");
const QString kvar = QStringLiteral("Kvar");
const QString kv = QStringLiteral("kV");
const QString qcPrefix = QStringLiteral("Qc  ");
const QString qvPrefix = QStringLiteral("Qv  ");

BoxRow qcRow(const QString& qc) { return {qcPrefix + qc, kvar, true}; }
BoxRow qvRow(const QString& qv) { return {qvPrefix + qv, kv, true}; }

// The boxes after the breaking current, by pattern and configuration.
std::vector<Box> configurationBoxes(const sheets::CircuitData& f) {
    using sheets::Configuration;
    if (f.configuration == Configuration::TwelvePulse) {  // two transformers, in either pattern
        return {
            {15, "(PT,%X)", "No.1 動力変圧器", {{f.pt1, kva}, {f.xt1, percent}}},
            {20, "(PT,%X)", "No.2 動力変圧器", {{f.pt2, kva}, {f.xt2, percent}}},
        };
    }
    if (f.keisanAB == 1) {  // whatever configuration is checked
        return {
            {14, "(Za)", "系統側ｲﾝﾋﾟｰﾀﾞﾝｽ", {{f.zs, percent}}},
            {18, "(XLH)", "リアクトル", {{f.l1, percent}}},
            {22, "(PCH)", "コンデンサ", {{f.qc1, kvar}}},
        };
    }
    if (f.keisanAB != 0) return {};
    if (f.configuration == Configuration::LvL1C1) {
        return {
            {15, "(PT,%X)", "動力変圧器", {{f.pt, kva}, {f.xt, percent}}},
            {20, "(％L)", "リアクトル", {{f.l1, percent}}},
            {23, "(Qc,Qv)", "コンデンサ", {qcRow(f.qc1), qvRow(f.vc1)}},
        };
    }
    // The high-voltage configurations: the No.1 boxes stand higher the more
    // boxes follow them (also when no configuration is checked).
    const bool twoBranches = f.configuration == Configuration::HvL2C2;  // two reactors, two capacitors
    const bool secondCapacitor = twoBranches || f.configuration == Configuration::HvL1C2;
    int b = 20;
    if (f.configuration == Configuration::HvL1C1) b = 18;
    if (secondCapacitor) b = 16;
    std::vector<Box> boxes = {
        {b, "(％L)", twoBranches ? "No.1 リアクトル" : "リアクトル", {{f.l1, percent}}},
        {b + 3, "(Qc,Qv)", secondCapacitor ? "No.1 コンデンサ" : "コンデンサ", {qcRow(f.qc1), qvRow(f.vc1)}},
    };
    if (twoBranches) boxes.push_back({23, "(％L)", "No.2 リアクトル", {{f.l2, percent}}});
    if (secondCapacitor)
        boxes.push_back({twoBranches ? 26 : 23, "(Qc,Qv)", "No.2 コンデンサ", {qcRow(f.qc2), qvRow(f.vc2)}});
    return boxes;
}

// The progress steps of this worksheet per configuration, in pattern A and in
// pattern B: the export sizes its bar per configuration, and each case ends
// where the bar expects it. With no configuration checked the worksheet takes
// the steps its writes make, one per cell of the result table.
struct CaseSteps {
    sheets::Configuration configuration;
    int patternA;
    int patternB;
};
constexpr CaseSteps caseSteps[] = {
    {sheets::Configuration::HvL1C1, 141, 181},      {sheets::Configuration::HvL2C2, 149, 181},
    {sheets::Configuration::HvL1C2, 145, 181},      {sheets::Configuration::LvL1C1, 145, 181},
    {sheets::Configuration::TwelvePulse, 138, 170},
};
constexpr int resultNoteSteps = 1;

std::optional<int> stepsOfCase(const sheets::CircuitData& circuit) {
    if (circuit.keisanAB != 0 && circuit.keisanAB != 1) return std::nullopt;
    for (const CaseSteps& c : caseSteps)
        if (c.configuration == circuit.configuration) return circuit.keisanAB == 0 ? c.patternA : c.patternB;
    return std::nullopt;
}

}  // namespace

namespace excel::sheet2 {

void apply(Worksheet& sheet, const Write& w) {
    Range range = sheet.range(QString::fromLatin1(w.cells));
    if (w.merged) range.setMergeCells(true);
    if (w.size) range.setFontSize(w.size);
    if (w.bold) range.setFontBold(true);
    if (w.colour) range.setFontColorIndex(*w.colour);
    if (w.align) range.setHorizontalAlignment(*w.align);
    if (w.shrink) range.setShrinkToFit(true);
    if (w.wrap) range.setWrapText(true);
    if (w.text) putText(range, *w.text);
    if (w.topLine) range.setBorderWeight(Edge::Top, BorderWeight::Thin);
    if (w.numberFormat) range.setNumberFormatLocal(QString::fromLatin1(w.numberFormat));
}

void applyAll(Worksheet& sheet, std::span<const Write> writes, ProgressSteps& steps) {
    for (std::size_t i = 0; i < writes.size(); ++i) {
        apply(sheet, writes[i]);
        if (i + 1 == writes.size() || !writes[i + 1].sameStep) steps.step();
    }
}

void writeFrame(const WorkbookRecord& record, Worksheet& sheet, ProgressSteps& steps) {
    const sheets::SheetHeader& header = record.header;
    sheet.setName(sheet2Name);
    steps.step();
    // Page set-up around the grid of the page (A1 to AB49).
    beginPageSetup(sheet, QStringLiteral("Y1"), QStringLiteral("AB50"));
    steps.step();
    for (int i = 0; i < int(std::size(columnWidths)); ++i) sheet.setColumnWidth(i + 1, columnWidths[i]);
    steps.step();
    sheet.range(QStringLiteral("A1"), QStringLiteral("A4")).setRowHeight(12.0);
    sheet.range(QStringLiteral("A5"), QStringLiteral("A49")).setRowHeight(12.0);
    steps.advance(44);
    endPageSetup(sheet);
    steps.step();
    Range page = sheet.range(QStringLiteral("A1:AB49"));
    page.setFontName(platform::kPMincho);
    page.setFontSize(9);
    steps.step();

    // The reception box and the form mark.
    const Write receptionValues[] = {
        {.cells = "Z2:AB2", .merged = true, .align = center, .text = dateText(header.mousikomiBi)},
        {.cells = "Z3:AB3", .merged = true, .align = center, .text = header.uketukeNo},
        {.cells = "Z4:AB4", .merged = true, .align = center, .text = dateText(header.uketukeBi)},
        {.cells = "AB1", .align = right, .text = QStringLiteral("<様式-2>")},
    };
    applyAll(sheet, receptionLabels, steps);
    applyAll(sheet, receptionValues, steps);

    const Write title[] = {
        {.cells = "C1:V3", .merged = true, .size = 14, .align = center, .text = sheet2Name},
    };
    applyAll(sheet, title, steps);

    // The header band of row 4; the contract power stands without its "①".
    const Write headerBand[] = {
        {.cells = "A4:C4", .merged = true, .align = center, .text = QStringLiteral("お客さま名")},
        {.cells = "D4:G4", .merged = true, .shrink = true, .text = header.kyakusama},
        {.cells = "H4", .align = center, .text = QStringLiteral("業　種")},
        {.cells = "I4", .shrink = true, .text = header.gyousyu},
        {.cells = "J4:K4", .merged = true, .align = center, .shrink = true, .text = QStringLiteral("受電電圧")},
        {.cells = "L4:M4", .merged = true, .align = center, .text = withoutKV(header.juden)},
        {.cells = "N4", .align = center, .text = QStringLiteral("kV")},
        {.cells = "O4:P4",
         .merged = true,
         .size = 8,
         .align = center,
         .shrink = true,
         .text = QStringLiteral("契約電力相当値")},
        {.cells = "Q4:R4", .merged = true, .align = justify, .shrink = true, .text = header.keiyaku},
        {.cells = "S4", .align = justify, .text = QStringLiteral("kW")},
        {.cells = "T4:U4", .merged = true, .align = center, .text = QStringLiteral("補正率β")},
        {.cells = "V4", .text = header.beta},
    };
    applyAll(sheet, headerBand, steps);

    applyAll(sheet, paneHeadings, steps);

    // The captions of the diagram pane; the 12-pulse case has no equivalent circuit.
    const bool twelvePulse = record.circuit.configuration == sheets::Configuration::TwelvePulse;
    const Write diagramCaptions[] = {
        {.cells = "B10", .size = 9, .text = QStringLiteral("【単線結線図】")},
        {.cells = "B31", .size = 9, .text = QStringLiteral("【等価回路】")},
    };
    applyAll(sheet, std::span(diagramCaptions).first(twelvePulse ? 1 : 2), steps);

    applyAll(sheet, resultTableFrame, steps);

    for (std::span<const Line> group :
         {std::span<const Line>(headerBandLines), std::span<const Line>(receptionBoxLines),
          std::span<const Line>(outerFrameLines), std::span<const Line>(paneLines),
          std::span<const Line>(resultTableLines)}) {
        drawLines(sheet, group);
        steps.step();
    }

    // The circuit data boxes: the breaking current in every case, then
    // those of the pattern and configuration.
    writeBox(sheet, {11, "(Is)", "遮断容量", {{record.circuit.is, "kA"}}}, steps);
    for (const Box& box : configurationBoxes(record.circuit)) writeBox(sheet, box, steps);
}

}  // namespace excel::sheet2

namespace excel {

void writeSheet2(const WorkbookRecord& record, Worksheet& sheet, ProgressSteps& steps) {
    const int first = steps.count();
    sheet2::writeFrame(record, sheet, steps);
    sheet2::writeDetailPane(record, sheet, steps);
    int tableSteps = sheet2::resultTableCells;
    if (const auto total = stepsOfCase(record.circuit))
        tableSteps = std::max(0, *total - (steps.count() - first) - resultNoteSteps);
    sheet2::writeResultTable(record.results, sheet, steps, tableSteps);
    sheet2::writeResultNote(record.results, sheet, steps);
}

}  // namespace excel
