// The plain records through which the main window hands the project to the
// pages, drawings and worksheets: which circuit configuration and pattern
// sheet 2 shows, and the texts each medium reads. The main window fills them;
// nothing here knows a widget.
#pragma once

namespace sheets {

// The circuit configuration chosen on sheet 2 (None: no configuration button
// is checked).
enum class Configuration { None, HvL1C1, HvL2C2, HvL1C2, LvL1C1, TwelvePulse };

// The view of sheet 2: pattern A (the detailed page) or pattern B.
enum class Pattern { A, B };

}  // namespace sheets
