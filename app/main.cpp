// Program entry: the application object, then the program's forms.
#include "app/startup.h"

int main(int argc, char** argv) { return app::runProgram(argc, argv); }
