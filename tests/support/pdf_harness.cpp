#include "support/pdf_harness.h"

namespace pdf {

platform::PrintDialogAnswer printToFile(const QString& file, int dpi, QPageSize::PageSizeId paper) {
    return [file, dpi, paper](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setResolution(dpi);
        printer.setPageSize(QPageSize(paper));
        return true;
    };
}

platform::PrintDialogAnswer cancel() {
    return [](QPrinter&) { return false; };
}

}  // namespace pdf
