// A PDF printer for tests and readers of what it wrote: the pages and title
// from pdfinfo, words with their boxes in printer dots from pdftotext -bbox,
// and the pixels of a rendered page from pdftoppm.
#pragma once

#include "platform/printer.h"

#include <QImage>
#include <QPageSize>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace pdf {

// Answers the print dialog as a user printing to a PDF file of this paper and resolution.
platform::PrintDialogAnswer printToFile(const QString& file, int dpi = 600,
                                        QPageSize::PageSizeId paper = QPageSize::A4);
// Answers the print dialog with a cancel.
platform::PrintDialogAnswer cancel();

struct Info {
    QString title;
    std::vector<QSizeF> pageSizes;  // in points (1/72 inch), as the PDF's pages lie
};
Info info(const QString& file);

struct Word {
    int page;  // from 1
    QString text;
    QRectF box;  // in dots at the resolution the reader was given
};
std::vector<Word> words(const QString& file, int dpi);
// The words whose text is `text`, in reading order.
std::vector<Word> find(const std::vector<Word>& words, const QString& text);

// One page rendered at `dpi` without smoothing, so that a dot is either ink or
// paper; `area` (in dots) limits the rendering to a part of the page.
QImage render(const QString& file, int page, int dpi, const QRect& area = QRect());

// True when the dot is darker than the paper.
inline bool ink(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
}

}  // namespace pdf
