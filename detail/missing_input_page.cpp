/*
 * Draws a maroon heading at a fixed place, then walks one of two fixed tables of lines, printing
 * in navy each line whose entry field is empty and whose panel, if it has one, is shown. Lines
 * that are skipped leave no gap, so each printed line sits 20 pixels below the one printed before
 * it. The table order is therefore the order on the page.
 */
#include "detail/missing_input_page.h"

#include "detail/page_colours.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

#include <span>

namespace detail {

namespace {

// One line of the page: listed when its field is empty and its panel (if it
// has one) is shown. While `wordingPanel` is shown the configuration has a
// second branch, and the line names branch No.1.
struct MissingLine {
    // Member pointer to the flag that says the field is empty; the line is drawn only when that
    // flag is true.
    bool EntryFields::*empty;
    // Null means the line does not depend on any panel.
    bool EntryFields::*panel;
    const char16_t* text;
    // When null, `text` is always used and `numberedText` is never read.
    bool EntryFields::*wordingPanel;
    const char16_t* numberedText;
};

// The No.2 lines depend on panels 93 and 86, so they appear only with a second branch, and then
// the No.1 lines switch to their numbered wording.
constexpr MissingLine kDetailPageLines[] = {
    {&EntryFields::edit10Empty, nullptr, u"※ 遮断容量を入力してください。", nullptr, nullptr},
    {&EntryFields::edit14Empty, &EntryFields::panel65Shown, u"※ 動力変圧器の定格容量を入力してください。", nullptr,
     nullptr},
    {&EntryFields::edit19Empty, &EntryFields::panel65Shown, u"※ 動力変圧器の％インピーダンスを入力してください。",
     nullptr, nullptr},
    {&EntryFields::edit12Empty, &EntryFields::panel61Shown, u"※ リアクトルの％インピーダンスを入力してください。",
     &EntryFields::panel93Shown, u"※ No.1リアクトルの％インピーダンスを入力してください。"},
    {&EntryFields::edit13Empty, &EntryFields::panel63Shown, u"※ コンデンサの定格容量を入力してください。",
     &EntryFields::panel86Shown, u"※ No.1コンデンサの定格容量を入力してください。"},
    {&EntryFields::edit15Empty, &EntryFields::panel63Shown, u"※ コンデンサの定格電圧を入力してください。",
     &EntryFields::panel86Shown, u"※ No.1コンデンサの定格電圧を入力してください。"},
    {&EntryFields::edit18Empty, &EntryFields::panel93Shown, u"※ No.2リアクトルの％インピーダンスを入力してください。",
     nullptr, nullptr},
    {&EntryFields::edit16Empty, &EntryFields::panel86Shown, u"※ No.2コンデンサの定格容量を入力してください。", nullptr,
     nullptr},
    {&EntryFields::edit17Empty, &EntryFields::panel86Shown, u"※ No.2コンデンサの定格電圧を入力してください。", nullptr,
     nullptr},
};

// No line here has a panel, so every empty field is listed.
constexpr MissingLine kTwelvePulseLines[] = {
    {&EntryFields::edit20Empty, nullptr, u"※ No.1動力変圧器の定格容量を入力してください。", nullptr, nullptr},
    {&EntryFields::edit21Empty, nullptr, u"※ No.1動力変圧器の％インピーダンスを入力してください。", nullptr, nullptr},
    {&EntryFields::edit22Empty, nullptr, u"※ No.2動力変圧器の定格容量を入力してください。", nullptr, nullptr},
    {&EntryFields::edit23Empty, nullptr, u"※ No.2動力変圧器の％インピーダンスを入力してください。", nullptr, nullptr},
    {&EntryFields::edit24Empty, nullptr, u"※ No.1動力変圧器の負荷容量を入力してください。", nullptr, nullptr},
    {&EntryFields::edit25Empty, nullptr, u"※ No.2動力変圧器の負荷容量を入力してください。", nullptr, nullptr},
};

const QString kHeading = QStringLiteral("***** 【情報不足で計算 Error です】 *****");

// Pixel places: the heading, then the lines from the first one down.
constexpr int kHeadingX = 70;
constexpr int kHeadingY = 100;
constexpr int kLineX = 80;
// The first line lands 20 pixels below the heading, and 10 pixels further right than it.
constexpr int kFirstLineY = 120;
constexpr int kLineStep = 20;

}  // namespace

void drawMissingInputPage(platform::Canvas& canvas, const EntryFields& fields, MissingInputs which) {
    canvas.setFontFace(platform::kMincho);
    canvas.setFontSize(8);
    canvas.setFontBold(false);
    canvas.setFontItalic(false);
    canvas.setFontColour(colours::kMaroon);
    canvas.textOut(kHeadingX, kHeadingY, kHeading);

    canvas.setFontColour(colours::kNavy);
    // Both arms of the conditional must have the same type, so the first array is wrapped
    // explicitly; any value other than DetailPage selects the 12-pulse table.
    const std::span<const MissingLine> lines =
        which == MissingInputs::DetailPage ? std::span<const MissingLine>(kDetailPageLines) : kTwelvePulseLines;
    int y = kFirstLineY;
    // With only edit10 and edit13 empty and panel 63 shown, two lines are drawn, at y 120 and 140.
    for (const MissingLine& line : lines) {
        if (!(fields.*line.empty)) continue;
        if (line.panel && !(fields.*line.panel)) continue;
        // The numbered wording needs a wording panel that exists and is shown.
        const bool numbered = line.wordingPanel && fields.*line.wordingPanel;
        canvas.textOut(kLineX, y, QString::fromUtf16(numbered ? line.numberedText : line.text));
        y += kLineStep;
    }
}

}  // namespace detail
