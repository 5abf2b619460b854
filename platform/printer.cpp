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

void freePrinter() {
    delete g_printer;
    g_printer = nullptr;
}

}  // namespace

Printer::Printer() : qprinter_(QPrinter::HighResolution) {}

Printer::~Printer() { endDoc(); }

bool Printer::execDialog() {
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
    if (!painter_.begin(&qprinter_)) throw PrintError(QStringLiteral("印刷を開始できませんでした。"));
    surface_ = std::make_unique<PainterSurface>(&painter_, QSize(dpiX(), dpiY()));
    canvas_.setSurface(surface_.get());
}

void Printer::newPage() {
    if (!printing()) throw PrintError(QStringLiteral("印刷中ではありません。"));
    if (!qprinter_.newPage()) throw PrintError(QStringLiteral("次のページを開始できませんでした。"));
}

bool Printer::endDoc() {
    if (!printing()) return true;
    canvas_.setSurface(nullptr);
    surface_.reset();
    return painter_.end();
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
