// Keeps, where SELVANE_SCREENSHOTS names a folder, the workbook of each
// sheet-2 case beside the pages the print command prints for the same
// project, so that the two can be compared by eye.
#include "export_fixture.h"

#include "support/pdf_harness.h"

#include <QFile>

class LookAtTest : public ExportTest, public ::testing::WithParamInterface<int> {};

TEST_P(LookAtTest, WorkbookAndPrintedPages) {
    const QString folder = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to keep the workbooks and pages";
    const char* names[] = {"HvL1C1", "HvL2C2", "HvL1C2", "LvL1C1", "PatternB", "TwelvePulse"};
    const QString name = QLatin1String(names[GetParam()]);
    prepare(static_cast<Case>(GetParam()));

    exportBook();
    ASSERT_EQ(opened.size(), 1u);
    const QString book = QDir(folder).filePath(QStringLiteral("export-%1.xlsx").arg(name));
    QFile::remove(book);
    ASSERT_TRUE(QFile::copy(opened[0], book));

    const QString pages = QDir(folder).filePath(QStringLiteral("print-%1.pdf").arg(name));
    QFile::remove(pages);
    platform::setPrintDialogAnswer(pdf::printToFile(pages, 300, QPageSize::A4));
    Form1->N7Click();
    platform::setPrintDialogAnswer({});
    EXPECT_EQ(pdf::info(pages).pageSizes.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LookAtTest, ::testing::Range(0, 6));
