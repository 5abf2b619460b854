// Saves the diagrams for a person to look at, where SELVANE_SCREENSHOTS names
// a folder: both pictures per configuration and pattern, and the paper forms
// on A4 and A3 pages with page 2's frame and captions, rendered from the PDF.
#include "diagram_fixture.h"

#include "mainwindow/page_records.h"
#include "printing/page2.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

// The configuration and pattern of one set of saved pictures and pages.
struct Case {
    Config config;
    Pat pattern;
};
// Each configuration but TwelvePulse in pattern A, and pattern B only in HvL1C1.
const Case kCases[] = {{Config::HvL1C1, Pat::A},
                       {Config::HvL2C2, Pat::A},
                       {Config::HvL1C2, Pat::A},
                       {Config::LvL1C1, Pat::A},
                       {Config::HvL1C1, Pat::B}};

// For example HvL1C1 in pattern B gives "HvL1C1-B", which goes into every file name of that case.
QString caseName(const Case& c) {
    return QString::fromLatin1(name(c.config)) + (c.pattern == Pat::A ? QStringLiteral("-A") : QStringLiteral("-B"));
}

TEST_F(DiagramTest, SavePicturesAndPages) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    // An unset or empty variable skips the test, so ordinary runs write nothing.
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    QDir().mkpath(dir);
    for (const Case& c : kCases) {
        configure(c.config, c.pattern);
        // Both steps draw before either picture is saved.
        Form1->Button23Click();
        Form1->Button25Click();
        Form1->Image2->image().save(QDir(dir).filePath(QStringLiteral("Image2-%1.png").arg(caseName(c))));
        Form1->Image14->image().save(QDir(dir).filePath(QStringLiteral("Image14-%1.png").arg(caseName(c))));
        for (auto [paper, tag] : {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::A3, "A3"}}) {
            beginJob(paper);
            // The frame and captions go down first, as in the clearance check.
            printing::PageCanvas frame(page(), Form1->xs, Form1->ys, Form1->fs);
            printing::drawPage2(frame, sheetHeaderRecord(*Form1), resultTableRecord(*Form1), Form1->pattern());
            Form1->Button24Click();
            // The pattern-B lines start from the cursor that Button24Click leaves, so they must
            // follow it.
            if (c.pattern == Pat::B) Form1->Button50Click();
            Form1->printSingleLineDiagramTexts();
            if (c.pattern == Pat::B) {
                Form1->printEquivalentCircuitBTexts();
            } else {
                Form1->printEquivalentCircuitA();
            }
            // The PDF can be read only once the job's document has ended.
            endJob();
            const QString base = QStringLiteral("page2-%1-%2").arg(caseName(c), QLatin1String(tag));
            // QFile::copy does not overwrite an existing file, so an earlier copy is removed
            // first.
            QFile::remove(QDir(dir).filePath(base + QStringLiteral(".pdf")));
            QFile::copy(pdfFile, QDir(dir).filePath(base + QStringLiteral(".pdf")));
            // Page 1 is rendered at 100 dpi.
            pdf::render(pdfFile, 1, 100).save(QDir(dir).filePath(base + QStringLiteral(".png")));
        }
    }
}

}  // namespace
