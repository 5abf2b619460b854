/*
 * Checks printed PDFs with the poppler command-line tools. printToFile and cancel answer the print
 * dialog. info reads the title and page sizes with pdfinfo, words reads word boxes with pdftotext
 * -bbox and scales them from points to the print resolution, and render rasterises one page with
 * pdftoppm. Every tool call goes through run, which throws std::runtime_error with the command
 * line and the tool's standard error if the tool times out, crashes or exits non-zero.
 */
#include "support/pdf_harness.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <stdexcept>

namespace pdf {

namespace {

// Runs a poppler tool (no shell: the file names are plain arguments).
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished waits at most 60 seconds; it also returns false when the tool cannot be
    // started, so that case throws too.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw std::runtime_error((program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                                  QString::fromLocal8Bit(process.readAllStandardError()))
                                     .toStdString());
    }
    return process.readAllStandardOutput();
}

}  // namespace

platform::PrintDialogAnswer printToFile(const QString& file, int dpi, QPageSize::PageSizeId paper) {
    // The lambda captures file, dpi and paper by value. When called, it sets the printer to write
    // a PDF at that resolution and paper size, then returns true to accept the dialog.
    return [file, dpi, paper](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setResolution(dpi);
        printer.setPageSize(QPageSize(paper));
        return true;
    };
}

platform::PrintDialogAnswer cancel() {
    // Returning false answers the dialog as a user cancelling it would.
    return [](QPrinter&) { return false; };
}

Info info(const QString& file) {
    Info result;
    // Passing -f 1 -l 9999 makes pdfinfo print a size line for each page, not just the first.
    const QString text = QString::fromUtf8(run(
        QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                    QStringLiteral("9999"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file}));
    static const QRegularExpression pageSize(QStringLiteral(R"(^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // mid(6) skips the six characters of "Title:".
        if (line.startsWith(QLatin1String("Title:"))) result.title = line.mid(6).trimmed();
        const QRegularExpressionMatch m = pageSize.match(line);
        // Page sizes are in points and kept in page order.
        if (m.hasMatch()) result.pageSizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return result;
}

std::vector<Word> words(const QString& file, int dpi) {
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                           QStringLiteral("UTF-8"), file, QStringLiteral("-")}));
    std::vector<Word> result;
    int page = 0;
    // pdftotext reports boxes in points, 1/72 inch; k turns them into dots at dpi. At 600 dpi, k ≈
    // 8.333, so xMin 72 becomes 600.
    const double k = dpi / 72.0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Pages count from 1: the counter rises at each page element, before that page's words are
        // read.
        if (xml.name() == QLatin1String("page")) ++page;
        if (xml.name() != QLatin1String("word")) continue;
        const auto a = xml.attributes();
        const QRectF box(
            QPointF(a.value(QLatin1String("xMin")).toDouble() * k, a.value(QLatin1String("yMin")).toDouble() * k),
            QPointF(a.value(QLatin1String("xMax")).toDouble() * k, a.value(QLatin1String("yMax")).toDouble() * k));
        // readElementText reads the word's text and moves the reader past the word's end tag.
        result.push_back({page, xml.readElementText(), box});
    }
    return result;
}

// Only whole words equal to the text match; a text split across several words is not found.
std::vector<Word> find(const std::vector<Word>& words, const QString& text) {
    std::vector<Word> found;
    for (const Word& w : words) {
        if (w.text == text) found.push_back(w);
    }
    return found;
}

QImage render(const QString& file, int page, int dpi, const QRect& area) {
    QTemporaryDir dir;
    if (!dir.isValid()) throw std::runtime_error("no temporary folder for pdftoppm");
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // -singlefile writes prefix.png with no page-number suffix. The two -aa options turn
    // anti-aliasing off, so text and lines render in solid pixels.
    QStringList arguments{QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                          QString::number(dpi),   QStringLiteral("-f"),          QString::number(page),
                          QStringLiteral("-l"),   QString::number(page),         QStringLiteral("-aa"),
                          QStringLiteral("no"),   QStringLiteral("-aaVector"),   QStringLiteral("no")};
    // A null area renders the whole page; otherwise -x, -y, -W and -H crop the page to that area,
    // in pixels at dpi.
    if (!area.isNull()) {
        arguments << QStringLiteral("-x") << QString::number(area.x()) << QStringLiteral("-y")
                  << QString::number(area.y()) << QStringLiteral("-W") << QString::number(area.width())
                  << QStringLiteral("-H") << QString::number(area.height());
    }
    arguments << file << prefix;
    run(QStringLiteral("pdftoppm"), arguments);
    // The PNG is loaded before the temporary folder is removed on return, and it is converted to
    // RGB32 so callers can read its rows as QRgb.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace pdf
