// Sheet 2, pattern B: one reduction formula on a 10,000 kVA base for every
// harmonic order.
#include "mainwindow/BREVALD.h"

void TForm1::buildPatternB() {}
