// A PDF printer for tests: answers of the print dialog that print to a PDF
// file of a chosen paper and resolution, or cancel.
#pragma once

#include "platform/printer.h"

#include <QPageSize>
#include <QString>

namespace pdf {

// Answers the print dialog as a user printing to a PDF file of this paper and resolution.
platform::PrintDialogAnswer printToFile(const QString& file, int dpi = 600,
                                        QPageSize::PageSizeId paper = QPageSize::A4);
// Answers the print dialog with a cancel.
platform::PrintDialogAnswer cancel();

}  // namespace pdf
