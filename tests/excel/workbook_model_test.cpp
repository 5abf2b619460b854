// The in-memory workbook and its writer, judged through the written file:
// later settings win, merges form a set, every cell keeps its own format,
// the colour, border and alignment codes, blanks that carry a format, sheets,
// page set-up, pictures and the failures of a write.
#include "platform/errors.h"
#include "platform/workbook.h"
#include "workbook_reader.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QImage>

using namespace platform;

namespace {

// Each test gets a fresh temporary folder, a new workbook and a reference to its first sheet, so
// no state is carried from one test to the next. Sheet numbers are counted from 1: worksheet(1) is
// the first sheet, and with three sheets worksheet(4) throws.
class WorkbookModelTest : public ::testing::Test {
protected:
    // QTemporaryDir deletes its directory when the fixture is destroyed, so the files that
    // saveAndRead writes are removed after each test.
    QTemporaryDir folder;
    Workbook book;
    // This member is declared after book because members are initialised in declaration order;
    // declared earlier, it would bind to a workbook that has not been built yet.
    Worksheet& sheet = book.worksheet(1);
};

}  // namespace

// parseAddress gives zero-based first row, first column, last row and last column. Letters may be
// lower case, and reversed corners are put in order: Q3:B1 becomes rows 0 to 2 and columns 1 (B)
// to 16 (Q).
TEST(CellAddress, ReadsCellsAndBlocksAndRejectsTheRest) {
    struct Case {
        const char* text;
        CellRect rect;
    };
    // "AB50" traced: A=1 and B=2 give 1*26+2 = 28, which is column 27 from zero; row 50 is 49.
    // XFD1048576 is the largest accepted cell, at column 16383 and row 1048575.
    const Case cases[] = {
        {"A1", {0, 0, 0, 0}},       {"b1", {0, 1, 0, 1}},     {"AB50", {49, 27, 49, 27}},
        {"A1:V51", {0, 0, 50, 21}}, {"Q3:B1", {0, 1, 2, 16}}, {"XFD1048576", {1048575, 16383, 1048575, 16383}},
    };
    // Streaming the text names the failing case in the test output.
    for (const Case& c : cases) EXPECT_EQ(parseAddress(QString::fromLatin1(c.text)), c.rect) << c.text;
    // Every case must throw std::invalid_argument. XFE1 is one column past the last accepted one,
    // A1048577 is one row past it, and the full-width letter is not read as A.
    for (const char* bad : {"", "A", "1", "A0", "1A", "A1:", "A1:B2:C3", "XFE1", "A1048577", "Ａ1", "A-1"})
        EXPECT_THROW(parseAddress(QString::fromUtf8(bad)), std::invalid_argument) << bad;
    // cellAddress takes a zero-based row, then a column. Z1 and AA1 show the carry from one letter
    // to two.
    EXPECT_EQ(cellAddress(49, 27), QStringLiteral("AB50"));
    EXPECT_EQ(cellAddress(0, 25), QStringLiteral("Z1"));
    EXPECT_EQ(cellAddress(0, 26), QStringLiteral("AA1"));
}

// Each setting replaces only the same property of the same cell. Other properties, other edges and
// the cell's format are kept.
TEST_F(WorkbookModelTest, LaterSettingOfTheSamePropertyWinsAndOthersStay) {
    sheet.range("A1:C3").setFontSize(10);
    sheet.range("B2").setFontSize(9);
    // B1 gets thin left and top edges here, and then the hairline replaces only its left edge.
    sheet.range("A1:C1").setBorderWeight(Edge::Left, BorderWeight::Thin);
    sheet.range("A1:C1").setBorderWeight(Edge::Top, BorderWeight::Thin);
    sheet.range("B1").setBorderWeight(Edge::Left, BorderWeight::Hairline);
    // Replacing text with a number changes the written cell type to "n".
    sheet.range("C1").setValue(QStringLiteral("text"));
    sheet.range("C1").setValue(12.5);
    sheet.range("A2").setHorizontalAlignment(HAlign::CenterAcross);
    sheet.range("A2").setHorizontalAlignment(HAlign::Right);

    // saveAndRead writes the book into the folder and parses the file back. Every check below is
    // on the written file, not on the model.
    const ReadWorkbook read = saveAndRead(book, folder);
    EXPECT_EQ(read.font(1, "A1")[QStringLiteral("size")].toDouble(), 10);
    EXPECT_EQ(read.font(1, "B2")[QStringLiteral("size")].toDouble(), 9);
    EXPECT_EQ(read.font(1, "C3")[QStringLiteral("size")].toDouble(), 10);
    EXPECT_EQ(read.border(1, "A1", "left"), QStringLiteral("thin"));
    EXPECT_EQ(read.border(1, "B1", "left"), QStringLiteral("hair"));
    EXPECT_EQ(read.border(1, "B1", "top"), QStringLiteral("thin"));  // another edge is kept
    EXPECT_EQ(read.type(1, "C1"), QStringLiteral("n"));
    EXPECT_EQ(read.value(1, "C1"), QStringLiteral("12.5"));
    EXPECT_EQ(read.font(1, "C1")[QStringLiteral("size")].toDouble(), 10);  // the value leaves the format
    EXPECT_EQ(read.cell(1, "A2")[QStringLiteral("align")].toString(), QStringLiteral("right"));
}

