// The project file's lines and comma text without the window: how a row is
// written and read back, which files form a project, and the saved name.
#include "mainwindow/project_record.h"
#include "support/qstring_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Gives `text` repeated; a count of zero or less gives an empty string.
QString repeat(const QString& text, int times) {
    QString out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The 62 lines of a plain project: every row holds only its number.
QStringList plainLines() {
    QStringList lines;
    for (int i = 0; i < project::headerLineCount; ++i) lines << QString();
    lines << QStringLiteral("0") << QStringLiteral("20");
    // A row number followed by 34 commas makes 35 items, which is a full row.
    for (int row = 1; row <= 20; ++row) lines << QString::number(row) + repeat(QStringLiteral(","), 34);
    lines << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("0")
          << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("1");
    lines << QStringLiteral("2.0") << QStringLiteral("1.0") << QStringLiteral("1.0") << QStringLiteral("0.5");
    lines << QStringLiteral("0");
    for (int i = 0; i < 6; ++i) lines << QString();
    lines << QStringLiteral("1");
    return lines;
}

}  // namespace

TEST(CommaText, ReadsTheItemsOfALine) {
    // `sp` is what the reader gives for an empty item. Outside quotes, any blank or control
    // character ends an item and is dropped, and a comma next to nothing makes an empty item. A
    // quoted item keeps its blanks and reads a doubled quote as one, and an unclosed quote runs to
    // the end. Ideographic space and NUL count as ordinary characters.
    const QString sp = QStringLiteral(" ");
    struct Case {
        const char* what;
        QString line;
        QStringList items;
    } cases[] = {
        {"empty line", QString(), {}},
        {"blanks only", QStringLiteral(" \t "), {}},
        {"number and empty items", QStringLiteral("7,,,"), {QStringLiteral("7"), sp, sp, sp}},
        {"comma at the start", QStringLiteral(",a"), {sp, QStringLiteral("a")}},
        {"comma at the end", QStringLiteral("a,"), {QStringLiteral("a"), sp}},
        {"comma at the end before blanks", QStringLiteral("a,  "), {QStringLiteral("a"), sp}},
        {"blanks around items", QStringLiteral("  a  ,  b  "), {QStringLiteral("a"), QStringLiteral("b")}},
        {"a blank ends an unquoted item",
         QStringLiteral("a b,c"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"control characters are blanks",
         QStringLiteral("\x01"
                        "a\x1f,\tb"),
         {QStringLiteral("a"), QStringLiteral("b")}},
        {"a blank item between commas", QStringLiteral("a,\t,b"), {QStringLiteral("a"), sp, QStringLiteral("b")}},
        {"quoted comma and blank", QStringLiteral("\"x, y\",z"), {QStringLiteral("x, y"), QStringLiteral("z")}},
        {"doubled quotes", QStringLiteral("\"say \"\"hi\"\"\",q"), {QStringLiteral("say \"hi\""), QStringLiteral("q")}},
        {"quoted leading blanks", QStringLiteral("\"   30.00\""), {QStringLiteral("   30.00")}},
        {"empty quoted item", QStringLiteral("\"\",a"), {sp, QStringLiteral("a")}},
        {"quoted single space", QStringLiteral("\" \""), {sp}},
        {"no closing quote", QStringLiteral("\"open, rest"), {QStringLiteral("open, rest")}},
        {"text right after a closing quote", QStringLiteral("\"ab\"cd"), {QStringLiteral("ab"), QStringLiteral("cd")}},
        {"a quote inside an unquoted item", QStringLiteral("a\"b,c"), {QStringLiteral("a\"b"), QStringLiteral("c")}},
        {"ideographic space is no blank",
         QStringLiteral("　全角　,x"),
         {QStringLiteral("　全角　"), QStringLiteral("x")}},
        {"NUL is an ordinary character",
         QString::fromUtf16(u"a\0b,c", 5),
         {QString::fromUtf16(u"a\0b", 3), QStringLiteral("c")}},
    };
    for (const Case& c : cases) EXPECT_EQ(project::splitCommaText(c.line), c.items) << c.what;
}

// Forty items, 0 to 39, are cut to the first 35, so the last one kept is 34. A two-item line is
// padded with empty strings, not with the placeholder.
TEST(CommaText, ARowHasThirtyFiveCells) {
    QStringList forty;
    for (int i = 0; i < 40; ++i) forty << QString::number(i);
    const QStringList dropped = project::rowFromCommaText(forty.join(u','));
    ASSERT_EQ(dropped.size(), project::kColumns);
    EXPECT_EQ(dropped.last(), QStringLiteral("34"));

    const QStringList shortRow = project::rowFromCommaText(QStringLiteral("1,name"));
    ASSERT_EQ(shortRow.size(), project::kColumns);
    EXPECT_EQ(shortRow[1], QStringLiteral("name"));
    EXPECT_EQ(shortRow[2], QString());
}

TEST(CommaText, WritesQuotesOnlyWhereTheReaderNeedsThem) {
    // A list of kColumns empty strings with only the first one set joins to 7 and 34 commas,
    // because empty cells are written as nothing.
    QStringList onlyNumber(project::kColumns);
    onlyNumber[0] = QStringLiteral("7");
    EXPECT_EQ(project::joinCommaText(onlyNumber), QStringLiteral("7") + repeat(QStringLiteral(","), 34));

    // Quotes appear when a cell holds a comma, a quote or a tab, has blanks at either end, or is a
    // single space. The ideographic space needs none, as the reader does not take it for a blank.
    struct Case {
        QString cell;
        QString written;
    } cases[] = {
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QString(), QString()},
        {QStringLiteral("a,b"), QStringLiteral("\"a,b\"")},
        {QStringLiteral("\"A\"電機"), QStringLiteral("\"\"\"A\"\"電機\"")},
        {QStringLiteral("    30.00"), QStringLiteral("\"    30.00\"")},
        {QStringLiteral("1,234.50"), QStringLiteral("\"1,234.50\"")},
        {QStringLiteral("a\tb"), QStringLiteral("\"a\tb\"")},
        {QStringLiteral(" "), QStringLiteral("\" \"")},
        {QStringLiteral("-    "), QStringLiteral("\"-    \"")},
        {QStringLiteral("　全角"), QStringLiteral("　全角")},
        {QStringLiteral("a\"b"), QStringLiteral("\"a\"\"b\"")},
    };
    // Each cell is joined alone, so the written text carries no separating comma.
    for (const Case& c : cases) EXPECT_EQ(project::joinCommaText({c.cell}), c.written) << c.cell.toStdString();
}

