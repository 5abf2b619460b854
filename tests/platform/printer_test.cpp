// The printer: the print dialog seam (a cancel, a PDF file, no activation of
// the main window), paper codes and orientation kept for the next dialog, a
// document begun, paged and ended on every path, and what lands on a PDF page.
#include "platform/printer.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "support/canvas_samples.h"
#include "support/pdf_harness.h"
#include "support/scripted_responder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

namespace {

using namespace platform;

// Each test gets a temporary folder for its PDF files, a scripted responder that records message
// boxes and dialogs instead of showing them, and a count of main window activations.
class PrinterTest : public ::testing::Test {
protected:
    // Landscape and paper are set back here so that each test starts from portrait A4. The folder
    // is asserted valid first so that no job writes into a folder that failed to be made.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        setResponder(&responder);
        setMainActivation([this] { ++activations; });
        printer().setLandscape(false);
        printer().setPaperCode(PaperA4);
    }
    // endDoc comes first so that a document left open by a failed assertion is ended.
    // ADocumentThatCannotBeginIsAFailure shows that endDoc returns true when nothing is open. The
    // dialog answer, the activation hook and the responder are then cleared in the reverse order
    // of SetUp.
    void TearDown() override {
        printer().endDoc();
        setPrintDialogAnswer({});
        setMainActivation({});
        setResponder(nullptr);
    }
    // Each file lives in the temporary folder, so it is removed with the fixture.
    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedResponder responder;
    // The print dialog tests expect this count to stay 0.
    int activations = 0;
};

