// The records the printed pages and the workbook read, filled from the main
// window's controls as they stand.
#pragma once

#include "excel/workbook_export.h"
#include "printing/sheet_records.h"

class TForm1;

sheets::SheetHeader sheetHeaderRecord(const TForm1& form);
sheets::Sheet1Table sheet1TableRecord(const TForm1& form);
// The result table of the configuration checked: StringGrid5 in the 12-pulse
// configuration, StringGrid4 in every other.
sheets::ResultTable resultTableRecord(const TForm1& form);
sheets::CircuitData circuitDataRecord(const TForm1& form);
// Pattern B's filled-in formula for the page and the workbook: as the last
// calculation wrote it, with each input as typed in its field now.
sheets::PatternBFormula patternBFormulaRecord(const TForm1& form);
// Both sheets for the workbook, the second one as far as it is required.
excel::WorkbookRecord workbookRecord(const TForm1& form);
