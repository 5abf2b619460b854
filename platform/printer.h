// The program's printer: one QPrinter for the whole run, so that what a job
// sets (landscape, a replaced paper) is still set when the next print dialog
// opens. The print dialog is a seam that tests answer with a PDF file or a
// cancel. A document is begun, paged and ended here; its canvas draws in
// printer dots from the page's origin (the printable area on a printer, the
// paper's corner in a PDF file). A job printed to a file is drawn by a PDF
// writer of its own and reaches the file through a temporary one beside it,
// so that a file that could not be written whole is never left behind and a
// failed job leaves nothing over for the next.
#pragma once

#include "platform/canvas.h"
#include "platform/errors.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// Paper sizes by their Windows paper codes.
enum PaperCode : int { PaperA3 = 8, PaperA4 = 9, PaperA5 = 11, PaperA2 = 66 };

// A document that could not be begun or given a new page.
class PrintError : public Error {
public:
    using Error::Error;
};

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The print dialog, offering to print to a file; false when it is cancelled.
    // It is the platform's dialog, not one of the program's forms: closing it
    // does not count as the main window becoming active again.
    bool execDialog();

    int paperCode() const;        // PaperA5 .. PaperA2, or 0 for any other paper
    void setPaperCode(int code);  // one of the four codes; any other changes nothing
    bool landscape() const;
    void setLandscape(bool landscape);
    int dpiX() const;       // printer dots per inch across
    int dpiY() const;       // and down
    QString title() const;  // the document's name, shown by the spooler (a PDF's title)
    void setTitle(const QString& title);

    // Begins a document; throws PrintError when the printer cannot start it.
    // A document printed to a file first makes its temporary file beside the
    // target: when that cannot be made, outputError() says so.
    void beginDoc();
    // Starts the next page; throws PrintError when no document is open or the page cannot be started.
    void newPage();
    // Ends the open document (nothing when none is open); false when it could
    // not be finished. A document printed to a file replaces the target only
    // when every byte was written; otherwise outputError() says so, and no new
    // file is left and an existing one keeps its content.
    bool endDoc();
    bool printing() const { return painter_.isActive(); }
    // The message naming the output file when the last document could not
    // create, write or complete it ("ファイル %1 に書き込めません。"); empty
    // otherwise, and again at the start of every document.
    QString outputError() const { return outputError_; }

    // Draws on the current page while a document is open; its font, pen and
    // brush stay from one job to the next.
    Canvas& canvas() { return canvas_; }
    // The Qt printer itself, for the answers of the print dialog seam.
    QPrinter& qprinter() { return qprinter_; }

private:
    bool beginFileDoc(const QString& path);
    bool endFileDoc();

    QPrinter qprinter_;
    QPainter painter_;
    // The open document printed to a file: its writer, the bytes it wrote so
    // far, and the temporary file that becomes the target when complete.
    std::unique_ptr<QBuffer> fileBytes_;
    std::unique_ptr<QPdfWriter> fileWriter_;
    std::unique_ptr<QSaveFile> file_;
    QString outputError_;
    std::unique_ptr<PainterSurface> surface_;
    Canvas canvas_;
};

// The printer of the run, made on first use and freed when the application ends.
Printer& printer();

// Ends the printer's document when the scope is left, on every path.
class DocumentScope {
public:
    explicit DocumentScope(Printer& printer) : printer_(printer) {}
    ~DocumentScope() { printer_.endDoc(); }
    DocumentScope(const DocumentScope&) = delete;
    DocumentScope& operator=(const DocumentScope&) = delete;

private:
    Printer& printer_;
};

// Answers the print dialog in place of the user: returns false to cancel, or
// sets up the printer it is given (output file, paper, resolution) and returns
// true. An empty function brings the real dialog back.
using PrintDialogAnswer = std::function<bool(QPrinter&)>;
void setPrintDialogAnswer(PrintDialogAnswer answer);

}  // namespace platform
