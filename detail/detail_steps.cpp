// The steps that draw the worked detailed calculation of sheet 2, on screen
// and on the printed page.
#include "mainwindow/BREVALD.h"

void TForm1::buildDetailPages() {}
