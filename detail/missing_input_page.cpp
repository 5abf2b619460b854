#include "detail/missing_input_page.h"

#include "detail/page_colours.h"
#include "mainwindow/BREVALD.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/fonts.h"

#include <span>

namespace detail {

namespace {

// One line of the page: listed when its field is empty and its panel (if it
// has one) is shown. While `wordingPanel` is shown the configuration has a
// second branch, and the line names branch No.1.
struct MissingLine {
    QLineEdit* TForm1::*field;
    Panel* TForm1::*panel;
    const char16_t* text;
    Panel* TForm1::*wordingPanel;
    const char16_t* numberedText;
};

constexpr MissingLine kDetailPageLines[] = {
    {&TForm1::Edit10, nullptr, u"※ 遮断容量を入力してください。", nullptr, nullptr},
    {&TForm1::Edit14, &TForm1::Panel65, u"※ 動力変圧器の定格容量を入力してください。", nullptr, nullptr},
    {&TForm1::Edit19, &TForm1::Panel65, u"※ 動力変圧器の％インピーダンスを入力してください。", nullptr, nullptr},
    {&TForm1::Edit12, &TForm1::Panel61, u"※ リアクトルの％インピーダンスを入力してください。", &TForm1::Panel93,
     u"※ No.1リアクトルの％インピーダンスを入力してください。"},
    {&TForm1::Edit13, &TForm1::Panel63, u"※ コンデンサの定格容量を入力してください。", &TForm1::Panel86,
     u"※ No.1コンデンサの定格容量を入力してください。"},
    {&TForm1::Edit15, &TForm1::Panel63, u"※ コンデンサの定格電圧を入力してください。", &TForm1::Panel86,
     u"※ No.1コンデンサの定格電圧を入力してください。"},
    {&TForm1::Edit18, &TForm1::Panel93, u"※ No.2リアクトルの％インピーダンスを入力してください。", nullptr, nullptr},
    {&TForm1::Edit16, &TForm1::Panel86, u"※ No.2コンデンサの定格容量を入力してください。", nullptr, nullptr},
    {&TForm1::Edit17, &TForm1::Panel86, u"※ No.2コンデンサの定格電圧を入力してください。", nullptr, nullptr},
};

constexpr MissingLine kTwelvePulseLines[] = {
    {&TForm1::Edit20, nullptr, u"※ No.1動力変圧器の定格容量を入力してください。", nullptr, nullptr},
    {&TForm1::Edit21, nullptr, u"※ No.1動力変圧器の％インピーダンスを入力してください。", nullptr, nullptr},
    {&TForm1::Edit22, nullptr, u"※ No.2動力変圧器の定格容量を入力してください。", nullptr, nullptr},
    {&TForm1::Edit23, nullptr, u"※ No.2動力変圧器の％インピーダンスを入力してください。", nullptr, nullptr},
    {&TForm1::Edit24, nullptr, u"※ No.1動力変圧器の負荷容量を入力してください。", nullptr, nullptr},
    {&TForm1::Edit25, nullptr, u"※ No.2動力変圧器の負荷容量を入力してください。", nullptr, nullptr},
};

const QString kHeading = QStringLiteral("***** 【情報不足で計算 Error です】 *****");

// Pixel places: the heading, then the lines from the first one down.
constexpr int kHeadingX = 70;
constexpr int kHeadingY = 100;
constexpr int kLineX = 80;
constexpr int kFirstLineY = 120;
constexpr int kLineStep = 20;

}  // namespace

void drawMissingInputPage(platform::Canvas& canvas, const TForm1& f, MissingInputs which) {
    canvas.setFontFace(platform::kMincho);
    canvas.setFontSize(8);
    canvas.setFontBold(false);
    canvas.setFontItalic(false);
    canvas.setFontColour(colours::kMaroon);
    canvas.textOut(kHeadingX, kHeadingY, kHeading);

    canvas.setFontColour(colours::kNavy);
    const std::span<const MissingLine> lines =
        which == MissingInputs::DetailPage ? std::span<const MissingLine>(kDetailPageLines) : kTwelvePulseLines;
    int y = kFirstLineY;
    for (const MissingLine& line : lines) {
        // A field holding anything, even a blank, is not missing.
        if (!(f.*line.field)->text().isEmpty()) continue;
        if (line.panel && !platform::isShown(f.*line.panel)) continue;
        const bool numbered = line.wordingPanel && platform::isShown(f.*line.wordingPanel);
        canvas.textOut(kLineX, y, QString::fromUtf16(numbered ? line.numberedText : line.text));
        y += kLineStep;
    }
}

}  // namespace detail