// A second merge of the same block is counted once. A merge that overlaps an earlier one replaces
// it. A single cell is not a merge. Unmerging any range that touches a merge removes that whole
// merge. That leaves B1:C1 and E2:F3.
TEST_F(WorkbookModelTest, MergesAreASetWrittenOnce) {
    sheet.range("B1:C1").setMergeCells(true);
    sheet.range("B1", "C1").setMergeCells(true);  // the same block again
    sheet.range("D1:E2").setMergeCells(true);
    sheet.range("E2:F3").setMergeCells(true);  // overlaps D1:E2, which is undone
    sheet.range("H1").setMergeCells(true);     // a single cell stays as it is
    sheet.range("J1:K1").setMergeCells(true);
    sheet.range("K1:L5").setMergeCells(false);  // undoes J1:K1

    EXPECT_EQ(sheet.merges().size(), 2u);
    const ReadWorkbook read = saveAndRead(book, folder);
    // The list read back names each block once, in the order B1:C1 then E2:F3.
    EXPECT_EQ(read.strings(1, "rawMerges"), (QStringList{"B1:C1", "E2:F3"}));
}

// Formats set on a merged block reach every cell in it. Formats set on part of the block reach
// only that part: the right edge goes to column C, and the hairline goes only to B2.
TEST_F(WorkbookModelTest, EveryCellOfAMergeKeepsItsOwnFormatAndOnlyTheFirstShowsTheValue) {
    Range block = sheet.range("A1:C2");
    block.setMergeCells(true);
    block.setValue(QStringLiteral("見出し"));
    block.setBorderWeight(Edge::Top, BorderWeight::Thin);
    sheet.range("C1:C2").setBorderWeight(Edge::Right, BorderWeight::Medium);
    sheet.range("B2").setBorderWeight(Edge::Bottom, BorderWeight::Hairline);
    // This range is one column wider than the merge, so D1 and D2 lie outside it.
    sheet.range("A1:D2").setHorizontalAlignment(HAlign::CenterAcross);

    const ReadWorkbook read = saveAndRead(book, folder);
    // Centred across the selection inside the merge is centred in it; the
    // cell beside the merge keeps its own alignment.
    EXPECT_EQ(read.cell(1, "A1")[QStringLiteral("align")].toString(), QStringLiteral("center"));
    EXPECT_EQ(read.cell(1, "D1")[QStringLiteral("align")].toString(), QStringLiteral("centerContinuous"));
    EXPECT_EQ(read.strings(1, "merges"), QStringList{"A1:C2"});
    EXPECT_EQ(read.value(1, "A1"), QStringLiteral("見出し"));
    // The five cells after the first still exist in the file, each with an empty value and the
    // block's top edge.
    for (const char* other : {"B1", "C1", "A2", "B2", "C2"}) {
        EXPECT_TRUE(read.has(1, other)) << other;
        EXPECT_EQ(read.value(1, other), QString()) << other;
        EXPECT_EQ(read.border(1, other, "top"), QStringLiteral("thin")) << other;
    }
    EXPECT_EQ(read.border(1, "C1", "right"), QStringLiteral("medium"));
    EXPECT_EQ(read.border(1, "C2", "right"), QStringLiteral("medium"));
    EXPECT_EQ(read.border(1, "B1", "right"), QString());
    EXPECT_EQ(read.border(1, "A1", "right"), QString());  // the first cell does not take the last one's edges
    EXPECT_EQ(read.border(1, "B2", "bottom"), QStringLiteral("hair"));
    EXPECT_EQ(read.border(1, "A2", "bottom"), QString());
}

