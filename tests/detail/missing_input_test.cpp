// The missing-input page: which empty fields it lists for each configuration,
// in which wording, where and in which colours, in Image16 and in Image7.
#include "detail_fixture.h"

#include "detail/missing_input_page.h"
#include "detail/page_colours.h"

namespace {

using detail::MissingInputs;
using platform::CanvasElement;
using platform::Shape;

// The missing-input page's heading, which the detail page test also uses to check that this page
// is absent.
const QString kHeading = "***** 【情報不足で計算 Error です】 *****"_q;

// The lines the page drew after its heading, each with its y.
struct Line {
    int y;
    QString text;
    bool operator==(const Line&) const = default;
};
// Lets gtest print a mismatching line as its y and its text.
std::ostream& operator<<(std::ostream& out, const Line& l) {
    return out << l.y << " \"" << l.text.toStdString() << '"';
}

class MissingInputTest : public DetailTest {
protected:
    // Draws the page for the form's entry fields into a fresh recording and checks every text's
    // font: 8-point MS Mincho, neither bold nor italic. The first text must be the maroon heading
    // at (70, 100), and each later one navy at x 80. The later texts are returned with their y, in
    // recording order.
    std::vector<Line> draw(MissingInputs which) {
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        detail::drawMissingInputPage(canvas, entryFields(*Form1), which);
        const auto texts = rec.of(Shape::Text);
        // EXPECT rather than ASSERT, so an empty page still returns an empty vector and the
        // caller's comparison reports the difference.
        EXPECT_FALSE(texts.empty());
        std::vector<Line> lines;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const CanvasElement& e = texts[i];
            EXPECT_EQ(e.face, "ＭＳ 明朝"_q);
            EXPECT_EQ(e.pointSize, 8);
            EXPECT_FALSE(e.bold);
            EXPECT_FALSE(e.italic);
            if (i == 0) {
                EXPECT_EQ(e.text, kHeading);
                EXPECT_EQ(e.p1, QPoint(70, 100));
                EXPECT_EQ(e.fontColour, detail::colours::kMaroon);
                continue;
            }
            EXPECT_EQ(e.p1.x(), 80);
            EXPECT_EQ(e.fontColour, detail::colours::kNavy);
            lines.push_back({e.p1.y(), e.text});
        }
        return lines;
    }
};

const QString kIs = "※ 遮断容量を入力してください。"_q;
const QString kPT = "※ 動力変圧器の定格容量を入力してください。"_q;
const QString kXT = "※ 動力変圧器の％インピーダンスを入力してください。"_q;
const QString kL1 = "※ リアクトルの％インピーダンスを入力してください。"_q;
const QString kL1No1 = "※ No.1リアクトルの％インピーダンスを入力してください。"_q;
const QString kQc1 = "※ コンデンサの定格容量を入力してください。"_q;
const QString kQc1No1 = "※ No.1コンデンサの定格容量を入力してください。"_q;
const QString kVc1 = "※ コンデンサの定格電圧を入力してください。"_q;
const QString kVc1No1 = "※ No.1コンデンサの定格電圧を入力してください。"_q;
const QString kL2 = "※ No.2リアクトルの％インピーダンスを入力してください。"_q;
const QString kQc2 = "※ No.2コンデンサの定格容量を入力してください。"_q;
const QString kVc2 = "※ No.2コンデンサの定格電圧を入力してください。"_q;

// Lines from y 120, 20 pixels apart.
std::vector<Line> lines(std::initializer_list<QString> texts) {
    std::vector<Line> out;
    int y = 120;
    for (const QString& t : texts) {
        out.push_back({y, t});
        y += 20;
    }
    return out;
}

