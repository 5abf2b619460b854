// The frame of the detailed page of pattern A and its outflow section.
#include "detail/detail_page_a.h"

#include "detail/page_colours.h"

namespace detail {

namespace {

const QString kOhmHeader = QStringLiteral("※計算方法【Ω法】");
const QString kPercentHeader = QStringLiteral("※計算方法【％法】");
const QString kExample = QStringLiteral("（第5次高調波を例とした説明）");
const QString kAbsorptionHeading = QStringLiteral("１、高圧進相コンデンサによる高調波発生電流の吸収効果");
const QString kSourceSubHeading = QStringLiteral("　　受電点から見た電源側の第５次高調波インピーダンス");
const QString kClosingNote = QStringLiteral("※詳細計算した高調波流出電流の判定は下記になります。");
const QString kOutflowHeading = QStringLiteral("３、需要家から配電系統に流出する第５次高調波電流");

// Where the closing note stands on paper, whatever the cursor: below the
// sections, just above the result table of page 2.
constexpr double kClosingNoteX = 660;
constexpr double kClosingNoteY = 731;

const TextStyle kFormula{9, colours::kBlack};
const TextStyle kSubscript{8, colours::kBlack};
const TextStyle kValue{9, colours::kRed};
const TextStyle kResult{12, colours::kBlue, true};

}  // namespace

void drawDetailPageA(DetailDrawing& d, const PatternAWorkings& w) {
    const bool percent = w.percentMethod();
    d.rule(-59);
    // The method and the example above the picture's edge are the screen
    // labels of the main window; paper prints them.
    if (d.onPaper()) {
        d.text(370, -76, percent ? kPercentHeader : kOhmHeader, kFormula);
        d.text(-35, -76, kExample, kFormula);
    }
    d.text(-27, -54, kAbsorptionHeading, kFormula);
    d.moveCursor(-12);
    d.text(-27, -27, kSourceSubHeading, {9, colours::kSubHeading});

    if (!percent) drawOhmSourceImpedance(d, w);
    if (percent) {
        drawPercentSourceImpedance(d, w);
        drawPercentAbsorptionAndInflow(d, w);
    }
    // The screen picture is drawn (and then covered) in the 12-pulse
    // configuration too; page 2 prints its own 12-pulse pane there.
    const bool twelvePulse = w.configuration == sheets::Configuration::TwelvePulse;
    if (!percent && !(d.onPaper() && twelvePulse)) drawOhmBranchesAndInflow(d, w);
    drawOutflowSection(d, w);

    if (d.onPaper()) d.textAt(kClosingNoteX, kClosingNoteY, kClosingNote, {9, colours::kBlue});
}

void drawOutflowSection(DetailDrawing& d, const PatternAWorkings& w) {
    const bool percent = w.percentMethod();
    const QString& outflow = percent ? w.st_pctI5 : w.st_I5;   // after absorption
    const QString& inflow = percent ? w.st_pctII5 : w.st_II5;  // into the capacitors
    const QString& result = percent ? w.st_pctIII5 : w.st_III5;

    d.moveCursor(34);
    d.rule(-5);
    d.text(-27, 0, kOutflowHeading, kFormula);
    // Paper sets the formula a little closer to its heading.
    d.moveCursor(d.pick(-4, -8));
    d.moveCursor(25);

    d.text(0, 0, QStringLiteral("Ｉ ' = Ｉ －Ｉ ' ="), kFormula);
    if (d.onPaper()) {
        d.text(12, 1, QStringLiteral("n"), kSubscript);
        d.text(52, 1, w.st_n, kSubscript);
        d.text(84, 1, w.st_n, kSubscript);
    } else {
        d.text(12, 2, QStringLiteral("n      ") + w.st_n + QStringLiteral("    ") + w.st_n, kSubscript);
    }

    // The chain runs at 7 units a byte; each value's shift starts from 0, so
    // an empty value is not shifted.
    d.setShift(0);
    const double xA = d.value(d.pick(143, 133), 0, outflow, kUsualShift, kValue);
    const double minus = after(xA, outflow, 7);
    d.text(minus, 0, QStringLiteral(" － "), kFormula);
    d.setShift(0);
    const double xB = d.value(after(minus + 10, inflow, 7), 0, inflow, kUsualShift, kValue);
    const double equals = after(xB, inflow, 7);
    d.text(equals, 0, QStringLiteral(" ="), kFormula);
    const double xR = equals + 20;
    d.text(xR, -3, result, kResult);
    d.text(after(xR, result, 7) + 20, 0, QStringLiteral(" [ mA ]"), kFormula);
}

}  // namespace detail
