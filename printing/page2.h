// Page 2 of the print job, sheet 2 ("<様式-2>"): the title, header band and
// reception box, the frame with its diagram pane and detail pane, their
// headings, the result table at the foot of the detail pane, the captions of
// the diagram pane, and the parameter boxes beside the single-line diagram.
#pragma once

#include "platform/decimal.h"
#include "printing/page_canvas.h"
#include "printing/page_scale.h"
#include "printing/sheet_records.h"

#include <QString>

#include <functional>

namespace printing {

// Everything the page draws before the diagrams: title, header, frame, form
// note, pane headings, the result table with its values and judgements, and
// the diagram pane's captions. The values come from the result table, the
// 12-pulse one in the 12-pulse configuration, whose circuit has no caption
// here; a value that is not a number throws platform::ConversionError at its
// cell. The pattern shown names the equivalent circuit's caption. Leaves the
// canvas in "ＭＳ 明朝" 7 pt black with the thin pen, which the diagrams draw with.
void drawPage2(PageCanvas& page, const sheets::SheetHeader& header, const sheets::ResultTable& results,
               sheets::Pattern pattern);

// The parameter boxes of the circuit elements, stacked at the right edge of
// the diagram pane, chosen by the pattern and the circuit configuration. A
// number field that is empty or not a number throws platform::ConversionError
// when its value is reached, with the boxes above it already drawn. Leaves
// the canvas at 7 pt black with the thin pen.
void drawParamBoxes(PageCanvas& page, const sheets::CircuitData& circuit);

// The right-hand pane step that page 2 runs last, with the job's scale as the
// step receives it: the job tells notifyPaneStep() before it runs the step,
// and notifyPaneStep() hands the call to the listener set in
// paneStepListener(), if any. The program sets none; tests set one to see
// which step ran.
struct PaneStepCall {
    QString button;  // "Button51", "Button52" or "Button53"
    JobScale xs;
    JobScale ys;
    platform::Decimal fs;
    QString p_size;
};
using PaneStepListener = std::function<void(const PaneStepCall&)>;
PaneStepListener& paneStepListener();
void notifyPaneStep(const PaneStepCall& call);

}  // namespace printing
