// The steps that draw the single-line diagram and the equivalent circuit of
// sheet 2 into their pictures.
#include "mainwindow/BREVALD.h"

void TForm1::buildDiagrams() {
    Button23 = stepButton("Button23", QStringLiteral("Image2の描画"), [this] { Button23Click(); });
    Button25 = stepButton("Button25", QStringLiteral("Image14の描画"), [this] { Button25Click(); });
}

void TForm1::Button23Click() { clearPicture(Image2); }

void TForm1::Button25Click() { clearPicture(Image14); }
