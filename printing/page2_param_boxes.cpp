// The parameter boxes of page 2: one framed box per circuit element, stacked
// in one column at the right edge of the diagram pane, each with its symbol
// above it, its name in the first row and its values with their units below.
#include "platform/colours.h"
#include "platform/numbers.h"
#include "printing/page2.h"

namespace printing {

namespace {

// The pattern and circuit configuration, as bits, so that a box can name
// every case it is printed in.
enum Case : unsigned {
    HvL1C1 = 1u << 0,
    HvL2C2 = 1u << 1,
    HvL1C2 = 1u << 2,
    LvL1C1 = 1u << 3,
    TwelvePulse = 1u << 4,
    NoConfiguration = 1u << 5,
    PatternA = 1u << 6,
    PatternB = 1u << 7,
};
constexpr unsigned anyConfiguration = HvL1C1 | HvL2C2 | HvL1C2 | LvL1C1 | TwelvePulse | NoConfiguration;
constexpr unsigned anyPattern = PatternA | PatternB;

// A box is printed when the pattern and the configuration are both among its cases.
constexpr bool applies(unsigned when, unsigned current) {
    return (when & current & anyPattern) != 0 && (when & current & anyConfiguration) != 0;
}

struct Label {
    int x;
    const char16_t* text;
};

// A number is read from the field and written in five characters; a prefixed
// text is printed as typed, less its thousands separators, behind its prefix.
enum class ValueKind { Number, Prefixed };
struct Value {
    QString sheets::CircuitData::*field;
    ValueKind kind;
    int x;
    int decimals = 0;
    bool thousands = false;
    const char16_t* prefix = nullptr;
    Label unit = {0, nullptr};
};

constexpr Value noValue = {nullptr, ValueKind::Prefixed, 0};

// Where a box's top lies: fixed, or below the top of the reactor box.
enum class Top { Fixed, BelowReactor };

struct Box {
    unsigned when;
    Label caption;
    Label title;
    Top from;
    int top;
    Value first;
    Value second = noValue;
    // The caption while the pattern-A panel is shown, where it differs.
    Label shownCaption = {0, nullptr};
};

constexpr int unitX = 2945;        // "kA", "％", "kVA"
constexpr int narrowUnitX = 2915;  // "Kvar", "kV"

constexpr Value isValue = {&sheets::CircuitData::is, ValueKind::Number, 2655, 1, false, nullptr, {unitX, u"kA"}};
constexpr Value zsValue = {&sheets::CircuitData::zs, ValueKind::Number, 2645, 2, false, nullptr, {unitX, u"％"}};
constexpr Value ptValue = {&sheets::CircuitData::pt, ValueKind::Prefixed, 2625, 0, false, u"PT ", {unitX, u"kVA"}};
constexpr Value xtValue = {&sheets::CircuitData::xt, ValueKind::Prefixed, 2625, 0, false, u"%X ", {unitX, u"％"}};
constexpr Value l1Value = {&sheets::CircuitData::l1, ValueKind::Number, 2595, 0, true, nullptr, {unitX, u"％"}};
constexpr Value qc1Value = {&sheets::CircuitData::qc1, ValueKind::Prefixed, 2625, 0, false, u"Qc ",
                            {narrowUnitX, u"Kvar"}};
constexpr Value vc1Value = {&sheets::CircuitData::vc1, ValueKind::Prefixed, 2625, 0, false, u"Vc ",
                            {narrowUnitX, u"kV"}};
constexpr Value l2Value = {&sheets::CircuitData::l2, ValueKind::Number, 2595, 0, true, nullptr, {unitX, u"％"}};
constexpr Value qc2Value = {&sheets::CircuitData::qc2, ValueKind::Prefixed, 2625, 0, false, u"Qc ",
                            {narrowUnitX, u"Kvar"}};
constexpr Value vc2Value = {&sheets::CircuitData::vc2, ValueKind::Prefixed, 2625, 0, false, u"Vc ",
                            {narrowUnitX, u"kV"}};

// Pattern B has a reactor box even without a configuration; pattern A needs one to place it.
constexpr unsigned reactorCasesB = anyConfiguration & ~TwelvePulse;
constexpr unsigned reactorCasesA = HvL1C1 | HvL2C2 | HvL1C2 | LvL1C1;

// The boxes in drawing order; of the variants of one element (its captions
// follow the pattern, its titles the configuration) at most one applies.
// clang-format off
constexpr Box boxes[] = {
    {anyPattern | anyConfiguration, {2962, u"(Ｉs)"}, {2730, u"遮断容量"}, Top::Fixed, 1450, isValue},
    {PatternB | anyConfiguration, {2965, u"(Ｚa)"}, {2620, u"系統側ｲﾝﾋﾟｰﾀﾞﾝｽ"}, Top::Fixed, 1700, zsValue, noValue,
     {2965, u"(Ｚs)"}},
    {PatternA | LvL1C1, {2845, u"(PT,％X)"}, {2702, u"動力変圧器"}, Top::Fixed, 1700, ptValue, xtValue},
    // the reactor
    {PatternB | HvL2C2, {2925, u"(ＬCH)"}, {2644, u"No.1リアクトル"}, Top::BelowReactor, 0, l1Value},
    {PatternB | (reactorCasesB & ~HvL2C2), {2925, u"(ＬCH)"}, {2702, u"リアクトル"}, Top::BelowReactor, 0, l1Value},
    {PatternA | HvL2C2, {2925, u"(％Ｌ)"}, {2644, u"No.1リアクトル"}, Top::BelowReactor, 0, l1Value},
    {PatternA | (reactorCasesA & ~HvL2C2), {2925, u"(％Ｌ)"}, {2702, u"リアクトル"}, Top::BelowReactor, 0, l1Value},
    // the capacitor
    {PatternB | HvL2C2 | HvL1C2, {2930, u"(ＰCH)"}, {2644, u"No.1コンデンサ"}, Top::BelowReactor, 250,
     qc1Value, vc1Value},
    {PatternB | (reactorCasesB & ~(HvL2C2 | HvL1C2)), {2930, u"(ＰCH)"}, {2702, u"コンデンサ"}, Top::BelowReactor, 250,
     qc1Value, vc1Value},
    {PatternA | HvL2C2 | HvL1C2, {2845, u"(Ｑc,Ｖc)"}, {2644, u"No.1コンデンサ"}, Top::BelowReactor, 250,
     qc1Value, vc1Value},
    {PatternA | (reactorCasesA & ~(HvL2C2 | HvL1C2)), {2845, u"(Ｑc,Ｖc)"}, {2702, u"コンデンサ"}, Top::BelowReactor, 250,
     qc1Value, vc1Value},
    // the second reactor and capacitor
    {PatternA | HvL2C2, {2920, u"(％Ｌ)"}, {2644, u"No.2リアクトル"}, Top::BelowReactor, 590, l2Value},
    {PatternA | HvL2C2, {2845, u"(Ｑc,Ｖc)"}, {2644, u"No.2コンデンサ"}, Top::BelowReactor, 840, qc2Value, vc2Value},
    {PatternA | HvL1C2, {2845, u"(Ｑc,Ｖc)"}, {2644, u"No.2コンデンサ"}, Top::BelowReactor, 590, qc2Value, vc2Value},
};
// clang-format on

// The top of the reactor box, by pattern and configuration (none in the
// 12-pulse configuration, nor without a configuration in pattern A).
int reactorTop(unsigned current) {
    if (current & PatternB) return 1950;
    if (current & HvL1C1) return 2075;
    if (current & (HvL2C2 | HvL1C2)) return 1940;
    if (current & LvL1C1) return 2280;
    return 0;
}

constexpr int boxLeft = 2600, boxRight = 3100;
constexpr int rowHeight = 90;
constexpr int unitDivider = 2870;
constexpr int outlinePen = 5;
constexpr int captionAbove = 65;
constexpr int titleBelow = 15;
constexpr int valueBelow = 15;  // below the top of its row

// The boxes follow the pattern last calculated, not the view shown.
unsigned currentCase(const sheets::CircuitData& circuit) {
    unsigned c = circuit.keisanAB == 1 ? PatternB : PatternA;
    switch (circuit.configuration) {
        case sheets::Configuration::HvL1C1:
            return c | HvL1C1;
        case sheets::Configuration::HvL2C2:
            return c | HvL2C2;
        case sheets::Configuration::HvL1C2:
            return c | HvL1C2;
        case sheets::Configuration::LvL1C1:
            return c | LvL1C1;
        case sheets::Configuration::TwelvePulse:
            return c | TwelvePulse;
        case sheets::Configuration::None:
            break;
    }
    return c | NoConfiguration;
}

void drawLabel(PageCanvas& page, const Label& label, int y) { page.text(label.x, y, QString::fromUtf16(label.text)); }

QString valueText(const sheets::CircuitData& circuit, const Value& v) {
    const QString& text = circuit.*(v.field);
    if (v.kind == ValueKind::Prefixed) return QString::fromUtf16(v.prefix) + platform::removeThousands(text);
    const double number = platform::toFloat(text);
    return v.thousands ? platform::formatN(number, 5, v.decimals) : platform::formatF(number, 5, v.decimals);
}

void drawBox(PageCanvas& page, const sheets::CircuitData& circuit, const Box& b, const Label& caption, int top) {
    const int rows = b.second.field ? 3 : 2;
    const int bottom = top + rows * rowHeight;
    drawLabel(page, caption, top - captionAbove);
    page.setPen(outlinePen);
    page.box(boxLeft, top, boxRight, bottom);
    page.setPen(thinPen);
    for (int r = 1; r < rows; ++r) page.line(boxLeft, top + r * rowHeight, boxRight, top + r * rowHeight);
    page.setColour(platform::colours::kNavy);
    drawLabel(page, b.title, top + titleBelow);
    page.setColour(platform::colours::kBlack);
    page.line(unitDivider, top + rowHeight, unitDivider, bottom);
    const Value* values[] = {&b.first, &b.second};
    for (int r = 1; r < rows; ++r) {
        const Value& v = *values[r - 1];
        const int y = top + r * rowHeight + valueBelow;
        page.text(v.x, y, valueText(circuit, v));
        drawLabel(page, v.unit, y);
    }
}

}  // namespace

void drawParamBoxes(PageCanvas& page, const sheets::CircuitData& circuit) {
    page.setSize(7);
    page.setColour(platform::colours::kBlack);
    const unsigned current = currentCase(circuit);
    const int r = reactorTop(current);
    for (const Box& b : boxes) {
        if (!applies(b.when, current)) continue;
        const Label& caption =
            b.shownCaption.text && circuit.pattern == sheets::Pattern::A ? b.shownCaption : b.caption;
        drawBox(page, circuit, b, caption, b.from == Top::Fixed ? b.top : r + b.top);
    }
}

}  // namespace printing
