// An exported workbook as another spreadsheet program reads it: every cell
// that shows a figure holds a number, shown as the program showed it, and
// every other cell keeps its text, so that nothing is a number stored as text.
#include "export_fixture.h"

#include "excel/workbook_export.h"
#include "excel/workbook_reader.h"
#include "platform/numbers.h"

#include <QRegularExpression>

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

// The text without the blanks around it, as a number cell shows it.
QString trimmedText(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("^[ \\t\\x{3000}]+|[ \\t\\x{3000}]+$"));
    return QString(text).remove(blanks);
}

}  // namespace

TEST_F(ExportTest, CellsThatShowFiguresHoldNumbersAndEveryOtherCellItsText) {
    prepare(Case::PatternB);
    TForm1& f = *Form1;
    platform::setChecked(f.CheckBox6, false);  // every order in the result table
    exportBook();
    ASSERT_EQ(opened.size(), 1u);
    const ReadWorkbook book = readWorkbookFile(opened[0]);

    // A number cell shows its value in its format; its alignment is the one
    // its cell was given, else the spreadsheet's right-aligned number.
    const auto shown = [&](int sheet, const QString& cell) {
        return platform::formatFloat(book.cell(sheet, cell)[QStringLiteral("format")].toString(),
                                     book.cell(sheet, cell)[QStringLiteral("value")].toDouble());
    };
    // A cell that holds the program's text as a number shown as that text.
    const auto expectNumberShownAs = [&](int sheet, const QString& cell, const QString& text) {
        SCOPED_TRACE(cell.toStdString() + " \"" + text.toStdString() + "\"");
        ASSERT_TRUE(excel::cellNumber(text)) << "the program shows no figure here";
        EXPECT_EQ(book.type(sheet, cell), q("n"));
        EXPECT_EQ(shown(sheet, cell), trimmedText(text));
    };
    // A cell with a number format of its own: the number the text reads as.
    const auto expectNumberOf = [&](int sheet, const QString& cell, const QString& text, const char* format) {
        SCOPED_TRACE(cell.toStdString() + " \"" + text.toStdString() + "\"");
        const auto number = excel::cellNumber(text);
        ASSERT_TRUE(number) << "the program shows no figure here";
        EXPECT_EQ(book.type(sheet, cell), q("n"));
        EXPECT_DOUBLE_EQ(book.cell(sheet, cell)[QStringLiteral("value")].toDouble(), number->value);
        EXPECT_EQ(book.cell(sheet, cell)[QStringLiteral("format")].toString(), QLatin1String(format));
    };
    const auto expectText = [&](int sheet, const QString& cell, const QString& text) {
        SCOPED_TRACE(cell.toStdString());
        if (!text.isEmpty()) {
            EXPECT_EQ(book.type(sheet, cell), q("s"));
        }
        EXPECT_EQ(book.value(sheet, cell), text);
    };
    const auto expectAsShown = [&](int sheet, const QString& cell, const QString& text) {
        if (excel::cellNumber(text))
            expectNumberShownAs(sheet, cell, text);
        else
            expectText(sheet, cell, text);
    };

    // Sheet 1: the four appliance rows from the phases to the eight currents
    // (the grid pads its figures with blanks): the figures right-aligned
    // numbers, the dashes of the orders without a current texts.
    const platform::StringGrid* kiki = f.StringGrid1;
    int figures = 0;
    for (int n = 0; n < 4; ++n)
        for (int col = 4; col <= 20; ++col) {
            const QString cell = platform::cellAddress(12 + n, 5 + col - 4);
            expectAsShown(1, cell, kiki->cell(col, n));
            EXPECT_TRUE(book.cell(1, cell)[QStringLiteral("align")].isNull()) << cell.toStdString();
            if (book.type(1, cell) == u"n") ++figures;
        }
    EXPECT_GE(figures, 4 * 13);  // phases to operating rate, and the 5th order at least
    // The totals: L33 to L35 as the grid shows them, the verdict in L36 a text;
    // the currents in O33:V35 in the form's own format, the verdicts a text.
    const platform::StringGrid* totals = f.StringGrid2;
    for (int n = 0; n < 3; ++n) expectNumberShownAs(1, QStringLiteral("L%1").arg(33 + n), totals->cell(1, n));
    expectText(1, q("L36"), totals->cell(1, 3));
    for (int order = 0; order < 8; ++order) {
        for (int n = 0; n < 3; ++n)
            expectNumberOf(1, platform::cellAddress(32 + n, 14 + order), totals->cell(3 + order, n), "#,###.0");
        expectText(1, platform::cellAddress(35, 14 + order), totals->cell(3 + order, 3));
        expectNumberOf(1, platform::cellAddress(40, 14 + order), f.StringGrid3->cell(1 + order, 0), "#,###.0");
    }
    // The header's figures are numbers too, centred as the header is; the
    // dates and the composed texts stay texts.
    expectNumberShownAs(1, q("I4"), q("6.6"));
    expectNumberShownAs(1, q("Q4"), f.Edit4->text());
    expectNumberShownAs(1, q("U3"), f.Edit6->text());
    EXPECT_EQ(book.cell(1, q("I4"))[QStringLiteral("align")].toString(), q("centerContinuous"));
    expectText(1, q("U2"), f.Edit5->text());
    expectText(1, q("U4"), f.Edit7->text());
    expectText(1, q("M4"), q("①       300 kW"));
    expectNumberShownAs(1, q("A13"), q("1"));

    // Sheet 2, pattern B: the data boxes, centred as the boxes are.
    for (const auto& [cell, edit] : {std::pair{"J13", f.Edit10}, {"J16", f.Edit11}, {"J20", f.Edit12}, {"J24", f.Edit13}}) {
        expectNumberShownAs(2, q(cell), edit->text());
        EXPECT_EQ(book.cell(2, q(cell))[QStringLiteral("align")].toString(), q("center"));
    }
    // The formula of the 5th order with its numbers; the signs stay texts.
    const std::pair<const char*, QString> formulaNumbers[] = {
        {"S25", q("5")},      {"T25", f.Edit12->text()}, {"T26", q("100")},         {"V25", q("1")},
        {"V26", q("5")},      {"X25", q("10,000")},      {"X26", f.Edit13->text()}, {"O29", q("5")},
        {"P29", f.Edit11->text()}, {"P30", q("100")},    {"T29", f.Edit12->text()}, {"X30", f.Edit13->text()},
    };
    for (const auto& [cell, text] : formulaNumbers) expectNumberShownAs(2, q(cell), text);
    expectNumberOf(2, q("Z27"), f.Label203->text(), "#,###");
    expectNumberOf(2, q("R36"), f.Label206->text(), "#,###");
    for (const char* cell : {"R25", "U25", "W25", "R29", "N27", "R33", "U36"})
        EXPECT_EQ(book.type(2, q(cell)), q("s")) << cell;
    // The result table: the currents and limits of every order, the verdicts texts.
    const char* const columns[] = {"T", "U", "V", "W", "X", "Y", "Z", "AA"};
    for (int order = 0; order < 8; ++order) {
        for (int row = 0; row < 3; ++row) {
            const QString text = f.StringGrid4->cell(1 + order, row);
            if (!text.isEmpty())
                expectNumberOf(2, QLatin1String(columns[order]) + QString::number(44 + row), text, "#,###.0");
        }
        expectText(2, QLatin1String(columns[order]) + q("47"), f.StringGrid4->cell(1 + order, 3));
    }

    // No text of either worksheet is a figure stored as text, and every number
    // has a format that shows it.
    for (int sheet : {1, 2}) {
        const QJsonObject cells = book.sheet(sheet)[QStringLiteral("cells")].toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            const QJsonObject cell = it.value().toObject();
            if (cell[QStringLiteral("value")].isNull()) continue;
            SCOPED_TRACE(it.key().toStdString());
            if (cell[QStringLiteral("type")].toString() == q("s")) {
                EXPECT_FALSE(excel::cellNumber(cell[QStringLiteral("value")].toString()))
                    << cell[QStringLiteral("value")].toString().toStdString();
            }
            if (cell[QStringLiteral("type")].toString() == q("n")) {
                EXPECT_NE(cell[QStringLiteral("format")].toString(), q("General"));
            }
        }
    }
}
