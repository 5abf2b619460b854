// Sheet 2, pattern A: the detailed calculation of the reduced outflow
// currents of the 5th and 7th orders.
#include "mainwindow/BREVALD.h"

void TForm1::buildPatternA() {}
void TForm1::Button21Click() {}
void TForm1::Button22Click() {}
