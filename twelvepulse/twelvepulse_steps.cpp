// The steps that draw the circuit and the written-out calculation of two
// transformers with complementary windings, on screen and on paper.
#include "mainwindow/BREVALD.h"

#include "detail/missing_input_page.h"
#include "detail/placement.h"
#include "platform/events.h"
#include "platform/printer.h"
#include "twelvepulse/calculation_text.h"
#include "twelvepulse/circuit.h"

namespace {

twelvepulse::CircuitInputs circuitInputs(const TForm1& f) {
    using twelvepulse::Bridge;
    twelvepulse::CircuitInputs in;
    in.bridge = f.RadioButton6->isChecked()   ? Bridge::DdDy
                : f.RadioButton7->isChecked() ? Bridge::DdYd
                : f.RadioButton8->isChecked() ? Bridge::YyDy
                : f.RadioButton9->isChecked() ? Bridge::YyYd
                                              : Bridge::None;
    in.patternA = platform::isShown(f.Panel82);
    in.fva1 = f.Edit24->text();
    in.fva2 = f.Edit25->text();
    in.pt1 = f.Edit20->text();
    in.xt1 = f.Edit21->text();
    in.pt2 = f.Edit22->text();
    in.xt2 = f.Edit23->text();
    return in;
}

}  // namespace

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
        detail::drawMissingInputPage(Image7->canvas(), *this, detail::MissingInputs::TwelvePulse);
        return;
    }
    detail::DetailDrawing d = detail::screenDrawing(Image7, twelvepulse::kTextScreen);
    twelvepulse::drawCalculationText(d, *this);
}

void TForm1::Button53Click() {
    // The circuit takes the job's scale as it stands; the calculation text
    // then halves it for its own finer grid.
    twelvepulse::drawCircuitPaper(platform::printer().canvas(), circuitInputs(*this), {xs, ys, fs});
    detail::DetailDrawing d = detail::paperDrawing(*this, twelvepulse::kTextPaper);
    twelvepulse::drawCalculationText(d, *this);
}

bool TForm1::twelvePulsePrintable() const {
    const bool printsTwelvePulse = platform::isShown(Panel44) && RadioButton5->isChecked();
    return !printsTwelvePulse || twelvePulseComplete;
}
