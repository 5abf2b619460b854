// The two halves of the second worksheet (sheet 2 of the calculation): the
// frame with the diagram pane and its circuit data boxes, then the detail pane
// with the result table. Both walk tables of the same kind of cell write.
#pragma once

#include "excel/workbook_export.h"

#include <QString>

#include <optional>
#include <span>

namespace excel::sheet2 {

// One write on a block of cells. Its settings are made in this order: merge,
// font size, bold, colour, alignment, shrink, wrap, value, the thin line along
// the top edge, number format; a setting left at its default is not made.
struct Write {
    const char* cells;
    bool merged = false;
    int size = 0;
    bool bold = false;
    std::optional<platform::ColorIndex> colour = {};
    std::optional<platform::HAlign> align = {};
    bool shrink = false;
    bool wrap = false;
    std::optional<QString> text = {};
    bool topLine = false;
    // The cell's own number format, over the one its number would get.
    const char* numberFormat = nullptr;
    bool sameStep = false;  // part of the progress step of the write before it
};

void apply(platform::Worksheet& sheet, const Write& write);
// Applies the writes in order, one progress step per group of writes.
void applyAll(platform::Worksheet& sheet, std::span<const Write> writes, ProgressSteps& steps);

// The name, page set-up, widths, heights and face, the reception box, title,
// header band, pane headings, diagram captions, the result table's frame and
// headings, the form note, the frame lines and the circuit data boxes.
void writeFrame(const WorkbookRecord& record, platform::Worksheet& sheet, ProgressSteps& steps);

// The detail pane above the result table: the method line of pattern A, or
// the explanation and the formula of the 5th order filled in for pattern B.
void writeDetailPane(const WorkbookRecord& record, platform::Worksheet& sheet, ProgressSteps& steps);

// The result table's values, cell by cell, sharing `tableSteps` progress steps.
void writeResultTable(const sheets::ResultTable& results, platform::Worksheet& sheet, ProgressSteps& steps,
                      int tableSteps);
constexpr int resultTableCells = 8 * 4;  // eight orders, four rows

// The blue note above the result table (empty in the 12-pulse case).
void writeResultNote(const sheets::ResultTable& results, platform::Worksheet& sheet, ProgressSteps& steps);

}  // namespace excel::sheet2
