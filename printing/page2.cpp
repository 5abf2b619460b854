#include "printing/page2.h"

#include "printing/sheet2_cells.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "printing/sheet_header.h"

#include <span>
#include <utility>

namespace printing {

namespace {

constexpr FixedText formMark = {6331, 466, u"<様式-2>"};
constexpr FixedText formNote = {451, 4405, u"（注）本様式により難い場合は，別の様式を用いてもよい。"};

// The page frame and the line that parts the diagram pane (left) from the detail pane (right).
constexpr int frameLeft = 446, frameTop = 850, frameRight = 6562, frameBottom = 4400;
constexpr int paneDivider = 3281;

// A pane heading: a thin box with its heading in 6 pt, and an instruction of
// two lines in 7 pt between drawn brackets.
struct PaneHeading {
    int left, top, right, bottom;
    FixedText heading[2];
    int openBracket, closeBracket;
    FixedText instruction[2];
};
// clang-format off
constexpr PaneHeading paneHeadings[] = {
    {446, 850, 846, 929,
     {{468, 864, u"構内単線結線図"}, {0, 0, nullptr}},
     920, 3090,
     {{954, 864, u"高調波発生機器，受電用変圧器，高調波を低減する機器の設置位置・諸元・"},
      {954, 932, u"電気定数等，計算に必要な情報を必ず記載する。"}}},
    {3281, 850, 3980, 1002,
     {{3321, 869, u"高調波流出電流の詳細計算"}, {3321, 934, u"　　と抑制対策の検討"}},
     4030, 6460,
     {{4064, 864, u"指針202-1の2.の「(4) 高調波流出電流の詳細計算と抑制対策の検討」の実施結果として，"},
      {4064, 932, u"高調波流出電流の計算過程を具体的に記載する。"}}},
};
// clang-format on
// A bracket's strokes: 16 by 16 slants at both ends of a straight stroke.
constexpr int bracketTop = 864, bracketBottom = 1000, bracketSlant = 16;

// The result table at the foot of the detail pane.
constexpr int tableTop = 4020;
constexpr int tableBottom = 4400;
constexpr int labelColumnRight = 4498;
constexpr int orderStep = 258;
constexpr int thinTableRows[] = {4324, 4248, 4172};
constexpr int thickTableRows[] = {4096, 4020};
constexpr int firstOrderDivider = 4756;  // then every orderStep, seven in all
constexpr int orderDividers = 7;

constexpr FixedText tableCaptions[] = {
    {3290, 4101, u"計算書(その1)の高調波流出電流 [mA]"},
    {3290, 4177, u"低減後の高調波流出電流 [mA]"},
    {3290, 4253, u"高調波流出電流の上限値 [mA]"},
    {3290, 4329, u"対策要否判定"},
    {4580, 4025, u"5次 "},
    {4840, 4025, u"7次 "},
    {5086, 4025, u"11次 "},
    {5344, 4025, u"13次 "},
    {5602, 4025, u"17次 "},
    {5860, 4025, u"19次 "},
    {6118, 4025, u"23次 "},
    {6376, 4025, u"25次 "},
};

// The currents and limits (rows 0 to 2) and the judgements (row 3).
constexpr int valueY[] = {4100, 4176, 4252};
constexpr int firstValueX = 4451;
constexpr int judgementY = 4330;
constexpr int firstJudgementX = 4601;

constexpr FixedText singleLineCaption = {560, 1194, u"【単線結線図】"};
constexpr FixedText equivalentCircuitCaption = {560, 3664, u"【等価回路】"};
// Pattern B's circuit hangs its current source where that caption stands:
// there the caption goes under the source's circle, left of its lead.
constexpr FixedText equivalentCircuitCaptionB = {430, 3736, u"【等価回路】"};

void drawBracket(PageCanvas& page, int e, int direction) {
    const int bend = e + direction * bracketSlant;
    page.line(e, bracketTop, bend, bracketTop + bracketSlant);
    page.line(bend, bracketTop + bracketSlant, bend, bracketBottom - bracketSlant);
    page.line(bend, bracketBottom - bracketSlant, e, bracketBottom);
}

void drawPaneHeadings(PageCanvas& page) {
    page.setPen(thinPen);
    for (const PaneHeading& h : paneHeadings) {
        page.box(h.left, h.top, h.right, h.bottom);
        page.setSize(6);
        for (const FixedText& t : h.heading)
            if (t.text) drawText(page, t);
    }
    for (const PaneHeading& h : paneHeadings) {
        drawBracket(page, h.openBracket, -1);
        drawBracket(page, h.closeBracket, +1);
        page.setSize(7);
        for (const FixedText& t : h.instruction) drawText(page, t);
    }
}

void drawResultTableRuling(PageCanvas& page) {
    page.setPen(thinPen);
    for (int y : thinTableRows) page.line(paneDivider, y, frameRight, y);
    page.setPen(thickPen);
    for (int y : thickTableRows) page.line(paneDivider, y, frameRight, y);
    page.line(labelColumnRight, tableTop, labelColumnRight, tableBottom);
    page.setPen(thinPen);
    for (int i = 0; i < orderDividers; ++i) {
        const int x = firstOrderDivider + orderStep * i;
        page.line(x, tableTop, x, tableBottom);
    }
    page.setSize(7);
    for (const FixedText& t : tableCaptions) drawText(page, t);
}

void drawResultTableValues(PageCanvas& page, const sheets::TextGrid& grid) {
    page.setSize(7);
    page.setColour(platform::colours::kBlack);
    const int rows[] = {sheet2::rowSono1In, sheet2::rowTeigengoIn, sheet2::rowJougen};
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < sheet2::orderCount; ++i) {
            const QString cell = grid.cell(sheet2::colFirstOrder + i, rows[r]);
            page.text(firstValueX + orderStep * i, valueY[r], blankIfZero(cell, CellKind::Number, mask1f));
        }
    }
    // A judgement other than "要" and "否" keeps the colour of the one before it.
    for (int i = 0; i < sheet2::orderCount; ++i)
        drawJudgement(page, firstJudgementX + orderStep * i, judgementY,
                      grid.cell(sheet2::colFirstOrder + i, sheet2::rowTaisakuYouhi));
    page.setColour(platform::colours::kBlack);
}

}  // namespace

