// Page 1 of the print job, sheet 1 ("<様式-1>"): title, header band,
// reception box, the equipment table with its twenty rows, the totals and
// upper limits of both steps, the entry notes, foot notes and author box,
// all printed from the main window's texts as they stand.
#pragma once

#include "printing/page_canvas.h"
#include "printing/sheet_records.h"

namespace printing {

// Draws the page on the open job's current page. A number cell that is not
// a number throws platform::ConversionError: the page stops at that cell.
void drawPage1(PageCanvas& page, const sheets::SheetHeader& header, const sheets::Sheet1Table& table);

}  // namespace printing
