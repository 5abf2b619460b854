// What an open leaves on sheet 2 once the pattern and configuration views
// recompute it: Button20Click, Button18Click and configurationView(true) are
// run by the open, and these checks hold when those views do their work.
#include "platform/textfile.h"
#include "project_fixture.h"

namespace {

// Reads data/sample.bvd's lines and replaces each listed line, numbered from 1 as in the file, so
// {{3, "3.3kV"}} overwrites lines[2]; every other line keeps the sample's text. Each number must
// lie within the sample's lines.
QByteArray sampleWith(std::initializer_list<std::pair<int, QString>> changes) {
    QStringList lines = platform::readLines(samplePath());
    for (const auto& [line, text] : changes) lines[line - 1] = text;
    return platform::encodeLines(lines);
}

}  // namespace

TEST_F(ProjectFileTest, AThreeKvFileComputesSheetTwoAtThreeKv) {
    const QString path = inFolder(QStringLiteral("low.bvd"));
    // The third line gets the 3.3kV voltage and the 50th line, the configuration line, becomes 1.
    // The open must carry the voltage through to patternATexts and fill StringGrid4.
    writeBytes(path, sampleWith({{3, QStringLiteral("3.3kV")}, {50, QStringLiteral("1")}}));
    openThroughMenu(path);
    EXPECT_EQ(Form1->patternATexts.st_vs, QStringLiteral("3.3"));
    EXPECT_FALSE(Form1->StringGrid4->cell(1, 1).isEmpty());
}

TEST_F(ProjectFileTest, ATwelvePulseFileShowsItsOwnLoadsAndResults) {
    // The window shows another project's 12-pulse results first.
    for (int col = 1; col <= 2; ++col)
        for (int row = 0; row < 4; ++row) Form1->StringGrid5->setCell(col, row, QStringLiteral("old"));
    const QString path = inFolder(QStringLiteral("twelve.bvd"));
    // The 50th line becomes 5, and the 60th and 61st lines hold 120 and nothing; the checks below
    // find them in Edit24 and Edit25.
    writeBytes(path, sampleWith({{50, QStringLiteral("5")}, {60, QStringLiteral("120")}, {61, QString()}}));
    openThroughMenu(path);

    EXPECT_TRUE(responder.messages.empty());
    EXPECT_EQ(Form1->Edit24->text(), QStringLiteral("120"));
    EXPECT_EQ(Form1->Edit25->text(), QString());
    EXPECT_TRUE(platform::isShown(Form1->StringGrid5));
    // Rows 0 and 2 must match StringGrid4 and row 1 must be rewritten, so the "old" texts cannot
    // survive the open; row 3 is not compared.
    for (int col = 1; col <= 2; ++col) {
        EXPECT_EQ(Form1->StringGrid5->cell(col, 0), Form1->StringGrid4->cell(col, 0));
        EXPECT_EQ(Form1->StringGrid5->cell(col, 2), Form1->StringGrid4->cell(col, 2));
        EXPECT_NE(Form1->StringGrid5->cell(col, 1), QStringLiteral("old"));
    }
}

TEST_F(ProjectFileTest, OpeningWhileSheetTwoShowsEndsOnSheetOne) {
    // Button5Click brings up Panel45 first, so the open starts while it is shown.
    Form1->Button5Click();
    ASSERT_TRUE(platform::isShown(Form1->Panel45));
    openThroughMenu(samplePath());
    EXPECT_FALSE(platform::isShown(Form1->Panel45));
    EXPECT_EQ(Form1->Button5->text(), QStringLiteral("計算書その２"));
}

TEST_F(ProjectFileTest, APatternBFileOpensInPatternB) {
    const QString path = inFolder(QStringLiteral("pattern-b.bvd"));
    writeBytes(path, sampleWith({{22, QStringLiteral("1")}}));
    openThroughMenu(path);
    EXPECT_EQ(Form1->KEISAN_AB, 1);
    EXPECT_FALSE(platform::isShown(Form1->Panel82));
    EXPECT_TRUE(Form1->RadioButton1->isChecked());
}
