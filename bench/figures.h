// The benchmark's table of figures: each one the time (or peak memory) of a
// command of the program beside a baseline made of the libraries beneath it,
// the two run alternately so that both see the same machine, and their ratio.
#pragma once

#include <functional>

namespace platform {
class ScriptedResponder;
}

namespace figures {

// A measured pair, as the table prints it.
struct Figure {
    const char* name;
    const char* baselineName;
    std::function<void()> subject;
    std::function<void()> baseline;
    int rounds;
    const char* goal;  // "" when the figure has none
};

// Prints the start-up, peak-memory, export, open and print figures of the
// main window as the bench has prepared it (twenty appliances, pattern A);
// `print` is the print figure, timed beside the others. `responder` answers
// the program's dialogs (the save of the project that is then opened).
void printTable(platform::ScriptedResponder& responder, const Figure& print);

}  // namespace figures
