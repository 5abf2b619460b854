// Checks of a detailed page that read its recording alone, whatever the
// layout tables say: the values set over or under a fraction bar stand within
// the bar, and on screen no inserted value covers a glyph of the padded
// formula rows (the blank runs are the values' room).
#pragma once

#include "detail/page_colours.h"
#include "detail/placement.h"
#include "platform/canvas.h"

#include <QColor>

#include <sstream>
#include <string>
#include <vector>

namespace formula_checks {

// The colours of inserted values: red figures, the order's green, the teal
// and blue results.
inline bool isValueColour(const QColor& c) {
    using namespace detail::colours;
    return c == kRed || c == kOrder;
}

// The design width of a text at the padded rows' pitch: 6 units a byte.
inline double width(const QString& text) { return 6.0 * detail::byteLength(text); }

// The values drawn above or below a formula line that has fraction bars but
// do not stand within one of them: the value's span from its x over 6 units a
// byte must lie inside a bar's span, widened by `slack` on either side.
inline std::vector<std::string> valuesOffTheirBars(const std::vector<detail::DrawnPiece>& log, double slack = 0) {
    using detail::DrawnPiece;
    std::vector<std::string> off;
    for (const DrawnPiece& v : log) {
        if (v.kind != DrawnPiece::Kind::Text || !isValueColour(v.colour) || v.at.y() == v.cursor) continue;
        std::vector<std::pair<double, double>> bars;
        for (const DrawnPiece& b : log) {
            if (b.kind == DrawnPiece::Kind::Line && b.cursor == v.cursor && b.at.y() == b.to.y() &&
                b.colour == detail::colours::kBlack && b.at.y() != b.cursor - 5)  // not the section rule
                bars.emplace_back(b.at.x(), b.to.x());
        }
        if (bars.empty()) continue;
        const double from = v.at.x(), to = v.at.x() + width(v.text);
        bool within = false;
        for (const auto& [l, r] : bars) within = within || (from >= l - slack && to <= r + slack);
        if (!within) {
            std::ostringstream s;
            s << v;
            off.push_back(s.str());
        }
    }
    return off;
}

// On screen (one glyph per recorded text): the value glyphs that overlap a
// black glyph on the same baseline by more than `touch` pixels, each glyph
// taking 6 pixels a byte.
inline std::vector<std::string> valuesOverFormulaGlyphs(const platform::Recording& rec, double touch = 1) {
    using platform::CanvasElement;
    std::vector<std::string> over;
    for (const CanvasElement& v : rec.elements) {
        if (v.shape != platform::Shape::Text || !isValueColour(v.fontColour)) continue;
        const double from = v.p1.x(), to = v.p1.x() + width(v.text);
        for (const CanvasElement& g : rec.elements) {
            if (g.shape != platform::Shape::Text || g.fontColour != detail::colours::kBlack || g.p1.y() != v.p1.y())
                continue;
            const double gFrom = g.p1.x(), gTo = g.p1.x() + width(g.text);
            if (gFrom < to - touch && from < gTo - touch) {
                std::ostringstream s;
                s << "\"" << v.text.toStdString() << "\" at (" << v.p1.x() << "," << v.p1.y() << ") over \""
                  << g.text.toStdString() << "\" at " << g.p1.x();
                over.push_back(s.str());
            }
        }
    }
    return over;
}

}  // namespace formula_checks
