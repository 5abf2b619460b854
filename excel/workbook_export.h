// The workbook of the calculation sheets: built from the records of both
// sheets as the main window holds them, worksheet by worksheet, with a step
// counter that drives the export's progress bar. The export command writes
// the result.
#pragma once

#include "platform/workbook.h"
#include "printing/sheet_records.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace excel {

// Everything the workbook is written from.
struct WorkbookRecord {
    sheets::SheetHeader header;
    sheets::Sheet1Table sheet1;
    bool sheet2Required = false;  // Panel44 shown: the second worksheet is written
    sheets::CircuitData circuit;
    sheets::ResultTable results;
    sheets::PatternBFormula patternB;  // the filled-in formula of pattern B
};

// The steps of one build. Each step adds one to the counter and reports it;
// the report goes to the progress bar, which the caller keeps within its range.
class ProgressSteps {
public:
    using Report = std::function<void(int position)>;
    explicit ProgressSteps(Report report) : report_(std::move(report)) {}

    void step() { advance(1); }
    // Advances by several steps at once.
    void advance(int steps) {
        count_ += steps;
        repeat();
    }
    // Reports the current count again without advancing.
    void repeat() {
        if (report_) report_(count_);
    }
    int count() const { return count_; }

private:
    Report report_;
    int count_ = 0;
};

// Inserts the pictures of the second worksheet, which is then the active one;
// it reports `steps.repeat()` after each picture. The build selects A1 after it.
using PictureStep = std::function<void(platform::Worksheet& second, ProgressSteps& steps)>;

inline const QString sheet1Name = QStringLiteral("高調波流出電流計算書（その１）");

// Builds the whole workbook: at least three worksheets, the first named and
// written from sheet 1, the second written from sheet 2 while sheet 2 is
// required, the pictures through `pictures`, and at the end
// the first worksheet active with A1 selected and the gridlines hidden on the
// worksheets written. `report` receives the position of every step.
platform::Workbook buildWorkbook(const WorkbookRecord& record, const ProgressSteps::Report& report,
                                 const PictureStep& pictures = {});

// The worksheets, each on the worksheet handed to it and counting its steps;
// the build names the first, the second names itself.
void writeSheet1(const WorkbookRecord& record, platform::Worksheet& sheet, ProgressSteps& steps);
void writeSheet2(const WorkbookRecord& record, platform::Worksheet& sheet, ProgressSteps& steps);

// Where the text of a worksheet cell comes from, for a message about that
// cell: "機器表の 3 行目" for a cell of the appliance rows of the first
// worksheet, empty for every other cell.
QString originOfCell(const QString& sheet, const QString& cell);

// The page set-up shared by both worksheets, in two halves around the
// worksheet's column widths and row heights: fitted to one page with the two
// manual breaks (before the column of `vBreak` and the row of `hBreak`), then
// centred on landscape A4.
void beginPageSetup(platform::Worksheet& sheet, const QString& vBreak, const QString& hBreak);
void endPageSetup(platform::Worksheet& sheet);

// A frame line of a worksheet: that edge of every cell of the block.
struct Line {
    const char* cells;
    platform::Edge edge;
    platform::BorderWeight weight;
};
void drawLines(platform::Worksheet& sheet, std::span<const Line> lines);

// The texts both worksheets copy alike: a date field, or the blank date form
// when it is empty; the receiving voltage without its "kV".
QString dateText(const QString& date);
QString withoutKV(QString juden);

// A verdict cell: "要" red, "否" black, any other text left uncoloured.
void colourVerdict(platform::Range range, const QString& text);

// Cell values, by one rule for every cell, as a spreadsheet takes in what is
// typed into it: blanks around the text (ASCII and ideographic) trimmed and the
// thousands separators between groups of three digits removed, a plain decimal
// (an optional sign, no leading zero, digits after a point) is a number; every
// other text ("05", ".5", "3-1", a date, "=SUM(A1)") stays a string exactly as
// the program shows it, never a formula or a date. A number gets a number
// format that shows it as its text did: the same decimals, separators where
// the text had them; a cell that already has a number format keeps it.
void putText(platform::Range range, const QString& text);

// A text that reads as a number: the number and the format that shows it.
struct CellNumber {
    double value;
    QString format;
};
// Empty for a text that stays a string, and for one with more than 15
// significant digits, which a number cannot hold as they stand.
std::optional<CellNumber> cellNumber(const QString& text);

}  // namespace excel