TEST(CommaText, EveryCellComesBackThroughAWrittenLine) {
    const QStringList cells = {
        QStringLiteral("1"),
        QString(),
        QStringLiteral("a,b"),
        QStringLiteral("\"q\""),
        QStringLiteral("  lead"),
        QStringLiteral("trail  "),
        QStringLiteral("x\ty"),
        QStringLiteral("\"\""),
        QStringLiteral("-    "),
        QStringLiteral("　"),
        QStringLiteral("\x01"),
        QStringLiteral(",,"),
        QString(),
        QStringLiteral("end"),
    };
    // The row is padded to kColumns so that rowFromCommaText has nothing to cut or pad.
    QStringList row = cells;
    while (row.size() < project::kColumns) row << QString();
    QStringList back = project::rowFromCommaText(project::joinCommaText(row));
    // Empty items come back as the placeholder, which the open empties again.
    for (QString& cell : back) {
        // Empty cells come back as the placeholder. Emptying them lets the comparison require
        // every other cell unchanged, the control character and the quotes included.
        if (cell == u" ") cell.clear();
    }
    EXPECT_EQ(back, row);
}

TEST(ProjectLines, AcceptsWholeProjectsOnly) {
    // Gives a copy of plainLines with one line replaced, numbered from 1 as in the file.
    const auto with = [](int line, const QString& text) {
        QStringList lines = plainLines();
        lines[line - 1] = text;
        return lines;
    };
    // The row count on the 23rd line must read as a whole number from 0 to 20, with blanks around
    // it allowed, and the file must hold all its lines. The 50th line must read as a number of any
    // value, and the 62nd line must be a whole number that is not too large.
    struct Case {
        const char* what;
        QStringList lines;
        bool accepted;
    } cases[] = {
        {"62 lines", plainLines(), true},
        {"more lines than needed", plainLines() << QStringLiteral("extra"), true},
        {"61 lines", plainLines().mid(0, 61), false},
        {"23 lines", plainLines().mid(0, 23), false},
        {"no lines", {}, false},
        {"count 21", with(23, QStringLiteral("21")), false},
        {"count -1", with(23, QStringLiteral("-1")), false},
        {"count not a number", with(23, QStringLiteral("x")), false},
        {"count empty", with(23, QString()), false},
        {"count with a decimal point", with(23, QStringLiteral("20.0")), false},
        {"count with blanks", with(23, QStringLiteral(" 20 ")), true},
        {"configuration not a number", with(50, QStringLiteral("abc")), false},
        {"configuration empty", with(50, QString()), false},
        {"winding not a whole number", with(62, QStringLiteral("1.5")), false},
        {"winding beyond any number", with(62, QStringLiteral("99999999999")), false},
        {"any other configuration number", with(50, QStringLiteral("-7")), true},
    };
    for (const Case& c : cases) EXPECT_EQ(project::fromLines(c.lines).has_value(), c.accepted) << c.what;
}

