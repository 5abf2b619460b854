// The steps that draw the circuit and the written-out calculation of two
// transformers with complementary windings, on screen and on paper.
#include "mainwindow/BREVALD.h"

void TForm1::buildTwelvePulseDrawings() {
    Button53 = stepButton("Button53", QStringLiteral("三相ブリッジ回路"), [this] { Button53Click(); });
}

void TForm1::Button53Click() {}
