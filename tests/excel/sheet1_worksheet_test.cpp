// The first worksheet and the build of the whole workbook, judged through the
// written file: the copied texts and fixed pieces per case, the colours and
// number formats of the totals, the structure of the page, and the steps.
#include "excel/workbook_export.h"
#include "mainwindow/BREVALD.h"
#include "mainwindow/page_records.h"
#include "workbook_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Turns a UTF-8 literal into a QString; every Japanese text in these tests goes through it, so the
// expected and written strings compare by content.
QString q(const char* text) { return QString::fromUtf8(text); }

// Each test gets a fresh form, a temporary folder for the written file, and the list of progress
// positions the export reported, so nothing carries over between tests; within one test the form
// keeps whatever earlier steps set.
class Sheet1WorksheetTest : public ::testing::Test {
public:
    // A project with every header field, condition and result cell filled.
    void fillProject() {
        form.Edit1->setText(q("株式会社サンプル"));
        form.ComboBox2->setCurrentText(q("ビル"));
        form.ComboBox1->setCurrentText(q("22kV"));
        form.Edit3->setText(q("350"));
        form.Edit4->setText(q("1.0"));
        form.Edit5->setText(q("2025/07/25"));
        form.Edit6->setText(q("3-1"));
        form.Edit7->setText(q("2025/08/01"));
        form.Edit8->setText(q("設計部"));
        form.Edit9->setText(q("山田"));
        // All five condition boxes are ticked; the filled case then expects the filled square, not
        // the empty one, before each of the five conditions in B39:B41.
        for (QCheckBox* box : {form.CheckBox1, form.CheckBox3, form.CheckBox2, form.CheckBox4, form.CheckBox5})
            box->setChecked(true);
        // Grid cells are set as (column, row); row 0 of this grid lands on sheet row 13 and row 1
        // on row 14, so column 1 row 0 is B13, column 5 is G13 and column 13 is O13.
        auto* kiki = form.StringGrid1;
        // It starts with "=", yet it must arrive as a plain string cell, never as a formula.
        kiki->setCell(1, 0, q("=SUM(A1)"));  // a name that looks like a formula
        // The padding is dropped and the two decimals are kept: G13 holds 100 shown in the format
        // "0.00".
        kiki->setCell(5, 0, q("    100.00"));
        // A dash followed by blanks is no number, so it stays a text with its blanks.
        kiki->setCell(13, 0, q("-    "));
        // An unnamed row is written like any other: I14 holds 1234 with the format "#,##0.00",
        // taken from the separator and the two decimals.
        kiki->setCell(7, 1, q("1,234.00"));  // a row without a name, something pasted into it
        // Row 0 of the totals grid lands on row 33 and row 3 on row 36; columns 1, 3, 4 and 5 land
        // on L, O, P and Q.
        auto* totals = form.StringGrid2;
        totals->setCell(1, 0, q("1234.5"));
        totals->setCell(1, 3, q("要"));
        totals->setCell(3, 0, q("1234.5"));
        // "0.0" must still be a number: P33 holds 0, not an empty cell or a text.
        totals->setCell(4, 0, q("0.0"));
        // Not a number, so Q33 stays the text "abc" while its neighbours are numbers.
        totals->setCell(5, 0, q("abc"));
        totals->setCell(3, 3, q("要"));
        totals->setCell(4, 3, q("否"));
        // Row 0, columns 1 and 2 of this grid land on O41 and P41; the separator is removed, so
        // O41 holds 1234.
        form.StringGrid3->setCell(1, 0, q("1,234.0"));
        form.StringGrid3->setCell(2, 0, q("-12.5"));
    }
    // A project with the header, dates, contract power and conditions empty.
    void emptyProject() {
        // Edit8 and Edit9 are not cleared, so they keep earlier values; the empty case checks
        // neither of their cells.
        for (QLineEdit* edit : {form.Edit1, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7}) edit->clear();
        // Even with everything else empty the voltage is a number: I4 holds 6.6 in the format
        // "0.0".
        form.ComboBox1->setCurrentText(q("6.6kV"));
        for (QCheckBox* box : {form.CheckBox1, form.CheckBox3, form.CheckBox2, form.CheckBox4, form.CheckBox5})
            box->setChecked(false);
        // Every cell of all three grids is blanked over the full column and row counts, header row
        // and column included.
        for (platform::StringGrid* grid : {form.StringGrid1, form.StringGrid2, form.StringGrid3})
            for (int col = 0; col < grid->colCount(); ++col)
                for (int row = 0; row < grid->rowCount(); ++row) grid->setCell(col, row, QString());
    }

