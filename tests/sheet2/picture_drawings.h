// Reads the redraws of a calculation picture back from a recording of its
// canvas: each redraw starts with the white box that clears the picture, and
// a redraw that lists missing inputs carries the heading of that page.
#pragma once

#include "platform/canvas.h"

#include <QPoint>
#include <QString>

#include <vector>

// One entry per redraw: 1 where it was the missing-input page, 0 where it was
// the worked calculation.
inline std::vector<int> pictureDrawings(const platform::Recording& rec) {
    const QString missingHeading = QStringLiteral("***** 【情報不足で計算 Error です】 *****");
    std::vector<int> drawings;
    for (const platform::CanvasElement& e : rec.elements) {
        if (e.shape == platform::Shape::Rectangle && e.p1 == QPoint(-5, -5)) drawings.push_back(0);
        if (e.shape == platform::Shape::Text && e.text == missingHeading && !drawings.empty()) drawings.back() = 1;
    }
    return drawings;
}