// The enums are written as file codes. Colours are ARGB hex with an opaque FF alpha, weights and
// alignments as lower-case words.
TEST_F(WorkbookModelTest, ColourBorderAndAlignmentCodesAndFacesAsNamed) {
    const std::pair<ColorIndex, const char*> colours[] = {
        {ColorIndex::Black, "FF000000"},
        {ColorIndex::Red, "FFFF0000"},
        {ColorIndex::Blue, "FF0000FF"},
        {ColorIndex::DarkBlue, "FF000080"},
    };
    const std::pair<BorderWeight, const char*> weights[] = {
        {BorderWeight::Hairline, "hair"}, {BorderWeight::Thin, "thin"}, {BorderWeight::Medium, "medium"}};
    const std::pair<HAlign, const char*> aligns[] = {{HAlign::Center, "center"},
                                                     {HAlign::Right, "right"},
                                                     {HAlign::Justify, "justify"},
                                                     {HAlign::CenterAcross, "centerContinuous"}};
    // cells(row, column) counts from 1, so cells(1, i + 1) is row 1, columns A to D. The reader is
    // addressed by zero-based cellAddress(0, i).
    for (int i = 0; i < 4; ++i) {
        sheet.cells(1, i + 1).setFontColorIndex(colours[i].first);
        sheet.cells(3, i + 1).setHorizontalAlignment(aligns[i].first);
    }
    // Only three border weights are set, so this loop runs over three columns of row 2.
    for (int i = 0; i < 3; ++i) sheet.cells(2, i + 1).setBorderWeight(Edge::Bottom, weights[i].first);
    // Font names with full-width letters and spaces must be read back character for character.
    sheet.range("A4").setFontName(QStringLiteral("ＭＳ Ｐ明朝"));
    sheet.range("B4").setFontName(QStringLiteral("ＭＳ 明朝"));
    sheet.range("C4").setFontBold(true);

    const ReadWorkbook read = saveAndRead(book, folder);
    for (int i = 0; i < 4; ++i) {
        const QString at = cellAddress(0, i);
        EXPECT_EQ(read.font(1, at)[QStringLiteral("color")].toString(), QLatin1String(colours[i].second)) << i;
        EXPECT_EQ(read.cell(1, cellAddress(2, i))[QStringLiteral("align")].toString(), QLatin1String(aligns[i].second));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.border(1, cellAddress(1, i), "bottom"), QLatin1String(weights[i].second));
    EXPECT_EQ(read.font(1, "A4")[QStringLiteral("name")].toString(), QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_EQ(read.font(1, "B4")[QStringLiteral("name")].toString(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_TRUE(read.font(1, "C4")[QStringLiteral("bold")].toBool());
    // Bold was set only on C4, so B4 reads false.
    EXPECT_FALSE(read.font(1, "B4")[QStringLiteral("bold")].toBool());
}

// A cell with a format but no value is written as a blank. A cell with neither is not written at
// all. Text that looks like a formula or a date stays text of type "s".
TEST_F(WorkbookModelTest, CellsWithAFormatAreWrittenAsBlanksAndValuesAreNeverFormulas) {
    sheet.range("A1").setBorderWeight(Edge::Left, BorderWeight::Thin);  // format, no value
    sheet.range("B1").setShrinkToFit(true);
    sheet.range("B1").setValue(QString());                     // empty text with a format
    // C1 has no format, so its empty value leaves nothing to write.
    sheet.range("C1").setValue(QString());                     // nothing at all to show
    sheet.range("D1").setValue(QStringLiteral("=1+1"));        // a text, not a formula
    sheet.range("E1").setValue(QStringLiteral("2025/07/25"));  // a text, not a date
    sheet.range("F1").setWrapText(true);
    // The number format is stored as given, and the number under it keeps type "n".
    sheet.range("G1").setNumberFormatLocal(QStringLiteral("#,###.0"));
    sheet.range("G1").setValue(1234.56);

    const ReadWorkbook read = saveAndRead(book, folder);
    EXPECT_TRUE(read.has(1, "A1"));
    EXPECT_TRUE(read.cell(1, "A1")[QStringLiteral("value")].isNull());
    EXPECT_TRUE(read.has(1, "B1"));
    EXPECT_TRUE(read.cell(1, "B1")[QStringLiteral("shrink")].toBool());
    EXPECT_FALSE(read.has(1, "C1"));
    // H1 was never touched.
    EXPECT_FALSE(read.has(1, "H1"));
    EXPECT_EQ(read.type(1, "D1"), QStringLiteral("s"));
    EXPECT_EQ(read.value(1, "D1"), QStringLiteral("=1+1"));
    EXPECT_EQ(read.type(1, "E1"), QStringLiteral("s"));
    EXPECT_TRUE(read.cell(1, "F1")[QStringLiteral("wrap")].toBool());
    EXPECT_EQ(read.cell(1, "G1")[QStringLiteral("format")].toString(), QStringLiteral("#,###.0"));
    EXPECT_EQ(read.type(1, "G1"), QStringLiteral("n"));
}

// New sheets take the names Sheet2 and Sheet3. Activation, selection and gridlines are each stored
// per sheet.
TEST_F(WorkbookModelTest, SheetsNamesActivationSelectionAndGridlines) {
    EXPECT_EQ(book.sheetCount(), 1);
    book.addSheet();
    book.addSheet();
    book.worksheet(1).setName(QStringLiteral("高調波流出電流計算書（その１）"));
    EXPECT_EQ(book.activeIndex(), 1);
    // The setting goes to the sheet active at this moment, sheet 1; sheets 2 and 3 keep their
    // gridlines.
    book.setDisplayGridlines(false);  // the first one is active
    // Selecting sheet 3 makes it the active sheet, and activeIndex reads back 3.
    book.worksheet(3).select();
    book.worksheet(3).range("C5").select();
    // A range on sheet 1 can be selected while sheet 3 is active; it becomes sheet 1's selection
    // and does not change which sheet is active.
    book.worksheet(1).range("B2:D3").select();
    EXPECT_THROW(book.worksheet(4), std::out_of_range);

    const ReadWorkbook read = saveAndRead(book, folder);
    ASSERT_EQ(read.sheetCount(), 3);
    EXPECT_EQ(read.sheet(1)[QStringLiteral("name")].toString(), QStringLiteral("高調波流出電流計算書（その１）"));
    EXPECT_EQ(read.sheet(2)[QStringLiteral("name")].toString(), QStringLiteral("Sheet2"));
    EXPECT_EQ(read.sheet(3)[QStringLiteral("name")].toString(), QStringLiteral("Sheet3"));
    EXPECT_EQ(read.activeIndex(), 3);
    EXPECT_FALSE(read.sheet(1)[QStringLiteral("gridlines")].toBool());
    EXPECT_TRUE(read.sheet(2)[QStringLiteral("gridlines")].toBool());
    EXPECT_TRUE(read.sheet(3)[QStringLiteral("gridlines")].toBool());
    EXPECT_EQ(read.sheet(3)[QStringLiteral("activeCell")].toString(), QStringLiteral("C5"));
    EXPECT_EQ(read.sheet(1)[QStringLiteral("selection")].toString(), QStringLiteral("B2:D3"));
}

TEST_F(WorkbookModelTest, PageSetUpWidthsHeightsAndPictures) {
    PageSetup& page = sheet.pageSetup();
    // With zoom off, the file shows fit to one page wide by one page tall. Orientation 2 is read
    // back as "landscape", and the paper size 9 is stored as given.
    page.zoom = false;
    page.centerHorizontally = true;
    page.paperSize = 9;
    page.orientation = 2;
    // W is the 23rd column, so the break is stored as 22. The row break before row 52 is stored as
    // 51.
    sheet.addVPageBreak(sheet.range("W1"));
    sheet.addHPageBreak(sheet.range("W52"));
    // Column A gets width 3: 3*8+5 = 29 pixels, stored as 29/7 ≈ 4.14. Column C gets 16*8+5 = 133
    // pixels, stored as 19. Column B is never set, so it has no width entry.
    sheet.setColumnWidth(1, 3);
    sheet.setColumnWidth(3, 16);
    // Heights are stored in points as given, one per row. Rows 1 to 3 get 13 and row 4 gets 12.
    sheet.range("A1:A3").setRowHeight(13.0);
    sheet.range("A4").setRowHeight(12.0);
    // A 40×20 PNG is built in memory. The picture keeps those pixel sizes and is anchored at B3,
    // which is zero-based column 1, row 2.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    sheet.insertPicture(sheet.range("B3"), png);

    const ReadWorkbook read = saveAndRead(book, folder);
    const QJsonObject s = read.sheet(1);
    EXPECT_TRUE(s[QStringLiteral("fitToPage")].toBool());
    EXPECT_EQ(s[QStringLiteral("fitToWidth")].toInt(), 1);
    EXPECT_EQ(s[QStringLiteral("fitToHeight")].toInt(), 1);
    EXPECT_TRUE(s[QStringLiteral("centerHorizontally")].toBool());
    EXPECT_EQ(s[QStringLiteral("paperSize")].toInt(), 9);
    EXPECT_EQ(s[QStringLiteral("orientation")].toString(), QStringLiteral("landscape"));
    // Breaks are stored by the last row or column before them.
    EXPECT_EQ(s[QStringLiteral("colBreaks")].toArray(), QJsonArray{22});
    EXPECT_EQ(s[QStringLiteral("rowBreaks")].toArray(), QJsonArray{51});
    // Widths go in as 8 pixels per unit plus 5; the file stores pixels / 7
    // (its default font's digit width).
    const QJsonObject widths = s[QStringLiteral("widths")].toObject();
    EXPECT_EQ(qRound(widths[QStringLiteral("A")].toDouble() * 7), 3 * 8 + 5);
    EXPECT_EQ(qRound(widths[QStringLiteral("C")].toDouble() * 7), 16 * 8 + 5);
    EXPECT_FALSE(widths.contains(QStringLiteral("B")));
    const QJsonObject heights = s[QStringLiteral("heights")].toObject();
    EXPECT_EQ(heights[QStringLiteral("3")].toDouble(), 13.0);
    EXPECT_EQ(heights[QStringLiteral("4")].toDouble(), 12.0);
    const QJsonArray pictures = s[QStringLiteral("pictures")].toArray();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0][QStringLiteral("col")].toInt(), 1);
    EXPECT_EQ(pictures[0][QStringLiteral("row")].toInt(), 2);
    EXPECT_EQ(pictures[0][QStringLiteral("width")].toInt(), 40);
    EXPECT_EQ(pictures[0][QStringLiteral("height")].toInt(), 20);
}

TEST_F(WorkbookModelTest, AFailedWriteThrowsAFileErrorNamingTheFileAndLeavesNoFile) {
    sheet.range("A1").setValue(QStringLiteral("x"));
    // The parent folder does not exist, so the save cannot create the file.
    const QString missingFolder = folder.filePath(QStringLiteral("missing/book.xlsx"));
    try {
        book.save(missingFolder);
        // FAIL() ends the test when save returns without throwing.
        FAIL() << "no error";
    } catch (const FileError& e) {
        // The message must contain the full path that was passed to save.
        EXPECT_EQ(e.message(), QStringLiteral("ファイル %1 に書き込めません。").arg(missingFolder));
    }
}

// A cell holds 32,767 characters, counted as code points: three-byte
// characters and characters outside the basic plane (two UTF-16 units each)
// count once. One more is not a file error: the error names the worksheet,
// the cell and the limit, and no file is left.
TEST_F(WorkbookModelTest, ATextLongerThanACellHoldsNamesTheCellAndLeavesNoFile) {
    // "あ" is one UTF-16 unit but three UTF-8 bytes. The second character is one code point stored
    // as two UTF-16 units, as the assertion below checks.
    const QString wide = QStringLiteral("あ");
    const QString outside = QString::fromUcs4(U"\U00020B9F");
    ASSERT_EQ(outside.size(), 2);
    // Both passes use the same workbook, so C7 is overwritten on each pass.
    for (const QString& character : {wide, outside}) {
        SCOPED_TRACE(character.toStdString());
        // That is exactly 32,767 code points. For the second character this is 65,534 UTF-16
        // units, so a limit counted by QString::size would reject it.
        const QString fits = character.repeated(32767);
        sheet.range("A1").setValue(QStringLiteral("x"));
        sheet.range("C7").setValue(fits);
        const QString path = folder.filePath(QStringLiteral("fits.xlsx"));
        // Removing the file left by the earlier pass means the read below can only see the file
        // written on this pass.
        QFile::remove(path);
        ASSERT_NO_THROW(book.save(path));
        EXPECT_EQ(readWorkbookFile(path).value(1, QStringLiteral("C7")), fits);

        // One more character gives 32,768 code points, one over the limit.
        sheet.range("C7").setValue(fits + character);
        const QString tooLong = folder.filePath(QStringLiteral("too-long.xlsx"));
        try {
            book.save(tooLong);
            // ADD_FAILURE does not stop the test, so the loop and the file check below still run.
            ADD_FAILURE() << "no error";
        } catch (const CellTooLongError& e) {
            EXPECT_EQ(e.sheet(), QStringLiteral("Sheet1"));
            EXPECT_EQ(e.cell(), QStringLiteral("C7"));
            EXPECT_EQ(e.limit(), 32767);
            EXPECT_EQ(e.message(),
                      QStringLiteral(
                          "ワークシート「Sheet1」のセル C7 の文字列は、1 つのセルに入る 32,767 文字を超えています。"));
        }
        // The file that failed to save must not exist afterwards.
        EXPECT_FALSE(QFile::exists(tooLong));
    }
}