    // Clears the positions first, so a test sees only the reports of this build; the default
    // picture step is empty. The workbook is saved into the fixture's folder and read back, so
    // each check judges the written file, not the objects in memory.
    ReadWorkbook build(const excel::PictureStep& pictures = {}) {
        positions.clear();
        // workbookRecord takes the form's state at this moment; the lambda records each reported
        // position, in order.
        const platform::Workbook book = excel::buildWorkbook(
            workbookRecord(form), [this](int position) { positions.push_back(position); }, pictures);
        return saveAndRead(book, folder);
    }

    TForm1 form;
    QTemporaryDir folder;
    std::vector<int> positions;
};

}  // namespace

TEST_F(Sheet1WorksheetTest, CopiedTextsAndFixedPiecesPerCase) {
    struct Expect {
        const char* cell;
        const char* value;
        // An empty type skips the type check; it is used where the cell is expected to be empty.
        const char* type;              // "s" a string, "n" a number
        // Null skips the format check.
        const char* format = nullptr;  // the number format a number is shown in
    };
    struct Case {
        const char* name;
        std::function<void(Sheet1WorksheetTest&)> setUp;
        std::vector<Expect> cells;
    };
    const Case cases[] = {
        {"filled",
         [](Sheet1WorksheetTest& t) { t.fillProject(); },
         {
             {"C4", "株式会社サンプル", "s"},
             {"F4", "ビル", "s"},
             {"I4", "22", "n", "0"},
             {"J4", "kV", "s"},
             {"M4", "①       350 kW", "s"},
             {"Q4", "1", "n", "0.0"},  // β shown as the program shows it
             {"U2", "2025/07/25", "s"},
             {"U3", "3-1", "s"},
             {"U4", "2025/08/01", "s"},
             {"T48", "設計部", "s"},
             {"T49", "山田", "s"},
             {"B39", "■　Ⅰ．高圧受電　　　■　Ⅲ．進相コンデンサが全て直列リアクトル付", "s"},
             {"B40", "■　Ⅱ．ビル　　　　 　　■　Ⅳ．換算係数Ki=1.8を超過する機器なし 　　", "s"},
             {"B41", "■　Ⅴ．高調波発生機器比率35％以下（④の合計値／①×100≦35％）", "s"},
             // The appliance rows: figures as numbers shown as the grid shows
             // them without its padding, texts unchanged, an unnamed row like any other.
             {"B13", "=SUM(A1)", "s"},
             {"G13", "100", "n", "0.00"},
             {"O13", "-    ", "s"},
             {"I14", "1234", "n", "#,##0.00"},
             {"A13", "1", "n", "0"},
             {"A32", "20", "n", "0"},
             // The totals: numbers where they read as one, the verdicts texts.
             {"L33", "1234.5", "n", "0.0"},
             {"L36", "要", "s"},
             {"O33", "1234.5", "n"},
             {"P33", "0", "n"},
             {"Q33", "abc", "s"},
             {"O36", "要", "s"},
             {"P36", "否", "s"},
             {"O41", "1234", "n"},
             {"P41", "-12.5", "n"},
         }},
        {"empty",
         [](Sheet1WorksheetTest& t) { t.emptyProject(); },
         {
             {"C4", "", ""},
             {"I4", "6.6", "n", "0.0"},
             {"M4", "①        kW", "s"},
             {"U2", "　　年　　月　　日", "s"},
             {"U3", "", ""},
             {"U4", "　　年　　月　　日", "s"},
             {"B39", "□　Ⅰ．高圧受電　　　□　Ⅲ．進相コンデンサが全て直列リアクトル付", "s"},
             {"B40", "□　Ⅱ．ビル　　　　 　　□　Ⅳ．換算係数Ki=1.8を超過する機器なし 　　", "s"},
             {"B41", "□　Ⅴ．高調波発生機器比率35％以下（④の合計値／①×100≦35％）", "s"},
             {"B13", "", ""},
             {"O33", "", ""},
             {"O41", "", ""},
         }},
    };
    // Both cases run on the same fixture with the filled case first, so the empty case depends on
    // emptyProject undoing what fillProject set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(*this);
        const ReadWorkbook read = build();
        for (const Expect& e : c.cells) {
            const QString at = QString::fromLatin1(e.cell);
            // Presence is checked even for an expected empty value, since every cell of the page
            // is written with its look.
            EXPECT_TRUE(read.has(1, at)) << e.cell;
            EXPECT_EQ(read.value(1, at), q(e.value)) << e.cell;
            if (*e.type) {
                EXPECT_EQ(read.type(1, at), QLatin1String(e.type)) << e.cell;
            }
            if (e.format) {
                EXPECT_EQ(read.cell(1, at)[QStringLiteral("format")].toString(), QLatin1String(e.format)) << e.cell;
            }
        }
    }
}

