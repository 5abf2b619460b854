// The head of both printed sheets: the title, the header band with the
// customer's data and the reception box, each field printed as it stands in
// the main window. Sheet 1's band carries one divider more at its right end
// and the note mark "※１" beside it.
#pragma once

#include "printing/page_canvas.h"
#include "printing/sheet_records.h"

#include <QString>

namespace printing {

using sheets::SheetHeader;

enum class HeaderKind { Sheet1, Sheet2 };

// The title at the top of the page, size 11, in the canvas's face.
void drawSheetTitle(PageCanvas& page, const QString& title);

// The band's thick box and its thin dividers (sheet 1 has one more at its right end).
void drawHeaderBandFrame(PageCanvas& page, HeaderKind kind);
// The band's labels and values at size 7 in the canvas's face; a customer or
// industry longer than 35 bytes prints at size 6, a little lower.
void drawHeaderBandTexts(PageCanvas& page, const SheetHeader& header, HeaderKind kind);

// The reception box's thick box and its thin rules.
void drawReceptionBoxFrame(PageCanvas& page);
// Its labels and values at size 7 in the canvas's face.
void drawReceptionBoxTexts(PageCanvas& page, const SheetHeader& header);

// The voltage as the band prints it: the text without its last two bytes in
// the Japanese code page ("6.6kV" -> "6.6"), a character cut in half left
// out, and one space in front of anything but "6.6".
QString voltageNumber(const QString& juden);

}  // namespace printing
