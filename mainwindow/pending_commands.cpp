// Commands of the main menu and steps whose work belongs to units not yet in
// the program; they are present so that menus and chains can call them.
#include "mainwindow/BREVALD.h"

void TForm1::N4Click() { Button2Click(); }
