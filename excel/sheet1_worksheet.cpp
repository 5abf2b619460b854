// The first worksheet: sheet 1 of the calculation ("<様式-1>") on columns A to
// V and rows 1 to 51, copied from the header and the tables of sheet 1 as the
// main window shows them, with the fixed texts and the frame lines of the
// form. Each group of cell operations is one step of the progress bar.
#include "excel/workbook_export.h"

#include "platform/fonts.h"
#include "printing/shared_texts.h"

#include <span>

using excel::Line;
using platform::BorderWeight;
using platform::ColorIndex;
using platform::Edge;
using platform::HAlign;
using platform::Range;
using platform::Worksheet;

namespace {

// Places in the tables of sheet 1.
constexpr int applianceRows = 20;       // appliance rows 0 .. 19
constexpr int firstApplianceRow = 13;   // worksheet row of grid row 0
constexpr int colFirstGridOrder = 13;   // appliances: outflow currents of the eight orders
constexpr int totalsRows = 4;           // totals rows 0 .. 3
constexpr int firstTotalsRow = 33;      // worksheet row of totals row 0
constexpr int colTotalsValue = 1;       // totals: Po, PoDash, gendoti, step2Youhi
constexpr int colTotalsFirstOrder = 3;  // totals: the orders in columns 3 .. 10
constexpr int colJougenFirstOrder = 1;  // upper limits row 0: the orders in columns 1 .. 8
constexpr int upperLimitRow = 41;       // worksheet row of the upper limits
constexpr int orderCount = 8;
constexpr char firstOrderColumn = 'O';  // worksheet columns O .. V hold the orders

const QString resultFormat = QStringLiteral("#,###.0");

// One write of the fixed parts of the form: a block of cells with its merge,
// shrink, alignment, size and text (each left as it is when not given).
struct Put {
    const char* cells;
    bool merged = false;
    bool shrink = false;
    std::optional<HAlign> align = {};
    int size = 0;
    std::optional<QString> text = {};
    bool sameStep = false;  // part of the step of the write before it
};

struct FontSize {
    const char* cells;
    int points;
};

constexpr Edge left = Edge::Left;
constexpr Edge right = Edge::Right;
constexpr Edge top = Edge::Top;
constexpr Edge bottom = Edge::Bottom;
constexpr BorderWeight hair = BorderWeight::Hairline;
constexpr BorderWeight thin = BorderWeight::Thin;

// Column widths of A to V in character units; rows 1 to 3 are 13 points
// high, rows 4 to 51 12 points.
constexpr int columnWidths[] = {3, 6, 16, 9, 9, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};

constexpr FontSize fontSizes[] = {
    {"A1:V32", 10}, {"G33:V41", 9}, {"A33:F51", 8}, {"L42:V46", 8}, {"S47:V50", 9},
};

// The sizes of the entry notes and the foot notes, over those above.
constexpr FontSize noteSizes[] = {{"A33:B51", 9}, {"L42:L46", 9}};

const Put receptionBox[] = {
    {.cells = "S2:T2", .merged = true, .text = "申込年月日"},
    {.cells = "S3:T3", .merged = true, .text = "受付№      "},
    {.cells = "S4:T4", .merged = true, .text = "受付年月日"},
};

// The headings of the equipment table. Cells given no alignment keep the
// centring across the selection of rows 1 to 12.
const Put tableHeadings[] = {
    {.cells = "A6:L6", .merged = true, .align = HAlign::Center, .text = "第１ステップ"},
    {.cells = "M6:V6", .merged = true, .align = HAlign::Center, .text = "第２ステップ"},
    {.cells = "A7:E7", .merged = true, .align = HAlign::Center, .text = "高　調　波　発　生　機　器"},
    {.cells = "A8:A12", .merged = true, .align = HAlign::Center, .text = "№"},
    {.cells = "B8:C12", .merged = true, .align = HAlign::Center, .text = "機器名称"},
    {.cells = "D8:D12", .merged = true, .align = HAlign::Center, .text = "製造業者"},
    {.cells = "E8:E12", .merged = true, .align = HAlign::Center, .text = "型式"},
    {.cells = "F8:F12", .merged = true, .align = HAlign::Center, .text = "相数"},
    {.cells = "G7", .align = HAlign::Justify, .text = "②　※2"},
    {.cells = "G8", .align = HAlign::Center, .text = "定格入力"},
    {.cells = "G9", .align = HAlign::Center, .text = "容量", .sameStep = true},
    {.cells = "G12", .align = HAlign::Center, .text = "[kVA]", .sameStep = true},
    {.cells = "H7", .text = "③"},
    {.cells = "H9", .align = HAlign::Center, .text = "台数"},
    {.cells = "I7", .shrink = true, .text = "④=②×③"},
    {.cells = "I8", .align = HAlign::Center, .text = "定格入力"},
    {.cells = "I9", .align = HAlign::Center, .text = "容量", .sameStep = true},
    {.cells = "I10", .align = HAlign::Center, .text = "（合計）", .sameStep = true},
    {.cells = "I11", .align = HAlign::Center, .text = "Pi", .sameStep = true},
    {.cells = "I12", .align = HAlign::Center, .text = "[kVA]", .sameStep = true},
    {.cells = "J7", .text = "⑤"},
    {.cells = "J8", .align = HAlign::Center, .text = "回路"},
    {.cells = "J9", .align = HAlign::Center, .text = "種別№", .sameStep = true},
    {.cells = "K7", .text = "⑥"},
    {.cells = "K8", .align = HAlign::Center, .text = "換算"},
    {.cells = "K9", .align = HAlign::Center, .text = "係数", .sameStep = true},
    {.cells = "K11", .align = HAlign::Center, .text = "Ki", .sameStep = true},
    {.cells = "L7", .shrink = true, .text = "⑦=④×⑥"},
    {.cells = "L8", .align = HAlign::Center, .text = "等価"},
    {.cells = "L9", .align = HAlign::Center, .text = "容量", .sameStep = true},
    {.cells = "L11", .align = HAlign::Center, .text = "Ki×Pi", .sameStep = true},
    {.cells = "L12", .align = HAlign::Center, .text = "[kVA]", .sameStep = true},
    {.cells = "M7", .shrink = true, .text = "⑨　※2"},
    {.cells = "M8", .align = HAlign::Center, .text = "定格入力"},
    {.cells = "M9", .align = HAlign::Center, .text = "電流", .sameStep = true},
    {.cells = "M10", .align = HAlign::Center, .size = 8, .text = "(受電電圧"},
    {.cells = "M11", .align = HAlign::Center, .size = 8, .text = "　 換算値)", .sameStep = true},
    {.cells = "M12", .align = HAlign::Center, .text = "[mA]"},
    {.cells = "N7", .text = "⑩"},
    {.cells = "N8", .align = HAlign::Center, .text = "最大"},
    {.cells = "N9", .align = HAlign::Center, .text = "稼働率", .sameStep = true},
    {.cells = "N11", .align = HAlign::Center, .text = "k", .sameStep = true},
    {.cells = "N12", .align = HAlign::Center, .text = "[％]", .sameStep = true},
    {.cells = "O7:V7", .merged = true, .align = HAlign::Justify, .text = "⑪=⑨×高調波発生量×⑩"},
    {.cells = "O8:V10", .merged = true, .align = HAlign::Center, .text = "高調波流出電流[mA]"},
    {.cells = "O11:V11", .merged = true},
    {.cells = "O12", .align = HAlign::Center, .text = "5次 "},
    {.cells = "P12", .align = HAlign::Center, .text = "7次 ", .sameStep = true},
    {.cells = "Q12", .align = HAlign::Center, .text = "11次 ", .sameStep = true},
    {.cells = "R12", .align = HAlign::Center, .text = "13次 ", .sameStep = true},
    {.cells = "S12", .align = HAlign::Center, .text = "17次 ", .sameStep = true},
    {.cells = "T12", .align = HAlign::Center, .text = "19次 ", .sameStep = true},
    {.cells = "U12", .align = HAlign::Center, .text = "23次 ", .sameStep = true},
    {.cells = "V12", .align = HAlign::Center, .text = "25次 ", .sameStep = true},
};

QString fixed(const char16_t* text) { return QString::fromUtf16(text); }

const Put totalsCaptions[] = {
    {.cells = "G33:K33", .merged = true, .text = fixed(sheets::texts::kTotalsSumWorkbook)},
    {.cells = "G34:K34", .merged = true, .text = fixed(sheets::texts::kTotalsReduced)},
    {.cells = "G35:K35", .merged = true, .text = fixed(sheets::texts::kTotalsLimit)},
    {.cells = "G36:K36", .merged = true, .text = fixed(sheets::texts::kTotalsSecondStep)},
    {.cells = "M33:N33", .merged = true, .text = fixed(sheets::texts::kTotalsIn)},
    {.cells = "M34:N34", .merged = true, .text = fixed(sheets::texts::kTotalsInBeta)},
    {.cells = "M35:N35", .merged = true, .text = fixed(sheets::texts::kTotalsInGamma)},
    {.cells = "M36:N36", .merged = true, .text = fixed(sheets::texts::kTotalsVerdict)},
};

// The entry notes, one step per worksheet row; B39 to B41 (the check-mark
// lines) are written from the conditions.
const Put entryNotes[] = {
    {.cells = "A33", .text = "<記入方法>"},
    {.cells = "A34", .text = "第１ステップ"},
    {.cells = "A35", .text = "○"},
    {.cells = "B35", .text = "高調波発生機器を全て抽出し，必要事項を記入する。", .sameStep = true},
    {.cells = "A36", .text = "○"},
    {.cells = "B36", .text = "回路種別No.10の機器は，当該機器の製造業者が作成する<様式-3>，", .sameStep = true},
    {.cells = "B37", .text = "カタログ，仕様書等により，換算係数，高調波電流発生量を確認する。"},
    {.cells = "A38", .text = "○"},
    {.cells = "B38", .text = "次のⅠ～Ⅴのうち，該当条件にチェックマークを記入する。", .sameStep = true},
};
const Put entryNotesAfterMarks[] = {
    {.cells = "B42", .text = "　　→　Ⅰ～Ⅴ全て該当する場合は，⑦以降の検討は不要。"},
    {.cells = "B43", .text = "　　→　ⅠかつⅢに該当する場合は，低減係数0.9を適用し，⑧’を計算する。"},
    {.cells = "A44", .text = "○"},
    {.cells = "B44",
     .text = "限度値 50kVA(6.6kV受電)，300kVA(22,33kV受電)，2,000kVA(66kV以上受電)　により判定する。",
     .sameStep = true},
    {.cells = "B45", .text = "→　P０（⑧又は⑧’） ＞ 限度値　となる場合は，第２ステップへ"},
    {.cells = "A46", .text = "第２ステップ"},
    {.cells = "A47", .text = "○"},
    {.cells = "B47",
     .text = "対象次数：高次の高調波が特段の支障とならない場合は，第5次及び第7次とする。",
     .sameStep = true},
    {.cells = "A48", .text = "○"},
    {.cells = "B48",
     .text = "ⅠかつⅢに該当する場合は，低減係数γn　(γ5=0.7，γ7=0.9，γ11以上は1.0)を適用し，⑭を計算する。",
     .sameStep = true},
    {.cells = "A49", .text = "○"},
    {.cells = "B49", .text = "高調波流出電流（⑬又は⑭） ＞ 高調波流出電流の上限値(⑮)　となる場合は，", .sameStep = true},
    {.cells = "B50",
     .text = "指針202-1の2.の「(4) "
             "高調波流出電流の詳細計算と抑制対策の検討」を実施し，この内容を計算書（その２）に記載する。"},
    {.cells = "B51", .text = "詳細計算では，低減係数γnを適用できないため，⑭ではなく⑬の値をもとにして検討する。"},
};

// The check-mark lines: a mark per condition and the fixed pieces after it.
const QString markOn = QStringLiteral("■");
const QString markOff = QStringLiteral("□");
const QString pieceI = QStringLiteral("　Ⅰ．高圧受電　　　");
const QString pieceIII = QStringLiteral("　Ⅲ．進相コンデンサが全て直列リアクトル付");
const QString pieceII = QStringLiteral("　Ⅱ．ビル　　　　 　　");
const QString pieceIV = QStringLiteral("　Ⅳ．換算係数Ki=1.8を超過する機器なし 　　");
const QString pieceV = QStringLiteral("　Ⅴ．高調波発生機器比率35％以下（④の合計値／①×100≦35％）");

const Put upperLimitCaptions[] = {
    {.cells = "M38:V38", .merged = true, .align = HAlign::Center, .text = "高調波流出電流の上限値"},
    {.cells = "M39", .text = "⑮=契約電力相当値1kW当たりの高調波流出電流の上限値×①"},
    {.cells = "M40:N40", .merged = true, .text = "次  数"},
    {.cells = "O40", .text = "5次"},
    {.cells = "P40", .text = "7次", .sameStep = true},
    {.cells = "Q40", .text = "11次", .sameStep = true},
    {.cells = "R40", .text = "13次", .sameStep = true},
    {.cells = "S40", .text = "17次", .sameStep = true},
    {.cells = "T40", .text = "19次", .sameStep = true},
    {.cells = "U40", .text = "23次", .sameStep = true},
    {.cells = "V40", .text = "25次", .sameStep = true},
    {.cells = "M40:V40", .align = HAlign::Center, .sameStep = true},
};

const Put footNotes[] = {
    {.cells = "L42",
     .text = "※1 「ビルの規模による補正率」をいい，βに表202-3-3の値を適用する。ただし，表202-3-3は標準値で"},
    {.cells = "L43",
     .text = "　　　あり，高調波発生機器の稼働パターンに特徴がある等の場合には，一般送配電事業者との協議により"},
    {.cells = "L44", .text = "　　　 「ビルの規模による補正率」を決定する。また，ビル以外の場合は，1を適用する。 "},
    {.cells = "L45", .text = "※2 厳密には，②に基本波入力容量，⑨に基本波入力電流を用いて計算することが望ましいが，"},
    {.cells = "L46", .text = "　　　定格入力容量，定格入力電流を用いて計算してもよい。"},
};

// The frame lines, in four groups (one step each).
constexpr Line headerBandLines[] = {
    {"Q4", right, thin}, {"A4:Q4", top, thin}, {"A4:Q4", bottom, thin}, {"A4:Q4", left, hair}, {"O4", left, thin},
};
constexpr Line receptionBoxLines[] = {
    {"S2:S4", left, thin},   {"V2:V4", right, thin},  {"S2:V2", top, thin},
    {"S4:V4", bottom, thin}, {"S2:V3", bottom, hair}, {"T2:T4", right, hair},
};
constexpr Line tableLines[] = {
    {"A6:V6", top, thin},      // top of the equipment table
    {"A13:V13", top, thin},    // under the column headings
    {"A33:V33", top, thin},    // under the appliance rows
    {"G37:V37", top, thin},    // under the totals
    {"M38:V38", top, thin},    // top of the upper limits
    {"M42:V42", top, thin},    // under the upper limits
    {"A6:A32", left, thin},    // left of the equipment table
    {"G33:G36", left, thin},   // left of the totals
    {"M6:M36", left, thin},    // between the first and the second step
    {"M37", left, hair},       // short line in the gap row
    {"M38:M41", left, thin},   // left of the upper limits
    {"V6:V36", right, thin},   // right of the table and the totals
    {"V38:V41", right, thin},  // right of the upper limits
    {"A7:V7", top, hair},      // under the step headings
    {"A8:E8", top, hair},      // under "高　調　波　発　生　機　器"
    {"O12:V12", top, hair},    // above the order headings
    {"A14:V32", top, hair},    // between the appliance rows
    {"M40:V41", top, hair},    // between the rows of the upper limits
    {"G34:V36", top, hair},    // between the rows of the totals
    {"B8:E32", left, hair},    // column lines A to E
    {"F7:K32", left, hair},    // column lines F to K
    {"L7:L36", left, hair},    // column line before L
    {"N7:N32", left, hair},    // column line before N
    {"O7:O36", left, hair},    // column line before O
    {"P12:V36", left, hair},   // between the order columns
    {"O40:V41", left, hair},   // between the order columns of the limits
};
constexpr Line authorBoxLines[] = {
    {"S47:S50", left, thin},
    {"V47:V50", right, thin},
    {"S47:V47", top, thin},
    {"S50:V50", bottom, thin},
};

void apply(Worksheet& sheet, const Put& put) {
    Range range = sheet.range(QString::fromLatin1(put.cells));
    if (put.merged) range.setMergeCells(true);
    if (put.shrink) range.setShrinkToFit(true);
    if (put.align) range.setHorizontalAlignment(*put.align);
    if (put.size) range.setFontSize(put.size);
    if (put.text) excel::putText(range, *put.text);
}

// Writes the table in order, one progress step per group of writes.
void putAll(Worksheet& sheet, std::span<const Put> table, excel::ProgressSteps& steps) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        apply(sheet, table[i]);
        if (i + 1 == table.size() || !table[i + 1].sameStep) steps.step();
    }
}

