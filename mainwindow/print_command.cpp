// The print command's steps: the command that refreshes sheet 2 and starts
// the job, and the print job itself with its page set-up, page 1 and, when
// sheet 2 is required, page 2.
#include "mainwindow/BREVALD.h"

#include "mainwindow/page_records.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "printing/page1.h"
#include "printing/page2.h"

#include <exception>

namespace {

// The report of a print that did not come out whole, or not at all.
void warnNotPrinted() {
    platform::showMessage(platform::MessageKind::Warning, QStringLiteral("情報不足で印刷出来ませんでした。"),
                          platform::ButtonYes);
}

// A job whose output file could not be created, written or completed names
// the file in the same box; any other failure keeps the report above.
void warnJobFailed(const platform::Printer& printer) {
    if (printer.outputError().isEmpty()) {
        warnNotPrinted();
        return;
    }
    platform::showMessage(platform::MessageKind::Warning, printer.outputError(), platform::ButtonYes);
}

}  // namespace

void TForm1::buildPrinting() {
    Button48 = stepButton("Button48", QStringLiteral("印刷 1"), [this] { Button48Click(); });
    Button49 = stepButton("Button49", QStringLiteral("印刷 2"), [this] { Button49Click(); });
}

void TForm1::N7Click() {
    // Sheet 1 prints as the grids hold it; sheet 2, when it is required, is
    // computed and drawn again first. A refresh that fails stops the command
    // here with the run-time's message, before the print dialog.
    if (sheet2Required()) {
        if (KEISAN_AB == 1) {
            Button13Click();
        } else if (KEISAN_AB == 0) {
            Button20Click();
            Button27Click();
        }
    }
    // A sheet 2 whose last calculation failed is not printed: its figures would
    // be an earlier run's, or missing.
    if (!detailPagePrintable() || !twelvePulsePrintable()) {
        warnNotPrinted();
        return;
    }
    Button48Click();
}

void TForm1::Button48Click() {
    platform::Printer& printer = platform::printer();
    try {
        if (!printer.execDialog()) return;
        printer.setLandscape(true);
        XDPI = printer.dpiX();
        YDPI = printer.dpiY();
        int paper = printer.paperCode();
        const printing::PageScale scale = printing::scaleForJob(XDPI, YDPI, paper);
        // A5 goes out on A4 and A2 on A3; the replaced paper stays for the next dialog.
        if (paper != printer.paperCode()) printer.setPaperCode(paper);
        xs = scale.xs;
        ys = scale.ys;
        fs = scale.fs;
        p_size = scale.p_size;
        printer.setTitle(Edit1->text());

        {
            // The document is ended on every way out, with what was drawn so far.
            platform::DocumentScope document(printer);
            printer.beginDoc();
            platform::Canvas& canvas = printer.canvas();
            canvas.setFontFace(platform::kPMincho);
            canvas.setBrushStyle(platform::BrushStyle::Clear);
            canvas.setFontColour(platform::colours::kBlack);
            // The canvas keeps its state from the last job: each job starts with
            // regular text and a black pen.
            canvas.setFontBold(false);
            canvas.setFontItalic(false);
            canvas.setPenColour(platform::colours::kBlack);

            printing::PageCanvas page(canvas, xs, ys, fs);
            printing::drawPage1(page, sheetHeaderRecord(*this), sheet1TableRecord(*this));
            if (sheet2Required()) {
                printer.newPage();
                Button49Click();
            }
            if (!printer.endDoc()) throw platform::PrintError(QStringLiteral("印刷を終了できませんでした。"));
        }
    } catch (const std::exception&) {
        warnJobFailed(printer);
    }
}

// Page 2, drawn on the open job after its new page. The diagrams' lines come
// first, the parameter boxes over them, then the diagrams' texts, and last
// the right-hand pane. Every drawer is called directly, not clicked, so that a
// failure inside it ends the job with its warning.
void TForm1::Button49Click() {
    const bool twelvePulse = configuration() == sheets::Configuration::TwelvePulse;
    const bool patternA = pattern() == sheets::Pattern::A;
    printing::PageCanvas page(platform::printer().canvas(), xs, ys, fs);
    printing::drawPage2(page, sheetHeaderRecord(*this), resultTableRecord(*this), pattern());

    if (!twelvePulse) Button24Click();
    if (!twelvePulse && !patternA) Button50Click();
    printing::drawParamBoxes(page, circuitDataRecord(*this));
    if (!twelvePulse) printSingleLineDiagramTexts();
    if (KEISAN_AB == 1 && !patternA) printEquivalentCircuitBTexts();
    if (patternA && !twelvePulse) printEquivalentCircuitA();

    // Exactly one right-hand pane: pattern B always has a single reactor and capacitor.
    const auto paneStep = [this](const char* button) {
        printing::notifyPaneStep({QString::fromLatin1(button), xs, ys, fs, p_size});
    };
    if (!patternA) {
        paneStep("Button51");
        Button51Click();
    } else if (!twelvePulse) {
        paneStep("Button52");
        Button52Click();
    } else {
        paneStep("Button53");
        Button53Click();
    }
}