TEST_F(Sheet1WorksheetTest, VerdictsAreColouredAndResultsShownWithOneDecimal) {
    fillProject();
    const ReadWorkbook read = build();
    const auto colour = [&](const char* cell) {
        return read.font(1, QString::fromLatin1(cell))[QStringLiteral("color")].toString();
    };
    // Colours are read as ARGB text: 要 in red, 否 in black.
    EXPECT_EQ(colour("O36"), QStringLiteral("FFFF0000"));  // 要
    EXPECT_EQ(colour("P36"), QStringLiteral("FF000000"));  // 否
    EXPECT_EQ(colour("Q36"), QString());                   // empty: default colour
    EXPECT_EQ(colour("O33"), QString());                   // a number: default colour
    // L36 holds 要 as well, but unlike O36 it gets no colour.
    EXPECT_EQ(colour("L36"), QString());                   // the step-2 verdict is never coloured
    // The totals in columns O and V of rows 33, 36 and 41 carry this fixed format whether they
    // hold numbers, texts or nothing.
    for (const char* cell : {"O33", "V33", "O36", "V36", "O41", "V41"})
        EXPECT_EQ(read.cell(1, QString::fromLatin1(cell))[QStringLiteral("format")].toString(),
                  QStringLiteral("#,###.0"))
            << cell;
    // L33 instead takes the format derived from its text "1234.5": one decimal gives "0.0".
    EXPECT_EQ(read.cell(1, QStringLiteral("L33"))[QStringLiteral("format")].toString(), QStringLiteral("0.0"));
    // Neighbours of the formatted totals keep the default format.
    for (const char* cell : {"N33", "O32", "O40"})
        EXPECT_EQ(read.cell(1, QString::fromLatin1(cell))[QStringLiteral("format")].toString(),
                  QStringLiteral("General"))
            << cell;
    EXPECT_EQ(read.cell(1, QStringLiteral("L36"))[QStringLiteral("align")].toString(), QStringLiteral("center"));
    EXPECT_EQ(read.cell(1, QStringLiteral("V36"))[QStringLiteral("align")].toString(), QStringLiteral("center"));
}