// Two rows: erasing indexes 25 to 42 drops rows 3 to 20 and leaves 44 lines, which is 42 plus one
// per row. A file of 43 lines is one short and refused.
TEST(ProjectLines, FewerRowsNeedFewerLines) {
    QStringList lines = plainLines();
    lines[22] = QStringLiteral("2");
    lines.erase(lines.begin() + 25, lines.begin() + 43);  // rows 3 to 20
    ASSERT_EQ(lines.size(), 44);
    const auto record = project::fromLines(lines);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->rows.size(), 2);
    EXPECT_EQ(record->kairo, 1);
    EXPECT_FALSE(project::fromLines(lines.mid(0, 43)));

    // With a count of 0 the two row lines go too, leaving the 42 lines a project needs without
    // rows.
    QStringList none = lines;
    none[22] = QStringLiteral("0");
    none.erase(none.begin() + 23, none.begin() + 25);
    ASSERT_EQ(none.size(), 42);
    ASSERT_TRUE(project::fromLines(none));
    EXPECT_TRUE(project::fromLines(none)->rows.isEmpty());
}

TEST(ProjectLines, CodesOutsideTheirTwoValuesLeaveTheControl) {
    struct Case {
        int line;
        QString text;
        std::optional<bool> check;  // the condition I line, or the frequency line
    } cases[] = {
        {44, QStringLiteral("1"), true},
        {44, QStringLiteral("0"), false},
        {44, QString(), std::nullopt},
        {44, QStringLiteral("01"), std::nullopt},
        {55, QStringLiteral("1"), true},
        {55, QStringLiteral("2"), std::nullopt},
        {55, QStringLiteral(" 1"), std::nullopt},
    };
    for (const Case& c : cases) {
        QStringList lines = plainLines();
        lines[c.line - 1] = c.text;
        const auto record = project::fromLines(lines);
        ASSERT_TRUE(record);
        const auto& read = c.line == 44 ? record->conditions[project::conditionI] : record->fiftyHertz;
        EXPECT_EQ(read, c.check) << c.line << " " << c.text.toStdString();
    }
    // The 22nd line works the same way for keisanAB: 2 gives an empty optional and 1 gives 1.
    QStringList lines = plainLines();
    lines[21] = QStringLiteral("2");
    EXPECT_FALSE(project::fromLines(lines)->keisanAB);
    lines[21] = QStringLiteral("1");
    EXPECT_EQ(project::fromLines(lines)->keisanAB, 1);
}

// The first line holds a comma yet comes back unquoted, and the 50th line holds 7. The row has
// five items and 30 more commas, 35 items in all, with its doubled quotes and leading blanks
// quoted.
TEST(ProjectLines, ARecordWritesTheLinesItWasReadFrom) {
    QStringList lines = plainLines();
    lines[0] = QStringLiteral("株式会社 山田製作所, 第二工場");
    lines[23] =
        QStringLiteral("1,\"インバータ, 空調用\",\"\"\"A\"\"電機\",\"  VF-7\",3") + repeat(QStringLiteral(","), 30);
    lines[49] = QStringLiteral("7");
    auto record = project::fromLines(lines);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->rows[0][2], QStringLiteral("\"A\"電機"));
    // The placeholders of empty items are emptied as the open does.
    for (QStringList& row : record->rows) {
        for (QString& cell : row) {
            if (cell == u" ") cell.clear();
        }
    }
    EXPECT_EQ(project::toLines(*record), lines);
}

// A CRLF or LF inside a value is written as one space. The header therefore stays one line, the
// first row stays on the 24th line, and the file keeps 62 lines.
TEST(ProjectLines, ALineBreakInAValueKeepsTheLinesInPlace) {
    auto record = project::fromLines(plainLines());
    ASSERT_TRUE(record);
    record->header[project::lineKyakusama] = QStringLiteral("A社\r\n第二工場");
    record->rows[0][1] = QStringLiteral("名前\n二行目");
    const QStringList lines = project::toLines(*record);
    ASSERT_EQ(lines.size(), 62);
    EXPECT_EQ(lines[0], QStringLiteral("A社 第二工場"));
    EXPECT_TRUE(lines[23].startsWith(QStringLiteral("1,\"名前 二行目\",")));
}

// The test for the extension is case-sensitive and looks only at the last three characters,
// without the dot. So plan.BVD gains .bvd while planbvd is left as it is, and a directory named
// .bvd does not count.
TEST(ProjectName, SaveAppendsTheExtensionUnlessTheNameEndsInBvd) {
    struct Case {
        QString chosen;
        QString written;
    } cases[] = {
        {QStringLiteral("/p/plan"), QStringLiteral("/p/plan.bvd")},
        {QStringLiteral("/p/plan.bvd"), QStringLiteral("/p/plan.bvd")},
        {QStringLiteral("/p/plan.BVD"), QStringLiteral("/p/plan.BVD.bvd")},
        {QStringLiteral("/p/planbvd"), QStringLiteral("/p/planbvd")},
        {QStringLiteral("/p.bvd/plan"), QStringLiteral("/p.bvd/plan.bvd")},
    };
    for (const Case& c : cases) EXPECT_EQ(project::savedPath(c.chosen), c.written);
    // The caption drops only the last extension, so 工場A.v2.bvd shows as 工場A.v2 between the
    // brackets.
    EXPECT_EQ(project::windowCaption(QStringLiteral("/p/工場A.v2.bvd")), QStringLiteral("Selvane  / 【工場A.v2】"));
}
