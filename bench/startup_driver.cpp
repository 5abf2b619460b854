// The program's own start-up (application, forms, main window shown, first
// activation), ended at the first turn of the event loop: the subject of the
// start-up and peak-memory figures of the benchmark.
#include "app/startup.h"
#include "bench/first_turn.h"

int main(int argc, char** argv) { return app::runProgram(argc, argv); }
