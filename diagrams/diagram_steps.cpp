// The steps that draw the single-line diagram and the equivalent circuit of
// sheet 2 into their pictures and onto page 2 of a print job. The drawings
// read only which configuration is checked and whether the pattern-A panel is
// shown.
#include "diagrams/diagrams.h"
#include "mainwindow/BREVALD.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/printer.h"

namespace {

diagrams::Configuration diagramConfiguration(const TForm1& f) {
    using diagrams::Configuration;
    if (f.RadioButton1->isChecked()) return Configuration::HvL1C1;
    if (f.RadioButton2->isChecked()) return Configuration::HvL2C2;
    if (f.RadioButton3->isChecked()) return Configuration::HvL1C2;
    if (f.RadioButton4->isChecked()) return Configuration::LvL1C1;
    return Configuration::None;
}

diagrams::Pattern diagramPattern(const TForm1& f) {
    return platform::isShown(f.Panel82) ? diagrams::Pattern::A : diagrams::Pattern::B;
}

diagrams::PaperScale paperScale(const TForm1& f) { return {f.xs, f.ys, f.fs}; }

platform::Canvas& page() { return platform::printer().canvas(); }

}  // namespace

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
    clearPicture(Image2);
    diagrams::drawSingleLineScreen(Image2->canvas(), diagramConfiguration(*this), diagramPattern(*this));
}

void TForm1::Button25Click() {
    clearPicture(Image14);
    if (diagramPattern(*this) == diagrams::Pattern::B) {
        diagrams::drawPatternBScreen(Image14->canvas());
        return;
    }
    // In the 12-pulse case the 12-pulse panel covers the picture: it stays white.
    const diagrams::Configuration c = diagramConfiguration(*this);
    if (c == diagrams::Configuration::None) return;
    diagrams::drawPatternAScreen(Image14->canvas(), c);
}

void TForm1::Button24Click() {
    w3 = RadioButton4->isChecked() ? 300 : 0;
    diagrams::drawSingleLinePaperLines(page(), diagramConfiguration(*this), paperScale(*this));
    // Where the lines end: the right-hand general load's x, the top and the
    // bottom of the load boxes.
    xx3 = 1900;
    yy3 = 2640;
    yy4 = 2840;
}

void TForm1::Button50Click() {
    diagrams::drawPatternBPaperLines(page(), xx3, yy4, paperScale(*this));
    // The reactor branch's x, the bottom of the ZS coil and the bottom wire.
    xx3 += 100;
    yy3 = yy4 + 889;
    yy4 += 1109;
}

void TForm1::printSingleLineDiagramTexts() {
    diagrams::drawSingleLinePaperTexts(page(), diagramConfiguration(*this), diagramPattern(*this), w3, paperScale(*this));
}

void TForm1::printEquivalentCircuitBTexts() { diagrams::drawPatternBPaperTexts(page(), paperScale(*this)); }

void TForm1::printEquivalentCircuitA() { diagrams::drawPatternAPaper(page(), diagramConfiguration(*this), paperScale(*this)); }
