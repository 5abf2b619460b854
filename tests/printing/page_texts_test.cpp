// The texts of the printed sheets that do not need a print job: the number
// rule of the cells by column kind, the voltage number, the header band and
// reception box on a 600-dpi recording, and the colours of judgements.
#include "platform/colours.h"
#include "platform/errors.h"
#include "printing/page_canvas.h"
#include "printing/sheet_header.h"
#include "support/qstring_text.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using platform::CanvasElement;
using platform::Decimal;
using platform::Shape;
using printing::CellKind;

namespace {

// With a mask ending in f, separators are dropped and the number is right-aligned in ten places,
// halves rounded away from zero: "12.25" with one decimal gives "      12.3". Blanks and values
// that are zero print an empty string.
TEST(BlankIfZero, ByColumnKind) {
    struct Case {
        const char* text;
        CellKind kind;
        printing::NumberMask mask;
        std::optional<const char*> printed;  // nullopt: not a number
    };
    const Case cases[] = {
        // ② and the other number columns: separators go, zero and blanks print nothing
        {"1,234.5", CellKind::Number, printing::mask2f, "   1234.50"},
        {"", CellKind::Number, printing::mask2f, ""},
        {" ", CellKind::Number, printing::mask0f, ""},
        {"0.00", CellKind::Number, printing::mask2f, ""},
        {"0", CellKind::Number, printing::mask0f, ""},                // ③ of 0
        {"2.5", CellKind::Number, printing::mask0f, "         3"},    // half away from zero
        {"12.25", CellKind::Number, printing::mask1f, "      12.3"},  // not the binary tie to even
        {"-", CellKind::Number, printing::mask0f, std::nullopt},
        {"abc", CellKind::Number, printing::mask1f, std::nullopt},
        // ⑩ with thousands separators
        {"1234", CellKind::Number, printing::mask0n, "     1,234"},
        {"1,234", CellKind::Number, printing::mask0n, "     1,234"},
        // the row number keeps its separators
        {"3", CellKind::RowNumber, printing::mask0f, "         3"},
        {"1,234", CellKind::RowNumber, printing::mask0f, std::nullopt},
        // ⑪, ⑫ to ⑭ per order and ⑮: a dash prints padded
        {"-    ", CellKind::DashPadded, printing::mask1f, "      -    "},
        {"-", CellKind::DashPadded, printing::mask1f, "      -"},
        {"1,234.56", CellKind::DashPadded, printing::mask1f, "    1234.6"},
        {"0.0", CellKind::DashPadded, printing::mask1f, ""},
        // ⑧, ⑧' and the limit: a dash prints nothing
        {"-", CellKind::DashEmpty, printing::mask2f, ""},
        {"-    ", CellKind::DashEmpty, printing::mask2f, ""},
        {"2,000", CellKind::DashEmpty, printing::mask2f, "   2000.00"},
        {"--", CellKind::DashEmpty, printing::mask2f, std::nullopt},
    };
    // Cases with no printed text expect ConversionError instead of a result.
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        if (c.printed) {
            EXPECT_EQ(printing::blankIfZero(text, c.kind, c.mask), QString::fromUtf8(*c.printed)) << c.text;
        } else {
            EXPECT_THROW(printing::blankIfZero(text, c.kind, c.mask), platform::ConversionError) << c.text;
        }
    }
}

// Of these cases only results starting "6.6" come without a leading space; every other result,
// even an empty one, gets a single space in front.
TEST(VoltageNumber, DropsTheLastTwoBytesAndPadsAllBut66) {
    const std::pair<QString, QString> cases[] = {
        {u"6.6kV"_s, u"6.6"_s},    {u"22kV"_s, u" 22"_s},   {u"3.3kV"_s, u" 3.3"_s},
        {u"66kV"_s, u" 66"_s},     {u""_s, u" "_s},         {u"k"_s, u" "_s},  // never the whole text
        {u"kV"_s, u" "_s},         {u"6.6ｋV"_s, u"6.6"_s},  // ｋ is two bytes: its first byte is left out
        {u"１２kV"_s, u" １２"_s},
    };
    for (const auto& [juden, printed] : cases)
        EXPECT_EQ(printing::voltageNumber(juden), printed) << juden.toStdString();
}

