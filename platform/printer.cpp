#include "platform/printer.h"

#include "platform/events.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>

namespace platform {

namespace {

PrintDialogAnswer g_answer;
Printer* g_printer = nullptr;

struct PaperSize {
    int code;
    QPageSize::PageSizeId id;
};

constexpr PaperSize kPapers[] = {
    {PaperA3, QPageSize::A3},
    {PaperA4, QPageSize::A4},
    {PaperA5, QPageSize::A5},
    {PaperA2, QPageSize::A2},
};

// A job printed to a file: the PDF format with a file name, as the print
// dialog leaves it for "print to file".
bool printsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

void freePrinter() {
    delete g_printer;
    g_printer = nullptr;
}

}  // namespace

Printer::Printer() : qprinter_(QPrinter::HighResolution) {}

Printer::~Printer() { endDoc(); }

bool Printer::execDialog() {
    outputError_.clear();
    if (g_answer) return g_answer(qprinter_);
    QPrintDialog dialog(&qprinter_, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    UserEventScope userEvents;
    return dialog.exec() == QDialog::Accepted;
}

int Printer::paperCode() const {
    const QPageSize::PageSizeId id = qprinter_.pageLayout().pageSize().id();
    for (const PaperSize& p : kPapers) {
        if (p.id == id) return p.code;
    }
    return 0;
}

void Printer::setPaperCode(int code) {
    for (const PaperSize& p : kPapers) {
        if (p.code == code) qprinter_.setPageSize(QPageSize(p.id));
    }
}

bool Printer::landscape() const { return qprinter_.pageLayout().orientation() == QPageLayout::Landscape; }

void Printer::setLandscape(bool landscape) {
    qprinter_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int Printer::dpiX() const { return qprinter_.logicalDpiX(); }
int Printer::dpiY() const { return qprinter_.logicalDpiY(); }

QString Printer::title() const { return qprinter_.docName(); }
void Printer::setTitle(const QString& title) { qprinter_.setDocName(title); }

void Printer::beginDoc() {
    if (printing()) throw PrintError(QStringLiteral("印刷中です。"));
    // A PDF page is drawn from the paper's corner; a printer draws from the
    // corner of its printable area.
    qprinter_.setFullPage(qprinter_.outputFormat() == QPrinter::PdfFormat);
    outputError_.clear();
    if (printsToFile(qprinter_)) {
        if (!beginFileDoc(qprinter_.outputFileName())) throw PrintError(outputError_);
    } else if (!painter_.begin(&qprinter_)) {
        throw PrintError(QStringLiteral("印刷を開始できませんでした。"));
    }
    surface_ = std::make_unique<PainterSurface>(&painter_, QSize(dpiX(), dpiY()));
    canvas_.setSurface(surface_.get());
}

void Printer::newPage() {
    if (!printing()) throw PrintError(QStringLiteral("印刷中ではありません。"));
    const bool paged = fileWriter_ ? fileWriter_->newPage() : qprinter_.newPage();
    if (!paged) throw PrintError(QStringLiteral("次のページを開始できませんでした。"));
}

bool Printer::endDoc() {
    if (!printing()) return true;
    canvas_.setSurface(nullptr);
    surface_.reset();
    if (fileWriter_) return endFileDoc();
    return painter_.end();
}

// A writer and buffer of the job's own, so that nothing of a failed job's
// output is carried into the next one. The temporary file is made at once,
// so that a folder that takes no file fails the job before anything is drawn.
bool Printer::beginFileDoc(const QString& path) {
    const QString failure = QStringLiteral("ファイル %1 に書き込めません。").arg(path);
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        outputError_ = failure;
        return false;
    }
    auto bytes = std::make_unique<QBuffer>();
    bytes->open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(bytes.get());
    writer->setResolution(qprinter_.resolution());
    writer->setPageLayout(qprinter_.pageLayout());
    writer->setTitle(qprinter_.docName());
    writer->setCreator(qprinter_.creator());
    if (!painter_.begin(writer.get())) {
        file->cancelWriting();
        throw PrintError(QStringLiteral("印刷を開始できませんでした。"));
    }
    file_ = std::move(file);
    fileBytes_ = std::move(bytes);
    fileWriter_ = std::move(writer);
    return true;
}

// Finishes the PDF in memory, then writes it whole to the temporary file and
// renames that over the target. (commit() alone does not see a short write of
// the file's buffer; flush() does.) On a failure the temporary file goes away.
bool Printer::endFileDoc() {
    const bool ended = painter_.end();
    const QByteArray& bytes = fileBytes_->data();
    const bool written = ended && !bytes.isEmpty() && file_->write(bytes) == bytes.size() && file_->flush() &&
                         file_->commit();
    if (!written) {
        file_->cancelWriting();
        outputError_ = QStringLiteral("ファイル %1 に書き込めません。").arg(qprinter_.outputFileName());
    }
    file_.reset();
    fileWriter_.reset();
    fileBytes_.reset();
    return written;
}

Printer& printer() {
    if (!g_printer) {
        g_printer = new Printer;
        qAddPostRoutine(freePrinter);
    }
    return *g_printer;
}

void setPrintDialogAnswer(PrintDialogAnswer answer) { g_answer = std::move(answer); }

}  // namespace platform
