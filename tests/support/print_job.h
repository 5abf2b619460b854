// A print job on a PDF file opened as the print command opens its job: the
// print dialog answered with the file, the paper turned landscape, the main
// window's scales set for the paper, and the canvas reset as a job starts.
#pragma once

#include "mainwindow/BREVALD.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "printing/page_scale.h"
#include "support/pdf_harness.h"

#include <QPageSize>
#include <QString>

// Answers the print dialog with `file` at `dpi`, turns the paper landscape and
// sets the window's dpi, scales, font scale and paper size for the paper.
// False when the dialog was not accepted.
[[nodiscard]] inline bool openPdfJob(TForm1& f, const QString& file, QPageSize::PageSizeId paper, int dpi = 600) {
    platform::setPrintDialogAnswer(pdf::printToFile(file, dpi, paper));
    platform::Printer& p = platform::printer();
    if (!p.execDialog()) return false;
    p.setLandscape(true);
    int code = p.paperCode();
    const printing::PageScale s = printing::scaleForJob(p.dpiX(), p.dpiY(), code);
    f.XDPI = s.XDPI;
    f.YDPI = s.YDPI;
    f.xs = s.xs;
    f.ys = s.ys;
    f.fs = s.fs;
    f.p_size = s.p_size;
    return true;
}

// The canvas as each job starts it: black regular text in `face`, a black pen
// of the job's thinnest width, and a clear brush.
inline void resetJobCanvas(platform::Canvas& c, const QString& face, const platform::Decimal& fs) {
    c.setFontFace(face);
    c.setFontColour(Qt::black);
    c.setFontBold(false);
    c.setFontItalic(false);
    c.setBrushStyle(platform::BrushStyle::Clear);
    c.setPenColour(Qt::black);
    c.setPenWidth(printing::scaledSize(fs, 1));
}