// Header parts are drawn onto a 600-dpi recording at scale 1, so the expected positions are page
// coordinates as they stand.
class HeaderTest : public ::testing::Test {
protected:
    HeaderTest() : canvas(&rec), page(canvas, printing::JobScale(1.0), printing::JobScale(1.0), Decimal(1)) {}

    // The text drawn at x, as the only one there.
    CanvasElement textAt(int x) const {
        // Fails the test if two texts share the x or none is there, and returns an empty element
        // in the latter case so the checks after it still run.
        std::optional<CanvasElement> found;
        for (const CanvasElement& e : rec.of(Shape::Text)) {
            if (e.p1.x() != x) continue;
            EXPECT_FALSE(found) << "two texts at x " << x;
            found = e;
        }
        EXPECT_TRUE(found) << "no text at x " << x;
        return found.value_or(CanvasElement{});
    }
    // Collects the x of every line whose two ends share an x, in drawing order.
    std::vector<int> verticalLines() const {
        std::vector<int> xs;
        for (const CanvasElement& e : rec.of(Shape::Line))
            if (e.p1.x() == e.p2.x()) xs.push_back(e.p1.x());
        return xs;
    }

    platform::Recording rec{QSize(600, 600)};
    platform::Canvas canvas;
    printing::PageCanvas page;
};

TEST_F(HeaderTest, LongCustomerAndIndustryPrintSmallerEachOnItsOwn) {
    struct Case {
        QString kyakusama;
        QString gyousyu;
        int customerSize, customerY, industrySize, industryY;
    };
    // Seventeen wide characters counted as two bytes each make the 34 bytes named here; one more
    // narrow character makes 35.
    const QString bytes34 = QString(17, QChar(u'あ'));
    const Case cases[] = {
        {bytes34 + u"A"_s, bytes34 + u"A"_s, 7, 703, 7, 703},  // 35 bytes
        {bytes34 + u"あ"_s, bytes34, 6, 708, 7, 703},          // 36 bytes
        {bytes34, bytes34 + u"AB"_s, 7, 703, 6, 708},
    };
    for (const Case& c : cases) {
        rec.clear();
        printing::SheetHeader h;
        h.kyakusama = c.kyakusama;
        h.gyousyu = c.gyousyu;
        printing::drawHeaderBandTexts(page, h, printing::HeaderKind::Sheet1);
        const CanvasElement customer = textAt(866);
        const CanvasElement industry = textAt(2256);
        EXPECT_EQ(customer.text, c.kyakusama);
        EXPECT_EQ(std::pair(customer.pointSize, customer.p1.y()), std::pair(c.customerSize, c.customerY));
        EXPECT_EQ(std::pair(industry.pointSize, industry.p1.y()), std::pair(c.industrySize, c.industryY));
        // the size is back at 7 after each of them
        EXPECT_EQ(textAt(1981).pointSize, 7);
        // The size is back at 7 once each of the two long texts is drawn.
        EXPECT_EQ(textAt(2698).pointSize, 7);
    }
}

TEST_F(HeaderTest, BandValuesAsTheyStand) {
    printing::SheetHeader h;
    h.juden = u"22kV"_s;
    h.beta = u"0.95"_s;
    printing::drawHeaderBandTexts(page, h, printing::HeaderKind::Sheet1);
    EXPECT_EQ(textAt(3136).text, u" 22"_s);
    EXPECT_EQ(textAt(3298).text, u"kV"_s);
    // With no contract power only the unit is printed, right-aligned in the same field; with 500
    // it prints "500    kW".
    EXPECT_EQ(textAt(4166).text, u"         kW"_s);  // no contract power
    EXPECT_EQ(textAt(5091).text, u"0.95"_s);
    EXPECT_EQ(textAt(5294).text, u"※１"_s);

    rec.clear();
    h.keiyaku = u"500"_s;
    // The Sheet2 band has no ※１ mark, and every band text sits on the same baseline, y 703.
    printing::drawHeaderBandTexts(page, h, printing::HeaderKind::Sheet2);
    EXPECT_EQ(textAt(4166).text, u"500    kW"_s);
    for (const CanvasElement& e : rec.elements) EXPECT_NE(e.text, u"※１"_s);
    for (const CanvasElement& e : rec.elements) EXPECT_EQ(e.p1.y(), 703) << e;
}