void drawPage2(PageCanvas& page, const sheets::SheetHeader& header, const sheets::ResultTable& results,
               sheets::Pattern pattern) {
    const bool twelvePulse = results.twelvePulse;
    // Every text of the page is in the fixed-pitch face, which right-aligns the numbers.
    page.setFace(platform::kMincho);
    page.setColour(platform::colours::kBlack);
    drawSheetTitle(page, QStringLiteral("高調波流出電流計算書（その２）"));

    drawHeaderBandFrame(page, HeaderKind::Sheet2);
    drawHeaderBandTexts(page, header, HeaderKind::Sheet2);
    drawReceptionBoxFrame(page);
    drawReceptionBoxTexts(page, header);
    page.setSize(7);
    drawText(page, formMark);

    page.setPen(thickPen);
    page.box(frameLeft, frameTop, frameRight, frameBottom);
    page.line(paneDivider, frameTop, paneDivider, frameBottom);
    page.setSize(7);
    drawText(page, formNote);

    page.setFace(platform::kMincho);
    drawPaneHeadings(page);
    drawResultTableRuling(page);

    page.setFace(platform::kMincho);
    page.setSize(7);
    drawText(page, singleLineCaption);
    // The 12-pulse circuit, drawn by its own step, has no caption on this page.
    if (!twelvePulse)
        drawText(page, pattern == sheets::Pattern::B ? equivalentCircuitCaptionB : equivalentCircuitCaption);

    drawResultTableValues(page, results.grid);
    page.setPen(thinPen);
}

PaneStepListener& paneStepListener() {
    static PaneStepListener listener;
    return listener;
}

void notifyPaneStep(const PaneStepCall& call) {
    if (paneStepListener()) paneStepListener()(call);
}

}  // namespace printing