// setPrintDialogAnswer stands in for the dialog. A cancel makes execDialog false and keeps the
// output file name. A print-to-file answer leaves a PDF printer whose dots per inch and paper come
// from the answer: 300 by 300 and A3.
TEST_F(PrinterTest, DialogSeamCancelsOrAnswersWithAPdfFile) {
    Printer& p = printer();
    const QString before = p.qprinter().outputFileName();
    setPrintDialogAnswer(pdf::cancel());
    EXPECT_FALSE(p.execDialog());
    EXPECT_EQ(p.qprinter().outputFileName(), before);

    setPrintDialogAnswer(pdf::printToFile(file(QStringLiteral("a.pdf")), 300, QPageSize::A3));
    EXPECT_TRUE(p.execDialog());
    EXPECT_EQ(p.qprinter().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(p.dpiX(), 300);
    EXPECT_EQ(p.dpiY(), 300);
    EXPECT_EQ(p.paperCode(), PaperA3);

    // The print dialog is the platform's: closing it is no activation of the
    // main window and no box or form of the program's.
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(responder.messages.empty());
    EXPECT_TRUE(responder.dialogs.empty());
}

// The first loop maps page sizes to codes: A5 is 11, A4 9, A3 8 and A2 66, while Letter and B4
// give 0. The second loop skips code 0 because it names no paper. It sets A4 before each code, so
// every code other than A4's is a real change.
TEST_F(PrinterTest, PaperCodesAreTheWindowsOnes) {
    Printer& p = printer();
    const std::pair<QPageSize::PageSizeId, int> papers[] = {{QPageSize::A5, 11},    {QPageSize::A4, 9},
                                                            {QPageSize::A3, 8},     {QPageSize::A2, 66},
                                                            {QPageSize::Letter, 0}, {QPageSize::B4, 0}};
    for (auto [id, code] : papers) {
        p.qprinter().setPageSize(QPageSize(id));
        EXPECT_EQ(p.paperCode(), code) << code;
    }
    for (auto [id, code] : papers) {
        if (code == 0) continue;
        p.setPaperCode(PaperA4);
        p.setPaperCode(code);
        EXPECT_EQ(p.qprinter().pageLayout().pageSize().id(), id) << code;
    }
    // The last paper the loop sets is A2 (code 66), which is why A2 is still expected.
    p.setPaperCode(1);  // a code of no paper here changes nothing
    EXPECT_EQ(p.paperCode(), PaperA2);
}

// This is a landscape job of two pages. The title set before beginDoc reaches the PDF's title.
TEST_F(PrinterTest, TwoPageJobOnA600DotPdf) {
    Printer& p = printer();
    const QString out = file(QStringLiteral("job.pdf"));
    setPrintDialogAnswer(pdf::printToFile(out, 600, QPageSize::A4));
    ASSERT_TRUE(p.execDialog());
    p.setLandscape(true);
    p.setTitle(QStringLiteral("株式会社　高調波"));
    {
        // The scope is made before beginDoc so that leaving the block ends the document, which is
        // why printing() is false after it.
        DocumentScope document(p);
        p.beginDoc();
        EXPECT_TRUE(p.printing());
        Canvas& c = p.canvas();
        // The canvas takes its dots per inch from the dialog's answer, not from the screen.
        EXPECT_EQ(c.dpi(), QSize(600, 600));
        c.setBrushStyle(BrushStyle::Clear);
        c.setFontFace(kMincho);
        c.setFontSize(7);
        c.textOut(1000, 1000, QStringLiteral("高調波"));
        p.newPage();
        c.setPenWidth(1);
        c.moveTo(500, 700);
        c.lineTo(1500, 700);
    }
    EXPECT_FALSE(p.printing());

    const pdf::Info info = pdf::info(out);
    EXPECT_EQ(info.title, QStringLiteral("株式会社　高調波"));
    ASSERT_EQ(info.pageSizes.size(), 2u);
    // 841.89 by 595.28 points is A4 lying: 297 by 210 mm at 72 points per inch.
    EXPECT_NEAR(info.pageSizes[0].width(), 841.89, 0.6);  // A4 lying, drawn from the paper's corner
    EXPECT_NEAR(info.pageSizes[0].height(), 595.28, 0.6);

    // The text's cell starts at the y asked for; 7 points are 58 dots, so
    // three full-width characters span 174.
    const auto found = pdf::find(pdf::words(out, 600), QStringLiteral("高調波"));
    // Words are read at 600 dpi, so boxes are in printer dots. The single match lies on page 1
    // because the text was drawn before newPage. The 58 comes from 7 × 600 / 72 = 58.3.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].page, 1);
    EXPECT_NEAR(found[0].box.top(), 1000, 1);
    EXPECT_NEAR(found[0].box.left(), 1000, 1);
    EXPECT_NEAR(found[0].box.height(), 58, 1);
    EXPECT_NEAR(found[0].box.width(), 174, 1);

    // Only a strip of 1200 by 20 dots at (400, 690) is rendered, so every probe subtracts that
    // origin. The line at y 700 runs from x 500, so x 495 lies left of its start.
    const QImage page2 = pdf::render(out, 2, 600, QRect(400, 690, 1200, 20));
    EXPECT_TRUE(pdf::ink(page2, 1000 - 400, 700 - 690));
    EXPECT_FALSE(pdf::ink(page2, 1000 - 400, 698 - 690));
    EXPECT_FALSE(pdf::ink(page2, 1000 - 400, 702 - 690));
    EXPECT_FALSE(pdf::ink(page2, 495 - 400, 700 - 690));
}

// A job's settings outlive it: landscape, the paper code A4 (though the dialog answered A5) and
// the canvas font state.
TEST_F(PrinterTest, WhatAJobSetsStaysForTheNextDialog) {
    Printer& p = printer();
    Recording recording;
    p.canvas().setRecording(&recording);
    setPrintDialogAnswer(pdf::printToFile(file(QStringLiteral("1.pdf")), 300, QPageSize::A5));
    ASSERT_TRUE(p.execDialog());
    p.setLandscape(true);
    p.setPaperCode(PaperA4);  // an A5 job prints on A4
    p.beginDoc();
    p.canvas().setFontBold(true);
    p.canvas().setFontSize(9);
    p.canvas().textOut(10, 10, QStringLiteral("1"));
    p.endDoc();

    bool landscapeSeen = false;
    int paperSeen = 0;
    // This answer reads the printer while the dialog is open. It then only names a new output file
    // and accepts.
    setPrintDialogAnswer([&](QPrinter& q) {
        landscapeSeen = p.landscape();
        paperSeen = p.paperCode();
        q.setOutputFileName(file(QStringLiteral("2.pdf")));
        return true;
    });
    ASSERT_TRUE(p.execDialog());
    EXPECT_TRUE(landscapeSeen);
    EXPECT_EQ(paperSeen, PaperA4);
    p.beginDoc();
    p.canvas().textOut(10, 10, QStringLiteral("2"));  // the font state of the last job is still set
    p.endDoc();
    // The recording is detached and bold is cleared here because the canvas state would otherwise
    // carry into whatever prints next.
    p.canvas().setRecording(nullptr);
    p.canvas().setFontBold(false);
    // There is one text element per job. The second is bold and sized for 9 points at 300 dpi,
    // which the second job never set itself.
    ASSERT_EQ(recording.elements.size(), 2u);
    EXPECT_TRUE(recording.elements[1].bold);
    EXPECT_EQ(recording.elements[1].pixelSize, fontPixelSize(9, 300));
    // The first PDF's page is 841.89 points wide, the width of A4 lying, not of A5.
    EXPECT_NEAR(pdf::info(file(QStringLiteral("1.pdf"))).pageSizes.at(0).width(), 841.89, 0.6);
}

// The dialog accepts a file in a missing folder. The failure comes only at beginDoc, and the
// canvas and newPage refuse to work afterwards.
TEST_F(PrinterTest, ADocumentThatCannotBeginIsAFailure) {
    Printer& p = printer();
    setPrintDialogAnswer(pdf::printToFile(file(QStringLiteral("no/such/folder/x.pdf"))));
    ASSERT_TRUE(p.execDialog());
    EXPECT_THROW(p.beginDoc(), PrintError);
    EXPECT_FALSE(p.printing());
    EXPECT_THROW(p.canvas().lineTo(10, 10), std::logic_error);
    EXPECT_THROW(p.newPage(), PrintError);
    EXPECT_TRUE(p.endDoc());  // nothing open: nothing to end
}

// The exception leaves the block through DocumentScope, which ends the document during unwinding.
// The catch only keeps the test running.
TEST_F(PrinterTest, DocumentEndsWhenTheDrawingFails) {
    Printer& p = printer();
    const QString out = file(QStringLiteral("partial.pdf"));
    setPrintDialogAnswer(pdf::printToFile(out));
    ASSERT_TRUE(p.execDialog());
    try {
        DocumentScope document(p);
        p.beginDoc();
        p.canvas().setFontSize(9);
        p.canvas().textOut(600, 600, QStringLiteral("途中"));
        throw std::runtime_error("a cell that is not a number");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(p.printing());
    // What was drawn before the failure went out as the page.
    EXPECT_EQ(pdf::info(out).pageSizes.size(), 1u);
    EXPECT_EQ(pdf::find(pdf::words(out, 600), QStringLiteral("途中")).size(), 1u);
}

// The sample page of lines, boxes, a coil and texts, on A4 and A3 as a print
// job scales it; checked where it must land in printer dots.
TEST_F(PrinterTest, SamplePageLandsOnItsDotsOnA4AndA3) {
    // A case gives the paper, the dots per inch, the layout scale and the font scale as decimal
    // text, and the page size in points that the PDF must report.
    struct Case {
        const char* paper;
        QPageSize::PageSizeId id;
        int dpi;
        const char* scale;
        const char* fs;
        QSizeF points;
    };
    // At 600 dpi, A3 takes the A4 layout times 1.41. At 300 dpi, A4 halves positions with scale
    // 0.5 but keeps the font scale at 1, because text height is computed from points and dpi (see
    // fontPixelSize below).
    const Case cases[] = {
        {"A4", QPageSize::A4, 600, "1", "1", {841.89, 595.28}},
        {"A3", QPageSize::A3, 600, "1.41", "1.41", {1190.55, 841.89}},
        {"A4", QPageSize::A4, 300, "0.5", "1", {841.89, 595.28}},
    };
    using L = samples::SampleLayout;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.paper << " at " << c.dpi);
        const Decimal scale(c.scale), fs(c.fs);
        // m scales and rounds a layout value: 600 becomes 846 at scale 1.41 and 300 at scale 0.5.
        auto m = [scale](int v) { return (v * scale).round(); };
        // The name carries paper and dpi, so the two A4 cases write separate files:
        // sample-A4-600.pdf and sample-A4-300.pdf.
        const QString out = file(QStringLiteral("sample-%1-%2.pdf").arg(QLatin1String(c.paper)).arg(c.dpi));
        Printer& p = printer();
        setPrintDialogAnswer(pdf::printToFile(out, c.dpi, c.id));
        ASSERT_TRUE(p.execDialog());
        p.setLandscape(true);
        {
            DocumentScope document(p);
            p.beginDoc();
            samples::drawSamplePage(p.canvas(), scale, fs, QStringLiteral("%1 横").arg(QLatin1String(c.paper)));
        }
        const pdf::Info info = pdf::info(out);
        ASSERT_EQ(info.pageSizes.size(), 1u);
        EXPECT_NEAR(info.pageSizes[0].width(), c.points.width(), 0.6);
        EXPECT_NEAR(info.pageSizes[0].height(), c.points.height(), 0.6);

        const auto text = pdf::find(pdf::words(out, c.dpi), QStringLiteral("高調波流出電流"));
        ASSERT_FALSE(text.empty());
        EXPECT_NEAR(text[0].box.top(), m(L::minchoY), 1);
        EXPECT_NEAR(text[0].box.left(), m(600), 1);
        EXPECT_NEAR(text[0].box.height(), fontPixelSize((L::minchoPoints * fs).round(), c.dpi), 1);

        // A thin rule is one dot; the thick one as wide as its pen.
        const QRect area(m(1700), m(L::thinRuleY) - 20, 40, m(L::thickRuleY) - m(L::thinRuleY) + 40);
        // The probe is 40 dots wide from m(1700) and reaches 20 dots above the thin rule and 20
        // below the thick one. inkAt turns page dots into probe coordinates.
        const QImage probe = pdf::render(out, 1, c.dpi, area);
        auto inkAt = [&](int x, int y) { return pdf::ink(probe, x - area.x(), y - area.y()); };
        const int x = m(1710), thin = m(L::thinRuleY), thick = m(L::thickRuleY);
        EXPECT_TRUE(inkAt(x, thin));
        EXPECT_FALSE(inkAt(x, thin - 2));
        EXPECT_FALSE(inkAt(x, thin + 2));
        // This is half the scaled thick pen. With a pen of 10 dots, half is 5: ink is expected 4
        // above and below the centre, and none at 7.
        const int half = (L::thickPen * fs).round() / 2;
        EXPECT_TRUE(inkAt(x, thick - half + 1));
        EXPECT_TRUE(inkAt(x, thick + half - 1));
        EXPECT_FALSE(inkAt(x, thick - half - 2));
        EXPECT_FALSE(inkAt(x, thick + half + 2));

        // The copies and a 100 dpi image are made only when the variable names a folder.
        const QString shots = qEnvironmentVariable("SELVANE_SCREENSHOTS");
        if (!shots.isEmpty()) {
            QFile::copy(out, QDir(shots).filePath(QFileInfo(out).fileName()));
            pdf::render(out, 1, 100).save(QDir(shots).filePath(QFileInfo(out).baseName() + QStringLiteral(".png")));
        }
    }
}

}  // namespace