TEST_F(HeaderTest, FramesOfBandAndReceptionBox) {
    printing::drawHeaderBandFrame(page, printing::HeaderKind::Sheet1);
    const std::vector<int> sheet1 = verticalLines();
    // Sheet1 has ten vertical dividers ending at the band's right edge, 5281; Sheet2 has nine,
    // ending at 5021.
    EXPECT_EQ(sheet1, (std::vector<int>{846, 1874, 2246, 2688, 2941, 3461, 3980, 4498, 5021, 5281}));
    const auto boxes = rec.of(Shape::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].p1, QPoint(446, 695));
    EXPECT_EQ(boxes[0].p2, QPoint(5281, 775));
    // The band frame is drawn with pen 10, its dividers with pen 1.
    EXPECT_EQ(boxes[0].penWidth, 10);
    EXPECT_EQ(rec.of(Shape::Line).front().penWidth, 1);

    rec.clear();
    printing::drawHeaderBandFrame(page, printing::HeaderKind::Sheet2);
    EXPECT_EQ(verticalLines().size(), 9u);
    EXPECT_EQ(verticalLines().back(), 5021);

    rec.clear();
    // The reception box is one frame with two horizontal rules, 79 apart, and one vertical rule at
    // 6046 that splits labels from values.
    printing::drawReceptionBoxFrame(page);
    ASSERT_EQ(rec.of(Shape::Rectangle).size(), 1u);
    EXPECT_EQ(rec.of(Shape::Rectangle)[0].p1, QPoint(5541, 537));
    std::vector<std::pair<QPoint, QPoint>> lines;
    for (const CanvasElement& e : rec.of(Shape::Line)) lines.emplace_back(e.p1, e.p2);
    EXPECT_EQ(lines, (std::vector<std::pair<QPoint, QPoint>>{
                         {{5541, 617}, {6562, 617}}, {{5541, 696}, {6562, 696}}, {{6046, 537}, {6046, 774}}}));
}

TEST_F(HeaderTest, ReceptionValuesBesideTheirLabels) {
    printing::SheetHeader h;
    h.mousikomiBi = u"2024/04/01"_s;
    h.uketukeNo = u"A-12"_s;
    h.uketukeBi = u"2024/4/3"_s;
    printing::drawReceptionBoxTexts(page, h);
    std::vector<std::tuple<int, int, QString>> texts;
    for (const CanvasElement& e : rec.of(Shape::Text)) texts.emplace_back(e.p1.x(), e.p1.y(), e.text);
    // Each label and its value share a row (y 545, 624, 703), labels at x 5646 and values at 6161,
    // with the dates printed as typed.
    EXPECT_EQ(texts, (std::vector<std::tuple<int, int, QString>>{{5646, 545, u"申込年月日"_s},
                                                                 {6161, 545, u"2024/04/01"_s},
                                                                 {5646, 624, u"受付№"_s},
                                                                 {6161, 624, u"A-12"_s},
                                                                 {5646, 703, u"受付年月日"_s},
                                                                 {6161, 703, u"2024/4/3"_s}}));
}

TEST_F(HeaderTest, JudgementsRedOrBlackOthersKeepTheColourBefore) {
    using namespace platform::colours;
    // Only one judgement text sets red and one sets black; any other text keeps the colour left by
    // the one before. Traced from black: black, red, red, red, black, black.
    const std::pair<QString, QColor> row[] = {
        {u"?"_s, kBlack}, {u"要"_s, kRed}, {u"?"_s, kRed}, {u""_s, kRed}, {u"否"_s, kBlack}, {u"?"_s, kBlack},
    };
    page.setColour(kBlack);
    int x = 0;
    // Each judgement is drawn 100 further right, so they stand at x 100 to 600 in row order.
    for (const auto& [text, colour] : row) printing::drawJudgement(page, x += 100, 0, text);
    const auto texts = rec.of(Shape::Text);
    ASSERT_EQ(texts.size(), std::size(row));
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].fontColour, row[i].second) << i;
}

}  // namespace
