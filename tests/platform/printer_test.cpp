// The printer: the print dialog seam (a cancel, a PDF file, no activation of
// the main window), paper codes and orientation kept for the next dialog, and
// a document that cannot begin.
#include "platform/printer.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "support/pdf_harness.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

namespace {

using namespace platform;

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        setResponder(&responder);
        setMainActivation([this] { ++activations; });
        printer().setLandscape(false);
        printer().setPaperCode(PaperA4);
    }
    void TearDown() override {
        printer().endDoc();
        setPrintDialogAnswer({});
        setMainActivation({});
        setResponder(nullptr);
    }
    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedResponder responder;
    int activations = 0;
};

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
    p.setPaperCode(1);  // a code of no paper here changes nothing
    EXPECT_EQ(p.paperCode(), PaperA2);
}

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
    p.canvas().setRecording(nullptr);
    p.canvas().setFontBold(false);
    ASSERT_EQ(recording.elements.size(), 2u);
    EXPECT_TRUE(recording.elements[1].bold);
    EXPECT_EQ(recording.elements[1].pixelSize, fontPixelSize(9, 300));
}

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

}  // namespace
