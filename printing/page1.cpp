/*
 * Draws page 1 of the harmonic outflow current calculation sheet onto a PageCanvas. Constant
 * tables hold the page coordinates of boxes, rules, headings and fixed texts. drawPage1 runs the
 * helpers over these tables in a set order, then fills in the header, the check-marked entry
 * notes, twenty appliance rows, the totals and the upper limits from a Sheet1Table. Pen, text
 * size, face and colour stay set on the canvas between calls, so the call order in drawPage1
 * decides which face and size each part gets. Grid numbers go through blankIfZero with a kind and
 * mask per column.
 */
#include "printing/page1.h"

#include "printing/kiki_columns.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/textfile.h"
#include "printing/shared_texts.h"
#include "printing/sheet_header.h"

#include <optional>
#include <span>

namespace printing {

namespace {

using platform::Decimal;

// A text at a fixed place with its size in points before scaling.
struct SizedText {
    int x;
    int y;
    int size;
    const char16_t* text;
};

struct Box {
    int left, top, right, bottom;
};
// A rule from (x1, y1) to (x2, y2), or `count` parallel rules, each moved by (dx, dy) from the one before.
struct Rule {
    // dx, dy and count default to a single rule. {446, 1454, 6562, 1454, 0, 76, 19} draws 19
    // horizontals at y = 1454, 1530, … up to 1454 + 18 × 76 = 2822.
    int x1, y1, x2, y2;
    int dx = 0, dy = 0, count = 1;
};

// The boxes other than the header band and the reception box, thick.
constexpr Box thickBoxes[] = {
    {446, 850, 6562, 2898},    // equipment table
    {3979, 3276, 6562, 3580},  // upper limits
    {5530, 3940, 6562, 4245},  // author
};

constexpr Rule thickRules[] = {
    {446, 1378, 6562, 1378},   // under the headings
    {2426, 3202, 6562, 3202},  // bottom of the totals
    {2426, 2898, 2426, 3202},  // left side of the totals
    {3979, 852, 3979, 3202},   // between the first and the second step
    {6562, 924, 6562, 3202},
};

// The order separators start at x = 4756 and step 258 across seven rules, ending at 4756 + 6 × 258
// = 6304. This splits 4498 to 6562 into eight order columns. The upper-limit rules do the same
// from 4498 with eight rules.
constexpr Rule thinRules[] = {
    // the equipment table's horizontals, then one rule between each two appliance rows
    {446, 924, 6562, 924},
    {446, 1003, 2246, 1003},
    {4501, 1299, 6562, 1299},
    {446, 1454, 6562, 1454, 0, 76, 19},
    // the totals' rows
    {2426, 2974, 6562, 2974, 0, 76, 3},
    // the columns
    {586, 1003, 586, 2898},
    {1496, 1003, 1496, 2898},
    {1874, 1003, 1874, 2898},
    {2246, 924, 2246, 2898},
    {2688, 924, 2688, 2898},
    {2941, 924, 2941, 2898},
    {3201, 924, 3201, 2898},
    {3461, 924, 3461, 2898},
    {4236, 924, 4236, 2898},
    {2426, 924, 2426, 3202},
    {3721, 924, 3721, 3202},
    {4498, 924, 4498, 3202},
    {4756, 1299, 4756, 3202, 258, 0, 7},  // between the orders
    // the link down to the upper limits, and their rows and order columns
    {3979, 3202, 3979, 3281},
    {3979, 3428, 6562, 3428, 0, 76, 2},
    {4498, 3428, 4498, 3580, 258, 0, 8},
};

// Headings of the equipment table, in the canvas's face (sizes before scaling).
constexpr SizedText headings[] = {
    {2066, 857, 7, u"第１ステップ"},
    {5126, 857, 7, u"第２ステップ"},
    {1026, 933, 7, u"高　調　波　発　生　機　器"},
    {490, 1156, 7, u"№"},
    {928, 1156, 7, u"機器名称"},
    {1568, 1156, 7, u"製造業者"},
    {2001, 1156, 7, u"型式"},
    {2281, 1156, 7, u"相数"},
    {2436, 933, 7, u"②　※2"},
    {2442, 1009, 7, u"定格入力"},
    {2442, 1085, 7, u"　 容量"},
    {2428, 1310, 7, u"　 [kVA]"},
    {2788, 933, 7, u"③"},
    {2758, 1085, 7, u"台数"},
    {2954, 933, 6, u"④=②×③"},
    {2960, 1009, 7, u"定格入力"},
    {2960, 1085, 7, u"　 容量"},
    {2950, 1155, 7, u"　（合計）"},
    {3050, 1234, 7, u"Pi"},
    {3001, 1310, 7, u"[kVA]"},
    {3304, 933, 7, u"⑤"},
    {3276, 1009, 7, u"回路"},
    {3247, 1085, 7, u"種別№"},
    {3564, 933, 7, u"⑥"},
    {3536, 1009, 7, u"換算"},
    {3536, 1085, 7, u"係数"},
    {3566, 1234, 7, u"Ki"},
    {3734, 933, 6, u"⑦=④×⑥"},
    {3736, 1009, 7, u"　 等価"},
    {3736, 1085, 7, u"　 容量"},
    {3772, 1234, 7, u"Ki×Pi"},
    {3780, 1310, 7, u"[kVA]"},
    {4021, 933, 7, u"⑨　※2"},
    {3996, 1009, 7, u"定格入力"},
    {3996, 1085, 7, u"　 電流"},
    {4002, 1160, 6, u"(受電電圧"},
    {4004, 1238, 6, u"　 換算値)"},
    {4054, 1310, 7, u"[mA]"},
    {4344, 933, 7, u"⑩"},
    {4316, 1009, 7, u"最大"},
    {4286, 1085, 7, u"稼働率"},
    {4358, 1234, 7, u"k"},
    {4321, 1310, 7, u"[％]"},
    {4512, 933, 7, u"⑪=⑨×高調波発生量×⑩"},
    {5268, 1079, 7, u"高調波流出電流[mA]"},
    {4579, 1310, 7, u"5次 "},
    {4839, 1310, 7, u"7次 "},
    {5085, 1310, 7, u"11次 "},
    {5343, 1310, 7, u"13次 "},
    {5601, 1310, 7, u"17次 "},
    {5859, 1310, 7, u"19次 "},
    {6117, 1310, 7, u"23次 "},
    {6375, 1310, 7, u"25次 "},
};

// The entry notes; a line without text is the check-mark line of that number.
struct NoteLine {
    int x;
    int y;
    const char16_t* text;
    // An index into checkMarkLines, used only where text is null; the three null lines use 0, 1
    // and 2.
    int checkMarkLine = -1;
};
constexpr NoteLine entryNotes[] = {
    {456, 2906, u"<記入方法>"},
    {456, 2982, u"第１ステップ"},
    {456, 3058, u"○　高調波発生機器を全て抽出し，必要事項を記入する。"},
    {456, 3134, u"○　回路種別No.10の機器は，当該機器の製造業者が作成する<様式-3>，"},
    {456, 3210, u"　　カタログ，仕様書等により，換算係数，高調波電流発生量を確認する。"},
    {456, 3286, u"○　次のⅠ～Ⅴのうち，該当条件にチェックマークを記入する。"},
    {458, 3362, nullptr, 0},
    {458, 3438, nullptr, 1},
    {458, 3514, nullptr, 2},
    {458, 3590, u"　     →　Ⅰ～Ⅴ全て該当する場合は，⑦以降の検討は不要"},
    {458, 3666, u"　　   →　ⅠかつⅢに該当する場合は，低減係数0.9を適用し，⑧’を計算する。"},
    {456, 3742, u"○　限度値 50kVA(6.6kV受電)，300kVA(22,33kV受電)，2,000kVA(66kV以上受電)　により判定する。"},
    {456, 3818, u"　　→　P０（⑧又は⑧’） ＞ 限度値　となる場合は，第２ステップへ"},
    {456, 3894, u"第２ステップ"},
    {456, 3970, u"○　対象次数：高次の高調波が特段の支障とならない場合は，第5次及び第7次とする。"},
    {456, 4046, u"○　ⅠかつⅢに該当する場合は，低減係数γn　(γ5=0.7，γ7=0.9，γ11以上は1.0)を適用し，⑭を計算する。"},
    {456, 4122, u"○　高調波流出電流（⑬又は⑭） ＞ 高調波流出電流の上限値(⑮)　となる場合は，"},
    {458, 4198,
     u"　　指針202-1の2.の「(4) "
     u"高調波流出電流の詳細計算と抑制対策の検討」を実施し，この内容を計算書（その２）に記載する。"},
    {458, 4274, u"　　詳細計算では，低減係数γnを適用できないため，⑭ではなく⑬の値をもとにして検討する。"},
};

constexpr FixedText footNotes[] = {
    {3740, 3595, u"※1「ビルの規模による補正率」をいい，βに表202-3-3の値を適用する。ただし，表202-3-3は標準値で"},
    {3740, 3671, u"　　あり，高調波発生機器の稼働パターンに特徴がある等の場合には，一般送配電事業者との協議により"},
    {3740, 3747, u"　 「ビルの規模による補正率」を決定する。また，ビル以外の場合は，1を適用する。"},
    {3740, 3823, u"※2 厳密には，②に基本波入力容量，⑨に基本波入力電流を用いて計算することが望ましいが，"},
    {3735, 3899, u"　　定格入力容量，定格入力電流を用いて計算してもよい。"},
};

// The left column at x = 2438 labels the step-1 sums and the right column at x = 3988 the
// currents, in four rows.
constexpr FixedText totalsLabels[] = {
    {2438, 2908, sheets::texts::kTotalsSumPage}, {2438, 2984, sheets::texts::kTotalsReduced},
    {2438, 3060, sheets::texts::kTotalsLimit},   {2438, 3134, sheets::texts::kTotalsSecondStep},
    {3988, 2908, sheets::texts::kTotalsIn},      {3988, 2984, sheets::texts::kTotalsInBeta},
    {3988, 3060, sheets::texts::kTotalsInGamma}, {3988, 3134, sheets::texts::kTotalsVerdict},
};

constexpr FixedText upperLimitLabels[] = {
    {4962, 3280, u"高調波流出電流の上限値"},
    {3988, 3356, u"⑮=契約電力相当値1kW当たりの高調波流出電流の上限値×①"},
    {4160, 3437, u"次  数"},
    {4579, 3437, u"5次 "},
    {4839, 3437, u"7次 "},
    {5085, 3437, u"11次 "},
    {5343, 3437, u"13次 "},
    {5601, 3437, u"17次 "},
    {5859, 3437, u"19次 "},
    {6117, 3437, u"23次 "},
    {6375, 3437, u"25次 "},
};
constexpr FixedText upperLimitValueLabel = {3988, 3514, u"上限値 [mA]"};

// The author box: its caption and the two creator lines.
constexpr FixedText authorCaption = {5538, 3955, u"作成者"};
constexpr int authorX = 5750;
constexpr int authorY[] = {4045, 4124};

// The equipment rows.
constexpr int firstRowY = 1384;
// Appliance rows are 76 units apart from y = 1384, so row 19 prints at 1384 + 19 × 76 = 2828,
// inside the table's bottom at 2898.
constexpr int rowStep = 76;
constexpr int orderStep = 258;     // between the order columns everywhere on the page
// Measured in CP932 bytes, where a full-width character counts two: 17 full-width characters (34
// bytes) keep the normal size, while 18 print smaller.
constexpr int longNameBytes = 34;  // a longer appliance name prints smaller
constexpr Decimal nameFactor(std::string_view("0.8"));
constexpr Decimal longNameFactor(std::string_view("0.916"));

struct NumberColumn {
    int col;
    int x;
    CellKind kind;
    NumberMask mask;
};
// Each entry gives a grid column, the x at which its text prints in every row, and the kind and
// mask passed to blankIfZero.
constexpr NumberColumn rowNumbers[] = {
    {kiki::colSousuu, 2113, CellKind::Number, mask0f},
    {kiki::colTeikakuYouryou, 2374, CellKind::Number, mask2f},
    {kiki::colDaisuu, 2632, CellKind::Number, mask0f},
    {kiki::colPi, 2892, CellKind::Number, mask2f},  // "%10.f"
    {kiki::colKairoSyubetu, 3150, CellKind::Number, mask0f},
    {kiki::colKi, 3412, CellKind::Number, mask1f},
    {kiki::colToukaYouryou, 3670, CellKind::Number, mask2f},
    {kiki::colTeikakuDenryu, 3926, CellKind::Number, mask1f},
    {kiki::colK, 4188, CellKind::Number, mask0n},
};
constexpr int rowNumberX = 275;
constexpr int nameX = 610, makerX = 1520, modelX = 1899;
constexpr int firstOrderX = 4451;  // the outflow currents, and every per-order value below them

// The totals: the sums in column 1 and the orders in columns 3 to 10, rows 0 to 3.
constexpr int totalsY[] = {2904, 2980, 3056};
constexpr int totalsValueX = 3670;
constexpr int judgementY = 3134;
constexpr int step2JudgementX = 3820;
constexpr int firstOrderJudgementX = 4601;
constexpr int colTotalsValue = 1;
constexpr int colTotalsFirstOrder = 3;
// Row 3 of the totals grid holds the judgements, which go through drawJudgement instead of
// printing as numbers.
constexpr int judgementRow = 3;
// The upper limits: row 0, columns 1 to 8.
constexpr int upperLimitY = 3514;
constexpr int colFirstUpperLimit = 1;

void drawRule(PageCanvas& page, const Rule& r) {
    // Each repeat shifts both ends by i × (dx, dy), so a count of 1 draws only the given rule.
    for (int i = 0; i < r.count; ++i) page.line(r.x1 + i * r.dx, r.y1 + i * r.dy, r.x2 + i * r.dx, r.y2 + i * r.dy);
}

void drawTexts(PageCanvas& page, std::span<const FixedText> texts) {
    for (const FixedText& t : texts) drawText(page, t);
}

void drawRules(PageCanvas& page) {
    // The header band and reception box frames come first, then the thick boxes and rules, then
    // the thin ones; the pen set last stays set on the canvas.
    drawHeaderBandFrame(page, HeaderKind::Sheet1);
    drawReceptionBoxFrame(page);
    page.setPen(thickPen);
    for (const Box& b : thickBoxes) page.box(b.left, b.top, b.right, b.bottom);
    for (const Rule& r : thickRules) drawRule(page, r);
    page.setPen(thinPen);
    for (const Rule& r : thinRules) drawRule(page, r);
}

void drawHeadings(PageCanvas& page) {
    // The size is set for each heading because sizes 6 and 7 are mixed. The face is whatever the
    // canvas has, since drawPage1 calls this before switching to Mincho.
    for (const SizedText& t : headings) {
        page.setSize(t.size);
        page.text(t.x, t.y, QString::fromUtf16(t.text));
    }
}

// The conditions of sheet 1.
enum class Condition { I, II, III, IV, V };
// Maps a condition to its flag in the table; the final false is reached only for a value outside
// the five enumerators.
bool isSet(const sheets::Sheet1Table& table, Condition c) {
    switch (c) {
        case Condition::I:
            return table.conditionI;
        case Condition::II:
            return table.conditionII;
        case Condition::III:
            return table.conditionIII;
        case Condition::IV:
            return table.conditionIV;
        case Condition::V:
            return table.conditionV;
    }
    return false;
}

// The check-mark lines of the entry notes: each prints as one whole text with
// "■" for a condition that is set and "□" for one that is not.
struct CheckMarkLine {
    const char16_t* text;  // %1 and %2 are the marks
    Condition first;
    std::optional<Condition> second;
};
const CheckMarkLine checkMarkLines[] = {
    {u"　　 %1　Ⅰ．高圧受電　　　%2　Ⅲ．進相コンデンサが全て直列リアクトル付", Condition::I, Condition::III},
    {u"　　 %1　Ⅱ．ビル　　　　　%2　Ⅳ．換算係数Ki=1.8を超過する機器なし", Condition::II, Condition::IV},
    {u"　　 %1　Ⅴ．高調波発生機器比率35％以下（④の合計値／①×100≦35％）", Condition::V, std::nullopt},
};

QString checkMarkText(const sheets::Sheet1Table& table, const CheckMarkLine& line) {
    const auto mark = [&table](Condition c) { return isSet(table, c) ? QStringLiteral("■") : QStringLiteral("□"); };
    QString text = QString::fromUtf16(line.text).arg(mark(line.first));
    return line.second ? text.arg(mark(*line.second)) : text;
}

void drawNotes(PageCanvas& page, const sheets::Sheet1Table& table) {
    // Entry notes and footnotes share size 6; the author box, totals labels and upper-limit labels
    // then use size 7.
    page.setSize(6);
    // A note with text prints that text. A null text prints the check-mark line its checkMarkLine
    // selects, built from the table's condition flags.
    for (const NoteLine& n : entryNotes)
        page.text(n.x, n.y,
                  n.text ? QString::fromUtf16(n.text) : checkMarkText(table, checkMarkLines[n.checkMarkLine]));
    drawTexts(page, footNotes);

    page.setSize(7);
    drawText(page, authorCaption);
    // The two creator lines come from the table as entered.
    page.text(authorX, authorY[0], table.author1);
    page.text(authorX, authorY[1], table.author2);

    drawTexts(page, totalsLabels);
    drawTexts(page, upperLimitLabels);
}

void drawRow(PageCanvas& page, const sheets::TextGrid& grid, int row) {
    // Row 2, for instance, prints at y = 1384 + 2 × 76 = 1536.
    const int y = firstRowY + rowStep * row;
    const auto cell = [&](int col) { return grid.cell(col, row); };

    page.setSize(7);
    page.text(rowNumberX, y, blankIfZero(cell(kiki::colKikiNo), CellKind::RowNumber, mask0f));

    const QString name = cell(kiki::colKikiMeisyou);
    // A name of up to 34 bytes prints at size 7 scaled by 0.8, six units lower. A longer one
    // prints at size 6 scaled by 0.916, ten units lower.
    if (platform::cp932ByteLength(name) <= longNameBytes) {
        page.setSize(7, nameFactor);
        page.text(nameX, y + 6, name);
    } else {
        page.setSize(6, longNameFactor);
        page.text(nameX, y + 10, name);
    }
    // The maker goes back to the scaled size 7 whichever size the name used, and the model and
    // numbers to plain size 7.
    page.setSize(7, nameFactor);
    page.text(makerX, y + 6, cell(kiki::colSeizouGyousya));
    page.setSize(7);
    page.text(modelX, y, cell(kiki::colKeisiki));

    for (const NumberColumn& c : rowNumbers) page.text(c.x, y, blankIfZero(cell(c.col), c.kind, c.mask));
    // The eight outflow currents come from grid columns 13 to 20 and print at x = 4451 + 258 × i,
    // so the 25th order (i = 7) prints at 6257.
    for (int i = 0; i < kiki::orderCount; ++i) {
        page.text(firstOrderX + orderStep * i, y,
                  blankIfZero(cell(kiki::colRyusyutsu + i), CellKind::DashPadded, mask1f));
    }
}

void drawTotalsValues(PageCanvas& page, const sheets::TextGrid& grid) {
    page.setSize(7);
    // Rows 0 to 2 of the totals grid hold the sums: column 1 prints at x = 3670 and columns 3 to
    // 10 under the eight orders.
    for (int row = 0; row < 3; ++row) {
        page.text(totalsValueX, totalsY[row], blankIfZero(grid.cell(colTotalsValue, row), CellKind::DashEmpty, mask2f));
        for (int i = 0; i < kiki::orderCount; ++i) {
            page.text(firstOrderX + orderStep * i, totalsY[row],
                      blankIfZero(grid.cell(colTotalsFirstOrder + i, row), CellKind::DashPadded, mask1f));
        }
    }
    // Column 1 of the judgement row is the step-2 verdict at x = 3820; columns 3 to 10 print at x
    // = 4601 + 258 × i.
    drawJudgement(page, step2JudgementX, judgementY, grid.cell(colTotalsValue, judgementRow));
    for (int i = 0; i < kiki::orderCount; ++i)
        drawJudgement(page, firstOrderJudgementX + orderStep * i, judgementY,
                      grid.cell(colTotalsFirstOrder + i, judgementRow));
    // Sets black after the judgements for the text drawn after this.
    page.setColour(platform::colours::kBlack);
}

void drawUpperLimitValues(PageCanvas& page, const sheets::TextGrid& grid) {
    // Sets no size of its own, so the label and values print at the size the canvas has after
    // drawTotalsValues.
    drawText(page, upperLimitValueLabel);
    for (int i = 0; i < kiki::orderCount; ++i) {
        // Row 0 of the upper-limits grid, columns 1 to 8, one value per order at the same x
        // positions as the currents.
        page.text(firstOrderX + orderStep * i, upperLimitY,
                  blankIfZero(grid.cell(colFirstUpperLimit + i, 0), CellKind::DashPadded, mask1f));
    }
}

}  // namespace

void drawPage1(PageCanvas& page, const sheets::SheetHeader& header, const sheets::Sheet1Table& table) {
    drawSheetTitle(page, QStringLiteral("高調波流出電流計算書（その１）"));
    drawRules(page);

    drawHeaderBandTexts(page, header, HeaderKind::Sheet1);
    drawReceptionBoxTexts(page, header);
    page.setSize(7);
    // The form label prints at size 7 in the canvas's face before Mincho is set, as the headings
    // do.
    page.text(6331, 466, QStringLiteral("<様式-1>"));
    drawHeadings(page);

    // From here on every text uses Mincho: the notes, author, labels, rows, totals and limits.
    page.setFace(platform::kMincho);
    drawNotes(page, table);

    // Black is set before the rows, and the totals set it again after their judgements.
    page.setColour(platform::colours::kBlack);
    for (int row = 0; row < kiki::rowCount; ++row) drawRow(page, table.appliances, row);

    drawTotalsValues(page, table.totals);
    drawUpperLimitValues(page, table.upperLimits);
}

}  // namespace printing
