#include "twelvepulse/calculation_text.h"

#include "detail/page_colours.h"

#include <span>

namespace twelvepulse {

namespace {

using detail::DetailDrawing;
using detail::ShiftTable;
using detail::TextStyle;
namespace colours = detail::colours;

// The heads of the formula lines.
constexpr QColor kHead(0, 64, 0);

// Where a shifted value starts left of its base, by its length in bytes. The
// 7th-order totals on paper give five-byte values more room.
constexpr ShiftTable kShiftA{{0, 0, 4, 7, 11, 11, 11, 11, 11, 11}};
constexpr ShiftTable kShiftB{{0, 0, 4, 7, 11, 14, 14, 14, 14, 14}};

// The winding combinations and their text in the paper title and in the
// sentence that names them.
struct Combination {
    Bridge bridge;
    const char16_t* text;
};
constexpr Combination kCombinations[] = {
    {Bridge::DdDy, u"Δ-Δ,Δ-Ｙ"},
    {Bridge::DdYd, u"Δ-Δ,Ｙ-Δ"},
    {Bridge::YyDy, u"Ｙ-Ｙ,Δ-Ｙ"},
    {Bridge::YyYd, u"Ｙ-Ｙ,Ｙ-Δ"},
};

const QString kTitle = QStringLiteral("回路構成に伴う１２パルス効果についての詳細計算書");
const QString kBranchSentence =
    QStringLiteral("    高調波発生機器は全て三相ブリッジ接続(回路分類11)であるから、受電用変圧器の");
const QString kConditionsFollow =
    QStringLiteral("の組み合わせで、下記の条件を満たしており、１２パルス効果が認められる。");
const QString kSameBus = QStringLiteral("     ・同一母線に接続すれている。");
const QString kReactanceDifference = QStringLiteral("     ・転流リアクタンスの差が１．５％以下である。");
// The conditions that name the combination, around its text.
const QString kAlwaysParallelBefore = QStringLiteral("     ・常に");
const QString kAlwaysParallelAfter = QStringLiteral("の組み合わせで運転されている。※事故等を除き常に並列である。");
const QString kEqualAngles = QStringLiteral("     ・制御角は等しい。");
const QString kLoadRatioBefore = QStringLiteral("     ・負荷の大きさは常に");
const QString kLoadRatioAfter = QStringLiteral("の変換装置の容量比となっている。");
const QString kTherefore = QStringLiteral("    従って、高調波流出電流については次の変換装置と考えてよい。");
const QString kTwelvePulseConverter = QStringLiteral("１２パルス変換装置");
const QString kSixPulseConverter = QStringLiteral("\u3000６パルス変換装置");
const QString kKva = QStringLiteral(" [ KVA ]");
const QString kHence = QStringLiteral("    故に、高調波電流発生量は");
const QString kGeneralFormula = QStringLiteral("高調波電流発生量=(変換装置容量)×(受電電圧換算係数)×(稼働率)×(発生率)");
const QString kVerdict =
    QStringLiteral("【計算結果】: ５次、７次について流出電流は上限以下となるため、追加対策は不要である。");
const QString kMilliampere = QStringLiteral(" [ mA ]");

// The formula lines. On screen each is one text in which blanks leave room
// for the values at the fixed pitch; on paper the head stands alone and every
// symbol is placed by itself.
const QString kProductTail = QStringLiteral("      ×\u3000\u3000\u3000 ×\u3000\u3000\u3000 ×        =");
const QString kTotalHead = QStringLiteral("合 計 ：");
const QString kTotalTail = QStringLiteral("        ＋\u3000  \u3000     =\u3000\u3000\u3000  \u3000[ mA ]");
const QString kSixPulseHead = QStringLiteral("    ( 6パルス)：");

struct Symbol {
    double dx;
    const char16_t* text;
};
constexpr Symbol kProductSymbols[] = {{200, u"×"}, {250, u"×"}, {298, u"×"}, {360, u"="}};
constexpr Symbol kTotalSymbols[] = {{157, u"＋"}, {240, u"="}, {320, u" [ mA ]"}};

// One harmonic order: its 12-pulse line, its 6-pulse line 15 units lower and
// its total 35 units lower, with the generation rates of both parts.
struct Order {
    int dy;
    const char16_t* twelvePulseHead;
    const char16_t* rate12;
    double rate12Dx;
    const char16_t* rate6;
    QString CalculationTexts::*current12;
    QString CalculationTexts::*current6;
    QString CalculationTexts::*total;
    const ShiftTable* paperTotalShift;
};
constexpr Order kOrders[] = {
    {268, u"５次(12パルス)：", u"0.02", 320, u"0.175", &CalculationTexts::st_I5mA_12, &CalculationTexts::st_I5mA_6,
     &CalculationTexts::st_I5mA612, &kShiftA},
    {348, u"７次(12パルス)：", u"0.015", 315, u"0.11", &CalculationTexts::st_I7mA_12, &CalculationTexts::st_I7mA_6,
     &CalculationTexts::st_I7mA612, &kShiftB},
};
constexpr int kSixPulseDy = 15;
constexpr int kTotalDy = 35;

const Combination* checkedCombination(const CalculationTexts& t) {
    for (const Combination& c : kCombinations)
        if (c.bridge == t.bridge) return &c;
    return nullptr;
}

void fixedPart(DetailDrawing& d, int dy, const QString& head, const QString& screenTail,
               std::span<const Symbol> paperSymbols, const QColor& colour) {
    const TextStyle style{9, colour};
    if (!d.onPaper()) {
        d.text(60, dy, head + screenTail, style);
        return;
    }
    d.text(60, dy, head, style);
    for (const Symbol& s : paperSymbols) d.text(s.dx, dy, QString::fromUtf16(s.text), style);
}

// capacity × conversion factor × operating rate × generation rate = current [ mA ]
void productLine(DetailDrawing& d, const CalculationTexts& t, int dy, const QString& head, const QString& capacity,
                 const QString& rate, double rateDx, const QString& current) {
    fixedPart(d, dy, head, kProductTail, kProductSymbols, kHead);
    const TextStyle value{9, colours::kRed};
    d.value(d.pick(172, 182), dy, capacity, kShiftA, value);
    d.text(d.pick(214, 220), dy, t.st_ka, value);
    d.text(270, dy, t.st_kd, value);
    d.text(rateDx, dy, rate, value);
    d.value(d.pick(388, 389), dy, current, kShiftA, {9, colours::kTeal});
    d.text(420, dy, kMilliampere, {9, colours::kBlack});
}

// 12-pulse current ＋ 6-pulse current = total [ mA ]
void totalLine(DetailDrawing& d, int dy, const QString& twelve, const QString& six, const QString& total,
               const ShiftTable& paperShift) {
    fixedPart(d, dy, kTotalHead, kTotalTail, kTotalSymbols, colours::kBlack);
    const ShiftTable& shift = d.onPaper() ? paperShift : kShiftA;
    const TextStyle part{9, colours::kRed};
    d.value(130, dy, twelve, shift, part);
    d.value(198, dy, six, shift, part);
    d.value(d.pick(265, 275), dy, total, shift, {9, colours::kBlue});
}

}  // namespace

bool verdictDrawn(const CalculationTexts& t) {
    const QString no = QStringLiteral("否");
    return t.judged5 == no && t.judged7 == no;
}

void drawCalculationText(DetailDrawing& d, const CalculationTexts& t) {
    const TextStyle black{9, colours::kBlack};
    const TextStyle subHeading{9, colours::kSubHeading};
    const TextStyle condition{9, colours::kNavy};
    const TextStyle head{9, kHead};
    const TextStyle value{9, colours::kRed};

    const Combination* combination = checkedCombination(t);
    const QString combinationText = combination ? QString::fromUtf16(combination->text) : QString();

    d.rule(0);
    // The screen names the combination by the radio button's caption; paper
    // spells it out between brackets.
    const QString title = d.onPaper() ? QStringLiteral("【 ") + combinationText + QStringLiteral(" 】") + kTitle
                                      : (combination ? t.bridgeCaption : QString()) + kTitle;
    d.text(-27, 8, title, black);
    d.text(-27, 28, kBranchSentence, subHeading);
    d.text(-27, 42, QStringLiteral("    ") + combinationText + kConditionsFollow, subHeading);
    d.text(-27, 62, kSameBus, condition);
    d.text(-27, 76, kReactanceDifference, condition);
    d.text(270, 76,
           QStringLiteral("( ") + t.st_sa1 + QStringLiteral(" [％] － ") + t.st_sa2 + QStringLiteral(" [％] = ") +
               t.st_sa0 + QStringLiteral(" [％] )"),
           {9, colours::kTeal});
    // The conditions name the combination too; with none chosen they name the
    // default one, Δ-Δ,Δ-Ｙ. Every combination's text has the same length.
    const QString conditionCombination = QString::fromUtf16(combination ? combination->text : kCombinations[0].text);
    d.text(-27, 90, kAlwaysParallelBefore + conditionCombination + kAlwaysParallelAfter, condition);
    d.text(-27, 104, kEqualAngles, condition);
    d.text(-27, 118, kLoadRatioBefore + conditionCombination + kLoadRatioAfter, condition);
    d.text(-27, 143, kTherefore, subHeading);

    // The two converters; the unit and the bracket follow the capacity by its length.
    d.text(60, 163, kTwelvePulseConverter, head);
    d.text(188, 163, t.st_FVA12, value);
    d.text(detail::after(188, t.st_FVA12), 163, kKva, black);
    d.text(detail::after(250, t.st_FVA12), 163, QStringLiteral("( ") + t.st_FVA + QStringLiteral(" [ KVA ] × 2 )"),
           black);
    d.text(60, 178, kSixPulseConverter, head);
    d.text(188, 178, t.st_FVA6, value);
    d.text(detail::after(188, t.st_FVA6), 178, kKva, black);
    d.text(
        detail::after(250, t.st_FVA6), 178,
        QStringLiteral("( ") + t.st_FFVA1 + QStringLiteral(" [ KVA ] － ") + t.st_FFVA2 + QStringLiteral(" [ KVA ] )"),
        black);

    d.text(-27, 203, kHence, subHeading);
    d.text(60, 228, kGeneralFormula, {8, colours::kBlack});

    for (const Order& o : kOrders) {
        productLine(d, t, o.dy, QString::fromUtf16(o.twelvePulseHead), t.st_FVA12, QString::fromUtf16(o.rate12),
                    o.rate12Dx, t.*o.current12);
        productLine(d, t, o.dy + kSixPulseDy, kSixPulseHead, t.st_FVA6, QString::fromUtf16(o.rate6), 315,
                    t.*o.current6);
        totalLine(d, o.dy + kTotalDy, t.*o.current12, t.*o.current6, t.*o.total, *o.paperTotalShift);
    }

    d.rule(423);
    if (verdictDrawn(t)) d.text(-27, d.pick(495, 478), kVerdict, black);
}

}  // namespace twelvepulse
