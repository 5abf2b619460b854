// Which texts a cell with a number format takes as numbers, and that every
// other cell keeps its text exactly.
#include "excel/workbook_export.h"

#include <gtest/gtest.h>

#include <optional>

TEST(CellValues, ATextReadsAsADecimalOrStaysAText) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"1234.5", 1234.5},
        {"1,234.5", 1234.5},
        {"12,345,678.0", 12345678.0},
        {"  12.0 ", 12.0},
        {"\u300012\u3000", 12.0},  // ideographic blanks around it
        {"-12.5", -12.5},
        {"+3", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"0.0", 0.0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"\u3000", std::nullopt},
        {"-", std::nullopt},
        {"-    ", std::nullopt},
        {".", std::nullopt},
        {"要", std::nullopt},
        {"1e3", std::nullopt},
        {"1.2.3", std::nullopt},
        {"3-1", std::nullopt},
        {"2025/07/25", std::nullopt},
        {"=1+1", std::nullopt},
        {"INF", std::nullopt},
        {"NAN", std::nullopt},
        {"0x10", std::nullopt},
        {"１２", std::nullopt},  // full-width digits
        {"1 234", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto number = excel::numberFromText(QString::fromUtf8(c.text));
        EXPECT_EQ(number.has_value(), c.number.has_value()) << c.text;
        if (number && c.number) {
            EXPECT_DOUBLE_EQ(*number, *c.number) << c.text;
        }
    }
    // Too large for a number: stays a text rather than failing the export.
    EXPECT_FALSE(excel::numberFromText(QStringLiteral("1") + QString(400, u'0')));
}

TEST(CellValues, OnlyNumberCellsConvertAndTextsStayAsTheProgramShowsThem) {
    platform::Workbook book;
    platform::Worksheet& sheet = book.worksheet(1);
    excel::putNumberOrText(sheet.range(QStringLiteral("A1")), QStringLiteral("1,351.3"));
    excel::putNumberOrText(sheet.range(QStringLiteral("A2")), QStringLiteral("否"));
    excel::putText(sheet.range(QStringLiteral("A3")), QStringLiteral("1.0"));
    excel::putText(sheet.range(QStringLiteral("A4")), QStringLiteral("'＋ ("));

    EXPECT_EQ(std::get<double>(sheet.cellAt(0, 0)->value), 1351.3);
    EXPECT_EQ(std::get<QString>(sheet.cellAt(1, 0)->value), QStringLiteral("否"));
    EXPECT_EQ(std::get<QString>(sheet.cellAt(2, 0)->value), QStringLiteral("1.0"));
    EXPECT_EQ(std::get<QString>(sheet.cellAt(3, 0)->value), QStringLiteral("'＋ ("));
}
