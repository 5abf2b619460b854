// Sheet 2 with two power transformers of complementary windings: the loads per
// transformer and the 12-pulse reduction of the 5th and 7th orders.
#include "mainwindow/BREVALD.h"

void TForm1::buildTwelvePulse() {}
