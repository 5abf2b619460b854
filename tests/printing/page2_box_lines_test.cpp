// The texts of page 2's boxes keep clear of the boxes' lines on A4 and A3:
// the captions, titles, values and units of the parameter boxes (and the
// 12-pulse transformer boxes) in every pattern and configuration, and the
// 12-pulse load values of every length in their cells. Each text's inked
// box, one dot larger all round, holds no dot of a line; the printed load
// value's own box lies inside its cell.
#include "page2_fixture.h"

#include "support/ink_boxes.h"

#include "platform/decimal.h"
#include "printing/page_scale.h"

#include <algorithm>
#include <string>

using namespace Qt::StringLiterals;

namespace {

class BoxLinesBase : public Page2Test {
public:
    using Page2Test::Sheet2;

protected:
    // What page 2 drew in the last job.
    platform::Recording page2() const {
        platform::Recording page;
        for (std::size_t i = page2Begin(); i < rec.elements.size(); ++i) page.elements.push_back(rec.elements[i]);
        return page;
    }
};

struct BoxCase {
    const char* name;
    BoxLinesBase::Sheet2 sheet;
    QPageSize::PageSizeId paper;
    const char16_t* load = nullptr;  // both 12-pulse loads, set after the print command's refresh
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class BoxLinesTest : public BoxLinesBase, public ::testing::WithParamInterface<BoxCase> {};

using S = BoxLinesBase::Sheet2;
constexpr auto A4 = QPageSize::A4;
constexpr auto A3 = QPageSize::A3;

const BoxCase kCases[] = {
    {"HvL1C1_A4", S::HvL1C1, A4},
    {"HvL1C1_A3", S::HvL1C1, A3},
    {"HvL2C2_A4", S::HvL2C2, A4},
    {"HvL2C2_A3", S::HvL2C2, A3},
    {"HvL1C2_A4", S::HvL1C2, A4},
    {"HvL1C2_A3", S::HvL1C2, A3},
    {"LvL1C1_A4", S::LvL1C1, A4},
    {"LvL1C1_A3", S::LvL1C1, A3},
    {"PatternB_A4", S::PatternB, A4},
    {"PatternB_A3", S::PatternB, A3},
    {"TwelvePulse_A4", S::TwelvePulse, A4},
    {"TwelvePulse_A3", S::TwelvePulse, A3},
    // 12-pulse loads from one figure to eight characters, with a separator too.
    {"LoadOf1_A4", S::TwelvePulse, A4, u"5"},
    {"LoadOf4_A4", S::TwelvePulse, A4, u"5000"},
    {"LoadOf5_A4", S::TwelvePulse, A4, u"391.8"},
    {"LoadOf5_A3", S::TwelvePulse, A3, u"391.8"},
    {"LoadOf6_A4", S::TwelvePulse, A4, u"1234.5"},
    {"LoadOf6_A3", S::TwelvePulse, A3, u"1234.5"},
    {"LoadOf7_A4", S::TwelvePulse, A4, u"12345.6"},
    {"LoadOf7_A3", S::TwelvePulse, A3, u"12345.6"},
    {"LoadWithSeparator_A4", S::TwelvePulse, A4, u"1,234.5"},
    {"LoadOf8_A4", S::TwelvePulse, A4, u"123456.7"},
    {"LoadOf8_A3", S::TwelvePulse, A3, u"123456.7"},
};

TEST_P(BoxLinesTest, TextsKeepClearOfTheLines) {
    const BoxCase& c = GetParam();
    prepare(c.sheet);
    printCommand(c.paper);
    ASSERT_TRUE(responder.messages.empty());
    if (c.load) {
        Form1->Edit24->setText(QString::fromUtf16(c.load));
        Form1->Edit25->setText(QString::fromUtf16(c.load));
        printJob(c.paper);
    }
    const printing::JobScale scale =
        c.paper == A4 ? printing::JobScale(1.0) : printing::JobScale(platform::Decimal(std::string_view("1.41")));
    const auto area = [&](int left, int top, int right, int bottom) {
        return QRect(QPoint(scale.map(left), scale.map(top)), QPoint(scale.map(right), scale.map(bottom)));
    };
    // The column of parameter boxes with the captions over them, and the
    // 12-pulse load boxes, in page units.
    const QRect areas[] = {area(2550, 1300, 3150, 3300), area(500, 2975, 1720, 3205)};

    const platform::Recording page = page2();
    const ink::ShapeMask lines(page);
    int looked = 0;
    for (const ink::Text& t : ink::texts(page)) {
        if (t.ink.isEmpty() ||
            std::none_of(std::begin(areas), std::end(areas), [&](const QRect& a) { return a.contains(t.ink); }))
            continue;
        ++looked;
        EXPECT_FALSE(lines.inks(t.ink.adjusted(-1, -1, 1, 1))) << ink::describe(t) << " touches a line";
    }
    EXPECT_GE(looked, c.sheet == S::TwelvePulse ? 18 : 9);

    if (!c.load) return;
    // Each load value is printed whole, in its own cell left of the divider.
    std::vector<pdf::Word> values = pdf::find(pdf::words(pdfFile(), 600), QString::fromUtf16(c.load));
    std::erase_if(values, [&](const pdf::Word& w) { return w.page != 2 || !areas[1].contains(w.box.toRect()); });
    ASSERT_EQ(values.size(), 2u);
    std::ranges::sort(values, {}, [](const pdf::Word& w) { return w.box.left(); });
    const int cells[][2] = {{5, 235}, {740, 975}};  // the left line and the divider, in design units
    for (std::size_t i = 0; i < 2; ++i) {
        const QRectF& box = values[i].box;
        EXPECT_GT(box.left(), scale.map(cells[i][0] + 510)) << "load " << i + 1;
        EXPECT_LT(box.right(), scale.map(cells[i][1] + 510)) << "load " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Page2, BoxLinesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

}  // namespace