void setSizes(Worksheet& sheet, std::span<const FontSize> sizes) {
    for (const FontSize& size : sizes) sheet.range(QString::fromLatin1(size.cells)).setFontSize(size.points);
}

QString address(char column, int row) { return QChar::fromLatin1(column) + QString::number(row); }
QChar orderColumn(int order) { return QChar::fromLatin1(firstOrderColumn + order); }
Range orderCell(Worksheet& sheet, int order, int row) {
    return sheet.range(QString(orderColumn(order)) + QString::number(row));
}

QString mark(bool set) { return set ? markOn : markOff; }

}  // namespace

namespace excel {

QString originOfCell(const QString& sheet, const QString& cell) {
    if (sheet != sheet1Name) return {};
    // The appliance rows fill columns B to V of their worksheet rows.
    const platform::CellRect applianceCells = platform::parseAddress(
        address('B', firstApplianceRow) + u':' + address('V', firstApplianceRow + applianceRows - 1));
    const platform::CellRect at = platform::parseAddress(cell);
    if (!applianceCells.contains(at.top, at.left)) return {};
    return QStringLiteral("機器表の %1 行目").arg(at.top - applianceCells.top + 1);
}

void writeSheet1(const WorkbookRecord& record, Worksheet& sheet, ProgressSteps& steps) {
    const sheets::SheetHeader& header = record.header;
    const sheets::Sheet1Table& table = record.sheet1;
    // Page set-up around the grid of the page (A1 to V51).
    beginPageSetup(sheet, QStringLiteral("W1"), QStringLiteral("W52"));
    for (int i = 0; i < int(std::size(columnWidths)); ++i) sheet.setColumnWidth(i + 1, columnWidths[i]);
    sheet.range(QStringLiteral("A1:A3")).setRowHeight(13.0);
    sheet.range(QStringLiteral("A4:A51")).setRowHeight(12.0);
    endPageSetup(sheet);
    steps.step();

    // Fonts, and the title, whose centring across the selection is that of
    // every cell of rows 1 to 12 left without an alignment of its own.
    sheet.range(QStringLiteral("A1:V51")).setFontName(platform::kPMincho);
    sheet.range(QStringLiteral("B13:E32")).setFontName(platform::kMincho);
    setSizes(sheet, fontSizes);
    Range title = sheet.range(QStringLiteral("B1"), QStringLiteral("Q3"));
    title.setFontSize(14);
    title.setMergeCells(true);
    putText(title, sheet1Name);
    sheet.range(QStringLiteral("A1:V12")).setHorizontalAlignment(HAlign::CenterAcross);
    steps.step();

    // The header band of row 4.
    const Put headerBand[] = {
        {.cells = "A4:B4", .merged = true, .text = QStringLiteral("お客さま名")},
        {.cells = "C4:D4", .merged = true, .shrink = true, .text = header.kyakusama},
        {.cells = "E4", .text = QStringLiteral("業　種")},
        {.cells = "F4:G4", .merged = true, .shrink = true, .align = HAlign::Justify, .text = header.gyousyu},
        {.cells = "H4", .shrink = true, .text = QStringLiteral("受電電圧")},
        {.cells = "I4", .text = withoutKV(header.juden)},
        {.cells = "J4", .text = QStringLiteral("kV")},
        {.cells = "K4:L4", .merged = true, .shrink = true, .size = 9, .text = QStringLiteral("契約電力相当値")},
        {.cells = "M4:N4",
         .merged = true,
         .shrink = true,
         .align = HAlign::Justify,
         .text = QStringLiteral("①       ") + header.keiyaku + QStringLiteral(" kW")},
        {.cells = "O4:P4", .merged = true, .text = QStringLiteral("補正率β")},
        {.cells = "Q4", .text = header.beta},
        {.cells = "R4", .align = HAlign::Justify, .text = QStringLiteral("※1")},
    };
    putAll(sheet, headerBand, steps);

    // The reception box and the form mark.
    const Put receptionValues[] = {
        {.cells = "U2:V2", .merged = true, .text = dateText(header.mousikomiBi)},
        {.cells = "U3:V3", .merged = true, .text = header.uketukeNo},
        {.cells = "U4:V4", .merged = true, .text = dateText(header.uketukeBi)},
        {.cells = "V1", .text = QStringLiteral("<様式-1>")},
    };
    putAll(sheet, receptionBox, steps);
    putAll(sheet, receptionValues, steps);

    putAll(sheet, tableHeadings, steps);

    // Row numbers of the twenty appliance rows.
    for (int n = 1; n <= applianceRows; ++n) {
        const int row = firstApplianceRow - 1 + n;
        putText(sheet.range(address('A', row)), QString::number(n));
        sheet.range(address('B', row), address('C', row)).setMergeCells(true);
        steps.step();
    }

    putAll(sheet, totalsCaptions, steps);

    setSizes(sheet, noteSizes);
    steps.step();
    putAll(sheet, entryNotes, steps);
    const Put markLines[] = {
        {.cells = "B39", .text = mark(table.conditionI) + pieceI + mark(table.conditionIII) + pieceIII},
        {.cells = "B40", .text = mark(table.conditionII) + pieceII + mark(table.conditionIV) + pieceIV},
        {.cells = "B41", .text = mark(table.conditionV) + pieceV},
    };
    putAll(sheet, markLines, steps);
    putAll(sheet, entryNotesAfterMarks, steps);

    // The judgement cells are centred.
    sheet.range(QStringLiteral("L36")).setHorizontalAlignment(HAlign::Center);
    sheet.range(QStringLiteral("O36:V36")).setHorizontalAlignment(HAlign::Center);
    steps.step();

    putAll(sheet, upperLimitCaptions, steps);
    putAll(sheet, footNotes, steps);

    // The author box, and a space in the last cell of the page.
    putText(sheet.range(QStringLiteral("S47")), QStringLiteral("作成者"));
    putText(sheet.range(QStringLiteral("T48")), table.author1);
    putText(sheet.range(QStringLiteral("T49")), table.author2);
    putText(sheet.range(QStringLiteral("V51")), QStringLiteral(" "));
    steps.step();

    for (std::span<const Line> group :
         {std::span<const Line>(headerBandLines), std::span<const Line>(receptionBoxLines),
          std::span<const Line>(tableLines), std::span<const Line>(authorBoxLines)}) {
        drawLines(sheet, group);
        steps.step();
    }

    // The appliance rows, every cell copied, empty ones too: the name, maker
    // and model shrink to their cells; the numbers go in as numbers shown as
    // the grid shows them, without its padding.
    const sheets::TextGrid& kiki = table.appliances;
    for (int n = 0; n < applianceRows; ++n) {
        const int row = firstApplianceRow + n;
        putText(sheet.range(address('B', row), address('C', row)), kiki.cell(1, n));
        sheet.range(address('B', row)).setShrinkToFit(true);
        putText(sheet.range(address('D', row)), kiki.cell(2, n));
        sheet.range(address('D', row)).setShrinkToFit(true);
        putText(sheet.range(address('E', row)), kiki.cell(3, n));
        sheet.range(address('E', row)).setShrinkToFit(true);
        steps.step();
        for (int col = 4; col <= 12; ++col) {  // F (phases) to N (operating rate)
            putText(sheet.range(address(char('F' + col - 4), row)), kiki.cell(col, n));
            steps.step();
        }
        for (int order = 0; order < orderCount; ++order)
            putText(orderCell(sheet, order, row), kiki.cell(colFirstGridOrder + order, n));
        steps.step();
    }

    // The totals: L as the grid shows them; the orders shown with one decimal,
    // the verdicts "要" in red and "否" in black.
    const sheets::TextGrid& totals = table.totals;
    for (int n = 0; n < totalsRows; ++n) {
        const int row = firstTotalsRow + n;
        putText(sheet.range(address('L', row)), totals.cell(colTotalsValue, n));
        steps.step();
        for (int order = 0; order < orderCount; ++order)
            putText(orderCell(sheet, order, row), totals.cell(colTotalsFirstOrder + order, n));
        steps.step();
        for (int order = 0; order < orderCount; ++order)
            colourVerdict(orderCell(sheet, order, row), totals.cell(colTotalsFirstOrder + order, n));
        steps.step();
        for (int order = 0; order < orderCount; ++order)
            orderCell(sheet, order, row).setNumberFormatLocal(resultFormat);
        steps.step();
    }
    steps.step();

    // The upper limits.
    const sheets::TextGrid& limits = table.upperLimits;
    for (int order = 0; order < orderCount; ++order)
        putText(orderCell(sheet, order, upperLimitRow), limits.cell(colJougenFirstOrder + order, 0));
    steps.step();
    for (int order = 0; order < orderCount; ++order)
        orderCell(sheet, order, upperLimitRow).setNumberFormatLocal(resultFormat);
    steps.step();
}

}  // namespace excel
