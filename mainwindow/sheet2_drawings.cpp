// The steps that draw sheet 2's pictures and the drawings of page 2: the
// single-line diagram and the equivalent circuit, the detailed page of
// pattern A (or the page of the missing inputs), and the 12-pulse circuit with
// its calculation. Each fills the record its drawing reads and hands it over.
#include "mainwindow/BREVALD.h"

#include "detail/detail_page_a.h"
#include "detail/missing_input_page.h"
#include "detail/page_b.h"
#include "mainwindow/drawing_records.h"
#include "mainwindow/page_records.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/printer.h"

namespace {

platform::Canvas& page() { return platform::printer().canvas(); }

// The drawing of a detailed pane on the printer's page. The job's scales are
// readied for the pane and kept so in the main window (nothing later in the
// job reads them).
detail::DetailDrawing paneDrawing(TForm1& f, detail::Origin origin) {
    const detail::PaneScale readied = detail::readiedForPane(paneScale(f));
    keepPaneScale(f, readied);
    return detail::paperDrawing(readied, origin);
}

}  // namespace

// The sheet-2 pictures are drawn again by several steps of one command (a
// view, its calculation, opening a project) from the same inputs: each is
// drawn once, the others find it drawn.
struct TForm1::LastDrawings {
    using Diagram = std::pair<diagrams::Configuration, diagrams::Pattern>;
    platform::LastDrawing<Diagram> image2, image14;
    struct DetailPage {
        int tag = 0;  // Button29Tag: 1 draws the missing-input page
        detail::EntryFields fields;
        detail::PatternAWorkings workings;
        bool operator==(const DetailPage&) const = default;
    };
    platform::LastDrawing<DetailPage> image16;
};

TForm1::LastDrawings& TForm1::lastDrawings() {
    if (!lastDrawings_) lastDrawings_ = std::make_shared<LastDrawings>();
    return *lastDrawings_;
}

// --- the single-line diagram and the equivalent circuit ------------------------

void TForm1::buildDiagrams() {
    Button23 = stepButton("Button23", QStringLiteral("Image2の描画"), [this] { Button23Click(); });
    Button25 = stepButton("Button25", QStringLiteral("Image14の描画"), [this] { Button25Click(); });
    Button24 = stepButton("Button24", QStringLiteral("単線結線図の描画"), [this] { Button24Click(); });
    Button50 = stepButton("Button50", QStringLiteral("等価回路の描画"), [this] { Button50Click(); });
    // The pattern-B circuit keeps the face the picture holds; starting in the
    // diagrams' face gives a pattern-B picture drawn first the same look as
    // every later one.
    Image14->canvas().setFontFace(platform::kPMincho);
}

void TForm1::Button23Click() {
    const diagrams::Configuration c = diagramConfiguration(*this);
    const diagrams::Pattern p = diagramPattern(*this);
    lastDrawings().image2.draw(*Image2, {c, p}, [&] {
        clearPicture(Image2);
        diagrams::drawSingleLineScreen(Image2->canvas(), c, p);
    });
}

void TForm1::Button25Click() {
    const diagrams::Configuration c = diagramConfiguration(*this);
    const diagrams::Pattern p = diagramPattern(*this);
    lastDrawings().image14.draw(*Image14, {c, p}, [&] {
        clearPicture(Image14);
        if (p == diagrams::Pattern::B) {
            diagrams::drawPatternBScreen(Image14->canvas());
            return;
        }
        // In the 12-pulse case the 12-pulse panel covers the picture: it stays white.
        if (c == diagrams::Configuration::None) return;
        diagrams::drawPatternAScreen(Image14->canvas(), c);
    });
}

void TForm1::Button24Click() {
    w3 = configuration() == sheets::Configuration::LvL1C1 ? 300 : 0;
    diagrams::drawSingleLinePaperLines(page(), diagramConfiguration(*this), diagramScale(*this));
    // Where the lines end: the right-hand general load's x, the top and the
    // bottom of the load boxes.
    xx3 = 1900;
    yy3 = 2640;
    yy4 = 2840;
}