TEST_F(MissingInputTest, EveryFieldEmptyListsTheFieldsOfTheConfiguration) {
    struct Case {
        const char* name;
        Configuration configuration;
        std::vector<Line> expected;
    };
    const Case cases[] = {
        {"HvL1C1", Configuration::HvL1C1, lines({kIs, kL1, kQc1, kVc1})},
        {"HvL2C2", Configuration::HvL2C2, lines({kIs, kL1No1, kQc1No1, kVc1No1, kL2, kQc2, kVc2})},
        // No second reactor: its own line and the plain reactor wording.
        {"HvL1C2", Configuration::HvL1C2, lines({kIs, kL1, kQc1No1, kVc1No1, kQc2, kVc2})},
        {"LvL1C1", Configuration::LvL1C1, lines({kIs, kPT, kXT, kL1, kQc1, kVc1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.configuration);
        emptyInputs();
        EXPECT_EQ(draw(MissingInputs::DetailPage), c.expected);
    }
}

TEST_F(MissingInputTest, OnlyEmptyFieldsAreListedWithoutGaps) {
    struct Case {
        const char* name;
        Configuration configuration;
        // Pointers to the form's members, so each case can name the fields it empties.
        std::vector<QLineEdit * TForm1::*> empty;
        std::vector<Line> expected;
    };
    const Case cases[] = {
        {"HvL2C2 with Is",
         Configuration::HvL2C2,
         {&TForm1::Edit12, &TForm1::Edit13, &TForm1::Edit15, &TForm1::Edit18, &TForm1::Edit16, &TForm1::Edit17},
         lines({kL1No1, kQc1No1, kVc1No1, kL2, kQc2, kVc2})},
        {"LvL1C1 without PT", Configuration::LvL1C1, {&TForm1::Edit14}, lines({kPT})},
        // Hidden panels' fields are not listed even when empty.
        {"HvL1C1, No.2 empty",
         Configuration::HvL1C1,
         {&TForm1::Edit16, &TForm1::Edit17, &TForm1::Edit18, &TForm1::Edit14},
         {}},
        {"nothing empty", Configuration::HvL1C1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.configuration);
        completeInputs();
        // Edit14 and Edit19 are filled on top of the sample, so only the fields listed in `empty`
        // are missing; the "nothing empty" row lists nothing.
        Form1->Edit14->setText("500"_q);
        Form1->Edit19->setText("4"_q);
        for (auto field : c.empty) (Form1->*field)->setText(QString());
        EXPECT_EQ(draw(MissingInputs::DetailPage), c.expected);
    }
}

// An ASCII blank in four fields and an ideographic blank in Edit14 count as filled. Of LvL1C1's
// six lines, only the percent-impedance line of the power transformer is left.
TEST_F(MissingInputTest, ABlankIsNotEmpty) {
    configure(Configuration::LvL1C1);
    emptyInputs();
    for (QLineEdit* e : {Form1->Edit10, Form1->Edit12, Form1->Edit13, Form1->Edit15}) e->setText(" "_q);
    Form1->Edit14->setText("　"_q);
    EXPECT_EQ(draw(MissingInputs::DetailPage), lines({kXT}));
}

TEST_F(MissingInputTest, TwelvePulseFormListsTheTransformersAndLoads) {
    struct Case {
        const char* name;
        std::vector<QLineEdit * TForm1::*> empty;
        std::vector<Line> expected;
    };
    const Case cases[] = {
        {"Xt1 and FVA2",
         {&TForm1::Edit21, &TForm1::Edit25},
         lines({"※ No.1動力変圧器の％インピーダンスを入力してください。"_q,
                "※ No.2動力変圧器の負荷容量を入力してください。"_q})},
        {"FVA2", {&TForm1::Edit25}, lines({"※ No.2動力変圧器の負荷容量を入力してください。"_q})},
        {"all",
         {&TForm1::Edit20, &TForm1::Edit21, &TForm1::Edit22, &TForm1::Edit23, &TForm1::Edit24, &TForm1::Edit25},
         lines({"※ No.1動力変圧器の定格容量を入力してください。"_q,
                "※ No.1動力変圧器の％インピーダンスを入力してください。"_q,
                "※ No.2動力変圧器の定格容量を入力してください。"_q,
                "※ No.2動力変圧器の％インピーダンスを入力してください。"_q,
                "※ No.1動力変圧器の負荷容量を入力してください。"_q,
                "※ No.2動力変圧器の負荷容量を入力してください。"_q})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = *Form1;
        // The pattern-A fields play no part here.
        emptyInputs();
        // All six twelve-pulse fields are filled first, so only the fields the case empties
        // appear, in the page's fixed order.
        for (QLineEdit* e : {f.Edit20, f.Edit21, f.Edit22, f.Edit23, f.Edit24, f.Edit25}) e->setText("1"_q);
        for (auto field : c.empty) (f.*field)->setText(QString());
        EXPECT_EQ(draw(MissingInputs::TwelvePulse), c.expected);
    }
}

TEST_F(MissingInputTest, Image16ShowsThePageWhileTheTagIsOne) {
    configure(Configuration::HvL2C2);
    emptyInputs();
    Form1->Edit10->setText("12.5"_q);
    platform::Recording rec;
    Form1->Image16->canvas().setRecording(&rec);
    // Tag 1 makes Button29 draw the missing-input page. It is reset to 0 so later clicks draw the
    // detailed page again.
    Form1->Button29Tag = 1;
    Form1->Button29->click();
    Form1->Button29Tag = 0;
    Form1->Image16->canvas().setRecording(nullptr);
    // Cleared white first, then the heading and six lines from y 120 to 220.
    ASSERT_FALSE(rec.elements.empty());
    EXPECT_EQ(rec.elements.front().shape, Shape::Rectangle);
    EXPECT_EQ(rec.elements.front().brushColour, platform::colours::kWhite);
    const auto texts = rec.of(Shape::Text);
    // Edit10, the breaking-capacity field, is filled, so HvL2C2's seven lines lose the first one.
    // The remaining six run from 120 to 120 + 5 × 20 = 220.
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].text, kHeading);
    EXPECT_EQ(texts[6].p1, QPoint(80, 220));
    EXPECT_EQ(texts[6].text, kVc2);
    // Nothing of the detailed page.
    EXPECT_TRUE(rec.of(Shape::Line).empty());
    // The picture is saved only when SELVANE_SCREENSHOTS names a folder.
    if (!screenshotFolder().isEmpty()) {
        Form1->Image16->image().save(QDir(screenshotFolder()).filePath("image16_HvL2C2_missing.png"));
    }
}

}  // namespace
