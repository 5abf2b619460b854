// The print command's steps: the print job and its pages.
#include "mainwindow/BREVALD.h"

void TForm1::buildPrinting() {}
