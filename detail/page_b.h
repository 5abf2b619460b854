// The pattern-B page of the printed sheet 2 (the reduction of the outflow
// current by a capacitor on the high-voltage side: explanation, general
// formula, legend and the formula filled with the 5th harmonic's numbers), and
// the two fixed pictures of pattern B that the main window holds for the
// workbook: the equivalent circuit and the general formula with its legend.
#pragma once

#include "printing/page_canvas.h"
#include "printing/sheet_records.h"

#include <QImage>
#include <QString>

namespace detail {

// The whole page on the open job's page 2, in page units of the job's scale:
// explanation, general formula, legend, the filled formula with the inputs as
// typed, and the two result lines. Leaves the font "ＭＳ 明朝", 12 pt × fs,
// black and regular; the pen and brush stay as the page had them.
void drawDetailPageB(printing::PageCanvas& page, const sheets::PatternBFormula& formula);

// Which form of the general formula and its legend is drawn: the printed page
// writes its left side "I’＝"; the picture writes In' and the capacitor's unit
// in lower case. Both give the bases as 10,000 kVA.
enum class FormulaForm { Page, Picture };
// The general formula and its legend alone, in page units, face "ＭＳ 明朝",
// black and regular; the lines use the canvas's pen.
void drawGeneralFormula(printing::PageCanvas& page, FormulaForm form);

// The fixed pictures, 24 bits per pixel: the pattern-B equivalent circuit
// (389 × 198) and the general formula with its legend (485 × 160).
inline constexpr int kCircuitPictureWidth = 389, kCircuitPictureHeight = 198;
inline constexpr int kFormulaPictureWidth = 485, kFormulaPictureHeight = 160;
QImage patternBCircuitPicture();
QImage patternBFormulaPicture();

}  // namespace detail
