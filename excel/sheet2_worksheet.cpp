// The second worksheet: sheet 2 of the calculation ("<様式-2>"), written only
// while the detailed calculation is required. Its frame, diagram pane, detail
// pane and result table are not written yet: the worksheet keeps its default
// name and stays empty.
#include "excel/workbook_export.h"

namespace excel {

void writeSheet2(const TForm1& /*form*/, platform::Worksheet& /*sheet*/, ProgressSteps& /*steps*/) {}

}  // namespace excel
