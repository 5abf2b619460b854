// The pictures of sheet 2: fixed-size images that the drawings of sheet 2
// paint into and that keep their drawing until the next redraw.
#include "mainwindow/BREVALD.h"

void TForm1::buildPictures() {}