void TForm1::Button50Click() {
    diagrams::drawPatternBPaperLines(page(), xx3, yy4, diagramScale(*this));
    // The reactor branch's x, the bottom of the ZS coil and the bottom wire.
    xx3 += 100;
    yy3 = yy4 + 889;
    yy4 += 1109;
}

void TForm1::printSingleLineDiagramTexts() {
    diagrams::drawSingleLinePaperTexts(page(), diagramConfiguration(*this), diagramPattern(*this), w3,
                                       diagramScale(*this));
}

void TForm1::printEquivalentCircuitBTexts() { diagrams::drawPatternBPaperTexts(page(), diagramScale(*this)); }

void TForm1::printEquivalentCircuitA() {
    diagrams::drawPatternAPaper(page(), diagramConfiguration(*this), diagramScale(*this));
}

// --- the detailed page of pattern A -------------------------------------------------

void TForm1::buildDetailPages() {
    Button51 = stepButton("Button51", QStringLiteral("四国電力(右画面)"), [this] { Button51Click(); });
    Button52 = stepButton("Button52", QStringLiteral("日本電気協会(右画面)"), [this] { Button52Click(); });
}

const QImage& TForm1::Image9() const {
    if (circuitB_.isNull()) circuitB_ = detail::patternBCircuitPicture();
    return circuitB_;
}

void TForm1::Button29Click() {
    LastDrawings::DetailPage inputs;
    inputs.tag = Button29Tag == 1 ? 1 : 0;
    if (inputs.tag == 1)
        inputs.fields = entryFields(*this);
    else
        inputs.workings = patternAWorkings(*this);
    lastDrawings().image16.draw(*Image16, inputs, [&] {
        clearPicture(Image16);
        if (inputs.tag == 1) {
            detail::drawMissingInputPage(Image16->canvas(), inputs.fields, detail::MissingInputs::DetailPage);
            return;
        }
        detail::DetailDrawing d = detail::screenDrawing(Image16, detail::kPageAScreen);
        detail::drawDetailPageA(d, inputs.workings);
    });
}

void TForm1::Button52Click() {
    detail::DetailDrawing d = paneDrawing(*this, detail::kPageAPaper);
    detail::drawDetailPageA(d, patternAWorkings(*this));
}

bool TForm1::detailPagePrintable() const {
    const bool printsDetailPageA =
        sheet2Required() && pattern() == sheets::Pattern::A && configuration() != sheets::Configuration::TwelvePulse;
    return !printsDetailPageA || patternAComplete;
}

// --- the 12-pulse circuit and calculation -------------------------------------------

void TForm1::buildTwelvePulseDrawings() {
    Button53 = stepButton("Button53", QStringLiteral("三相ブリッジ回路"), [this] { Button53Click(); });
}

void TForm1::Button34Click() {
    clearPicture(Image6);
    twelvepulse::drawCircuitScreen(Image6->canvas(), circuitInputs(*this));
}

void TForm1::Button38Click() {
    clearPicture(Image7);
    if (Button38Tag == 1) {
        detail::drawMissingInputPage(Image7->canvas(), entryFields(*this), detail::MissingInputs::TwelvePulse);
        return;
    }
    detail::DetailDrawing d = detail::screenDrawing(Image7, twelvepulse::kTextScreen);
    twelvepulse::drawCalculationText(d, calculationTexts(*this));
}

void TForm1::Button53Click() {
    // The circuit takes the job's scale as it stands; the calculation text
    // then halves it for its own finer grid.
    twelvepulse::drawCircuitPaper(page(), circuitInputs(*this), diagramScale(*this));
    detail::DetailDrawing d = paneDrawing(*this, twelvepulse::kTextPaper);
    twelvepulse::drawCalculationText(d, calculationTexts(*this));
}

bool TForm1::twelvePulsePrintable() const {
    const bool printsTwelvePulse = sheet2Required() && configuration() == sheets::Configuration::TwelvePulse;
    return !printsTwelvePulse || twelvePulseComplete;
}

// Page 2, pattern B: the right-hand pane from the filled-in formula, the
// inputs as typed.
void TForm1::Button51Click() {
    printing::PageCanvas page(platform::printer().canvas(), xs, ys, fs);
    detail::drawDetailPageB(page, patternBFormulaRecord(*this));
}
