/*
 * Wraps the platform canvas so lines and boxes are drawn in page units mapped through x() and y(),
 * and turns table cells into printed text: blank for empty, zero or dash cells, otherwise numbers
 * formatted ten characters wide.
 */
#include "printing/page_canvas.h"

#include "platform/colours.h"
#include "platform/numbers.h"

namespace printing {

void PageCanvas::line(int x1, int y1, int x2, int y2) {
    canvas_.moveTo(x(x1), y(y1));
    canvas_.lineTo(x(x2), y(y2));
}

void PageCanvas::box(int left, int top, int right, int bottom) {
    canvas_.rectangle(x(left), y(top), x(right), y(bottom));
}

QString blankIfZero(const QString& text, CellKind kind, NumberMask mask) {
    const QString cell = kind == CellKind::RowNumber ? text : platform::removeThousands(text);
    const bool dashColumn = kind == CellKind::DashEmpty || kind == CellKind::DashPadded;
    // A dash in a dash column is never converted to a number; the padded kind shifts it right by
    // six spaces.
    const bool dash = dashColumn && (cell == u"-" || cell == u"-    ");
    if (dash) return kind == CellKind::DashPadded ? QStringLiteral("      ") + cell : QString();
    if (cell.isEmpty() || cell == u" ") return QString();
    const double value = platform::toFloat(cell);
    if (value == 0) return QString();
    return mask.thousands ? platform::formatN(value, 10, mask.decimals) : platform::formatF(value, 10, mask.decimals);
}

void drawJudgement(PageCanvas& page, int x, int y, const QString& text) {
    // The colour set here stays on the canvas after return.
    if (text == u"要")
        page.setColour(platform::colours::kRed);
    else if (text == u"否")
        page.setColour(platform::colours::kBlack);
    page.text(x, y, text);
}

}  // namespace printing