TEST_F(Sheet1WorksheetTest, StructureOfThePageAndTheWorkbook) {
    fillProject();
    const ReadWorkbook read = build();

    // Three worksheets; only the first is named and written; it is active with A1 selected.
    ASSERT_EQ(read.sheetCount(), 3);
    // Only sheet 1 is renamed; sheets 2 and 3 keep their default names.
    EXPECT_EQ(read.sheet(1)[QStringLiteral("name")].toString(), q("高調波流出電流計算書（その１）"));
    EXPECT_EQ(read.sheet(2)[QStringLiteral("name")].toString(), QStringLiteral("Sheet2"));
    EXPECT_EQ(read.sheet(3)[QStringLiteral("name")].toString(), QStringLiteral("Sheet3"));
    // In this setup sheet 2 receives no cells, and its gridlines stay on.
    EXPECT_TRUE(read.sheet(2)[QStringLiteral("cells")].toObject().isEmpty());
    EXPECT_EQ(read.activeIndex(), 1);
    EXPECT_EQ(read.sheet(1)[QStringLiteral("activeCell")].toString(), QStringLiteral("A1"));
    EXPECT_FALSE(read.sheet(1)[QStringLiteral("gridlines")].toBool());
    EXPECT_TRUE(read.sheet(2)[QStringLiteral("gridlines")].toBool());

    // Every cell of the page carries its face; nothing lies beyond it.
    const QJsonObject cells = read.sheet(1)[QStringLiteral("cells")].toObject();
    // Columns A to V by rows 1 to 51 gives 22 × 51 = 1122 cells, each present and none outside.
    EXPECT_EQ(cells.size(), 22 * 51);
    EXPECT_EQ(read.font(1, QStringLiteral("A1"))[QStringLiteral("name")].toString(), q("ＭＳ Ｐ明朝"));
    EXPECT_EQ(read.font(1, QStringLiteral("B13"))[QStringLiteral("name")].toString(), q("ＭＳ 明朝"));
    EXPECT_EQ(read.font(1, QStringLiteral("E32"))[QStringLiteral("name")].toString(), q("ＭＳ 明朝"));
    EXPECT_EQ(read.font(1, QStringLiteral("F13"))[QStringLiteral("name")].toString(), q("ＭＳ Ｐ明朝"));
    // Sizes in points, sampled across the header, the table body, the totals and the footer.
    const std::pair<const char*, double> sizes[] = {{"B1", 14}, {"A4", 10}, {"K4", 9},  {"M10", 8},
                                                    {"G33", 9}, {"A33", 9}, {"C33", 8}, {"L42", 9},
                                                    {"M42", 8}, {"S47", 9}, {"V51", 11}};
    for (const auto& [cell, points] : sizes)
        EXPECT_EQ(read.font(1, QString::fromLatin1(cell))[QStringLiteral("size")].toDouble(), points) << cell;
    EXPECT_EQ(read.value(1, QStringLiteral("B1")), q("高調波流出電流計算書（その１）"));
    EXPECT_EQ(read.value(1, QStringLiteral("V1")), q("<様式-1>"));
    // V51 holds one space, not an empty value.
    EXPECT_EQ(read.value(1, QStringLiteral("V51")), QStringLiteral(" "));
    EXPECT_EQ(read.cell(1, QStringLiteral("A1"))[QStringLiteral("align")].toString(),
              QStringLiteral("centerContinuous"));
    EXPECT_EQ(read.cell(1, QStringLiteral("B1"))[QStringLiteral("align")].toString(), QStringLiteral("center"));
    EXPECT_EQ(read.cell(1, QStringLiteral("A13"))[QStringLiteral("align")].toString(), QString());
    EXPECT_TRUE(read.cell(1, QStringLiteral("C4"))[QStringLiteral("shrink")].toBool());
    EXPECT_TRUE(read.cell(1, QStringLiteral("B20"))[QStringLiteral("shrink")].toBool());
    EXPECT_FALSE(read.cell(1, QStringLiteral("C20"))[QStringLiteral("shrink")].toBool());

    // Merges: each written once.
    const QStringList merges = read.strings(1, "rawMerges");
    EXPECT_EQ(merges.size(), 54);
    // A set of the merges is as large as the list, so no range is merged twice.
    EXPECT_EQ(QSet<QString>(merges.begin(), merges.end()).size(), merges.size());
    for (const char* m : {"B1:Q3", "M4:N4", "U4:V4", "O11:V11", "B13:C13", "B32:C32", "G36:K36", "M40:N40"})
        EXPECT_TRUE(merges.contains(QLatin1String(m))) << m;

    // Edges are kept in every cell of a merged range.
    EXPECT_EQ(read.border(1, QStringLiteral("B4"), "left"), QStringLiteral("hair"));
    EXPECT_EQ(read.border(1, QStringLiteral("B4"), "top"), QStringLiteral("thin"));
    EXPECT_EQ(read.border(1, QStringLiteral("P4"), "bottom"), QStringLiteral("thin"));
    EXPECT_EQ(read.border(1, QStringLiteral("C14"), "top"), QStringLiteral("hair"));
    EXPECT_EQ(read.border(1, QStringLiteral("V2"), "right"), QStringLiteral("thin"));
    EXPECT_EQ(read.border(1, QStringLiteral("V3"), "bottom"), QStringLiteral("hair"));
    EXPECT_EQ(read.border(1, QStringLiteral("V4"), "bottom"), QStringLiteral("thin"));
    EXPECT_EQ(read.border(1, QStringLiteral("Q4"), "right"), QStringLiteral("thin"));
    // A later setting of an edge replaces an earlier one: on the left of O4, a thin line overrides
    // the hairline drawn along A4:Q4.
    EXPECT_EQ(read.border(1, QStringLiteral("O4"), "left"), QStringLiteral("thin"));  // after the hairline of A4:Q4
    EXPECT_EQ(read.border(1, QStringLiteral("M37"), "left"), QStringLiteral("hair"));
    EXPECT_EQ(read.border(1, QStringLiteral("V50"), "bottom"), QStringLiteral("thin"));
    // R4 lies outside every frame, so its left edge has no line.
    EXPECT_EQ(read.border(1, QStringLiteral("R4"), "left"), QString());

    // Widths (8 pixels a unit plus 5) and heights.
    const QJsonObject widths = read.sheet(1)[QStringLiteral("widths")].toObject();
    const int units[] = {3, 6, 16, 9, 9, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    for (int col = 0; col < 22; ++col) {
        const QString letter(QChar(u'A' + col));
        // Widths are read in character units; multiplied by 7 and rounded, they equal the pixel
        // count. For column A, 3 units give 3 × 8 + 5 = 29 pixels, a width of about 4.14.
        EXPECT_EQ(qRound(widths[letter].toDouble() * 7), units[col] * 8 + 5) << letter.toStdString();
    }
    // No width is set beyond column V.
    EXPECT_FALSE(widths.contains(QStringLiteral("W")));
    const QJsonObject heights = read.sheet(1)[QStringLiteral("heights")].toObject();
    EXPECT_EQ(heights.size(), 51);
    // Rows 1 to 3 are 13 points high, and rows 4 to 51 are 12.
    for (int row = 1; row <= 51; ++row)
        EXPECT_EQ(heights[QString::number(row)].toDouble(), row <= 3 ? 13.0 : 12.0) << row;

    // Page set-up: one A4 landscape page, centred, with the breaks after V and 51.
    const QJsonObject s = read.sheet(1);
    EXPECT_TRUE(s[QStringLiteral("fitToPage")].toBool());
    EXPECT_EQ(s[QStringLiteral("fitToWidth")].toInt(), 1);
    EXPECT_EQ(s[QStringLiteral("fitToHeight")].toInt(), 1);
    EXPECT_EQ(s[QStringLiteral("paperSize")].toInt(), 9);
    EXPECT_EQ(s[QStringLiteral("orientation")].toString(), QStringLiteral("landscape"));
    EXPECT_TRUE(s[QStringLiteral("centerHorizontally")].toBool());
    // The breaks are recorded at the last column and the last row of the page, 22 and 51.
    EXPECT_EQ(s[QStringLiteral("colBreaks")].toArray(), QJsonArray{22});
    EXPECT_EQ(s[QStringLiteral("rowBreaks")].toArray(), QJsonArray{51});
    EXPECT_TRUE(s[QStringLiteral("pictures")].toArray().isEmpty());
}

TEST_F(Sheet1WorksheetTest, StepsCountOneByOneTo356AndTheLastIsReportedAgain) {
    emptyProject();
    build();
    // 356 positions counted from 1, plus the last one reported once more, make 357 reports.
    ASSERT_EQ(positions.size(), 357u);
    for (int i = 0; i < 356; ++i) ASSERT_EQ(positions[i], i + 1) << i;
    EXPECT_EQ(positions.back(), 356);

    // The first worksheet alone takes 353 of them.
    platform::Workbook book;
    // Built with an empty callback, the steps object is used only for its count.
    excel::ProgressSteps steps({});
    excel::writeSheet1(workbookRecord(form), book.worksheet(1), steps);
    // 353 of the 356 steps belong to writeSheet1; the remaining three come from the rest of
    // buildWorkbook.
    EXPECT_EQ(steps.count(), 353);
}

TEST_F(Sheet1WorksheetTest, WithSheet2RequiredTheSecondWorksheetGetsItsPicturesAndHidesItsGridlines) {
    emptyProject();
    int calls = 0;
    // The step selects C3 on the second worksheet and repeats its position; the checks below show
    // that afterwards both sheets have A1 active again and sheet 1 is the active sheet.
    const excel::PictureStep pictures = [&](platform::Worksheet& second, excel::ProgressSteps& steps) {
        ++calls;
        second.range(QStringLiteral("C3")).select();
        steps.repeat();
    };

    // Not required: no pictures, the second worksheet untouched.
    form.Panel44->hide();
    ReadWorkbook read = build(pictures);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(read.sheet(2)[QStringLiteral("gridlines")].toBool());

    // Shown again, the panel makes sheet 2 required; the same fixture folder receives the new
    // file.
    form.Panel44->show();
    read = build(pictures);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(read.activeIndex(), 1);
    EXPECT_EQ(read.sheet(1)[QStringLiteral("activeCell")].toString(), QStringLiteral("A1"));
    EXPECT_FALSE(read.sheet(1)[QStringLiteral("gridlines")].toBool());
    EXPECT_FALSE(read.sheet(2)[QStringLiteral("gridlines")].toBool());
    EXPECT_EQ(read.sheet(2)[QStringLiteral("activeCell")].toString(), QStringLiteral("A1"));
    EXPECT_TRUE(read.sheet(3)[QStringLiteral("gridlines")].toBool());
    // The picture step reported its position again without advancing.
    ASSERT_GE(positions.size(), 3u);
    // The repeat shows as two equal positions, third and fourth from the end, ahead of the closing
    // step and the final repeat.
    EXPECT_EQ(positions[positions.size() - 3], positions[positions.size() - 4]);
}
