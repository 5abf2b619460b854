// Sheet 2's views: the pattern shown (A or B) and the circuit configuration,
// with the panels, captions and recalculations that each choice brings.
#include "mainwindow/BREVALD.h"

void TForm1::buildViews() {}
void TForm1::Button20Click() {}
void TForm1::Button18Click() {}
void TForm1::Button27Click() { configurationView(false); }
void TForm1::configurationView(bool) {}
