// The one rule by which a cell of the workbook holds a number or a text, and
// the number format that shows a number as its text showed it.
#include "excel/workbook_export.h"

#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// What a reader sees in a cell: a string as it stands, a number in its format.
struct Seen {
    bool number;
    QString shown;
    friend bool operator==(const Seen&, const Seen&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Seen& s) {
        return out << (s.number ? "number " : "string ") << '"' << s.shown.toStdString() << '"';
    }
};

Seen seen(const platform::Cell& cell) {
    if (const auto* number = std::get_if<double>(&cell.value))
        return {true, platform::formatFloat(cell.format.numberFormat.value_or(QString()), *number)};
    if (const auto* text = std::get_if<QString>(&cell.value)) return {false, *text};
    return {false, QString()};
}

}  // namespace

TEST(CellValues, APlainDecimalIsANumberShownAsItsTextAndEveryOtherTextStaysAsItStands) {
    struct Case {
        const char* text;
        bool number;
        const char* shown;  // what the cell shows
        double value = 0;
    };
    const Case cases[] = {
        // Numbers, without the blanks around them, with the decimals and
        // separators of their text.
        {"22", true, "22", 22},
        {"     22.40", true, "22.40", 22.4},
        {"1,351.3", true, "1,351.3", 1351.3},
        {"12,345,678", true, "12,345,678", 12345678},
        {"  1,200.0 ", true, "1,200.0", 1200},
        {"\u300012\u3000", true, "12", 12},
        {"\t0.867", true, "0.867", 0.867},
        {"-12.5", true, "-12.5", -12.5},
        {"+3", true, "3", 3},
        {"0", true, "0", 0},
        {"0.0", true, "0.0", 0},
        {"10000", true, "10000", 10000},
        {"10,000", true, "10,000", 10000},
        {"123456789012345", true, "123456789012345", 123456789012345.0},
        // Texts, exactly as they stand.
        {"", false, ""},
        {" ", false, " "},
        {"\u3000", false, "\u3000"},
        {"-", false, "-"},
        {"-    ", false, "-    "},
        {"要", false, "要"},
        {"否", false, "否"},
        {"05", false, "05"},
        {"00", false, "00"},
        {".5", false, ".5"},
        {"5.", false, "5."},
        {"3-1", false, "3-1"},
        {"B-0107", false, "B-0107"},
        {"2025/07/25", false, "2025/07/25"},
        {"=SUM(A1)", false, "=SUM(A1)"},
        {"1e3", false, "1e3"},
        {"1.2.3", false, "1.2.3"},
        {"1,35", false, "1,35"},      // no group of three after the separator
        {"1234,567", false, "1234,567"},  // a group of four before it
        {",123", false, ",123"},
        {"1,234.567,8", false, "1,234.567,8"},
        {"0,123", false, "0,123"},
        {"1 234", false, "1 234"},
        {"１２", false, "１２"},  // full-width digits
        {"INF", false, "INF"},
        {"0x10", false, "0x10"},
        {"①       500 kW", false, "①       500 kW"},
        // More digits than a number holds: the text keeps them all.
        {"1234567890123456", false, "1234567890123456"},
        {"0.1234567890123456", false, "0.1234567890123456"},
    };
    platform::Workbook book;
    platform::Worksheet& sheet = book.worksheet(1);
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ++row;
        excel::putText(sheet.cells(row, 1), QString::fromUtf8(c.text));
        const platform::Cell& written = *sheet.cellAt(row - 1, 0);
        EXPECT_EQ(seen(written), (Seen{c.number, QString::fromUtf8(c.shown)}));
        if (c.number) {
            EXPECT_DOUBLE_EQ(std::get<double>(written.value), c.value);
        }
    }
}

TEST(CellValues, ANumberFormatTheCellHasStaysAndEveryCellOfABlockGetsTheNumber) {
    platform::Workbook book;
    platform::Worksheet& sheet = book.worksheet(1);
    // A format set before the value stays; one set after it wins, as always.
    sheet.range(QStringLiteral("A1")).setNumberFormatLocal(QStringLiteral("#,###.0"));
    excel::putText(sheet.range(QStringLiteral("A1")), QStringLiteral("1351"));
    excel::putText(sheet.range(QStringLiteral("A2")), QStringLiteral("1351"));
    sheet.range(QStringLiteral("A2")).setNumberFormatLocal(QStringLiteral("#,###"));
    EXPECT_EQ(sheet.cellAt(0, 0)->format.numberFormat, QStringLiteral("#,###.0"));
    EXPECT_EQ(sheet.cellAt(1, 0)->format.numberFormat, QStringLiteral("#,###"));

    // A merged block: every cell holds the number in the same format; the
    // alignment the block has is kept.
    platform::Range block = sheet.range(QStringLiteral("B1:C2"));
    block.setMergeCells(true);
    block.setHorizontalAlignment(platform::HAlign::Center);
    excel::putText(block, QStringLiteral(" 10,000 "));
    for (const auto& [row, col] : {std::pair{0, 1}, {0, 2}, {1, 1}, {1, 2}}) {
        const platform::Cell& cell = *sheet.cellAt(row, col);
        EXPECT_EQ(std::get<double>(cell.value), 10000.0);
        EXPECT_EQ(cell.format.numberFormat, QStringLiteral("#,##0"));
        EXPECT_EQ(cell.format.align, platform::HAlign::Center);
    }

    // A text gets no number format.
    excel::putText(sheet.range(QStringLiteral("D1")), QStringLiteral("要"));
    EXPECT_EQ(std::get<QString>(sheet.cellAt(0, 3)->value), QStringLiteral("要"));
    EXPECT_FALSE(sheet.cellAt(0, 3)->format.numberFormat);
}
