// Start-up of the program: creates the application and its forms in their
// fixed order and runs the message loop until the main window closes.
#pragma once

namespace app {

int runProgram(int argc, char** argv);

}  // namespace app
