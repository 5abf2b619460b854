// Benchmarks on a full project. By default the table of figures, each beside
// its baseline (bench/figures.h). With benchmark options, the timings of the
// print job (both sheets printed to a PDF file, beside a bare two-page PDF
// that draws the same texts and lines straight through QPainter) and of the
// continuous calculation of twenty appliance rows.
#include "app/forms.h"
#include "bench/figures.h"
#include "mainwindow/BREVALD.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "support/sample_project.h"
#include "support/scripted_responder.h"
#include "support/system_doubles.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <vector>

namespace {

QTemporaryDir* workFolder = nullptr;
platform::ScriptedResponder* responder = nullptr;

QString pdfFile(const char* name) { return workFolder->filePath(QString::fromLatin1(name)); }

platform::PrintDialogAnswer printToFile(const QString& file, QPageSize::PageSizeId paper) {
    return [file, paper](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setResolution(600);
        printer.setPageSize(QPageSize(paper));
        return true;
    };
}

// Twenty appliances, computed, with sheet 2 in pattern A (HvL1C1) computed too.
void fillProject() {
    TForm1& f = *Form1;
    sample::fillHeader(f, QStringLiteral("機械器具製造業"), false);
    for (int r = 0; r < 20; ++r) {
        sample::Appliance a = sample::kFourAppliances[r % 4];
        a.name += QString::number(r + 1);
        a.maker = QStringLiteral("見本電機");
        a.model = QStringLiteral("M-%1").arg(r + 1);
        sample::setAppliance(f.StringGrid1, r, a);
    }
    f.Button12Click();
    f.Edit13->setText(QStringLiteral("50"));
    f.Button20Click();
    f.Panel44->setVisible(true);
}

// What one print job draws, page by page, as the canvas records it.
struct RecordedJob {
    std::vector<platform::CanvasElement> pages[2];
};

RecordedJob recordJob() {
    platform::Recording rec;
    platform::printer().canvas().setRecording(&rec);
    platform::setPrintDialogAnswer(printToFile(pdfFile("recorded.pdf"), QPageSize::A4));
    Form1->Button48Click();
    platform::printer().canvas().setRecording(nullptr);
    RecordedJob job;
    int page = 0;
    for (const platform::CanvasElement& e : rec.elements) {
        if (e.text == QStringLiteral("高調波流出電流計算書（その２）")) page = 1;
        job.pages[page].push_back(e);
    }
    return job;
}

// The print job alone (the command's refresh of sheet 2 is left out), on A4 (0) or A3 (1).
void BM_PrintBothSheets(benchmark::State& state) {
    const bool a3 = state.range(0) == 1;
    state.SetLabel(a3 ? "A3" : "A4");
    platform::setPrintDialogAnswer(printToFile(pdfFile("sheets.pdf"), a3 ? QPageSize::A3 : QPageSize::A4));
    for (auto _ : state) Form1->Button48Click();
    if (!responder->messages.empty()) state.SkipWithError("the print job showed a message");
}
BENCHMARK(BM_PrintBothSheets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same texts and lines as the job's, with the faces the canvas resolves,
// drawn straight on a two-page PDF of A4 landscape.
bool drawBarePdf(const RecordedJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile("baseline.pdf"));
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    for (int p = 0; p < 2; ++p) {
        if (p == 1) printer.newPage();
        for (const platform::CanvasElement& e : job.pages[p]) {
            if (e.shape == platform::Shape::Text) {
                QFont font(platform::resolvedFamily(e.face));
                font.setPixelSize(e.pixelSize);
                painter.setFont(font);
                painter.setPen(e.fontColour);
                painter.drawText(e.p1 + QPoint(0, e.pixelSize), e.text);
            } else {
                painter.setPen(QPen(e.penColour, e.penWidth));
                painter.drawLine(e.p1, e.p2);
            }
        }
    }
    return painter.end();
}

void BM_BarePdfBaseline(benchmark::State& state) {
    const RecordedJob job = recordJob();
    std::size_t texts = 0, strokes = 0;
    for (const auto& page : job.pages) {
        for (const platform::CanvasElement& e : page) (e.shape == platform::Shape::Text ? texts : strokes)++;
    }
    for (auto _ : state) {
        if (!drawBarePdf(job)) {
            state.SkipWithError("the baseline PDF could not be begun");
            break;
        }
    }
    state.counters["texts"] = static_cast<double>(texts);
    state.counters["lines"] = static_cast<double>(strokes);
}
BENCHMARK(BM_BarePdfBaseline)->Unit(benchmark::kMillisecond);

void BM_ContinuousCalculation(benchmark::State& state) {
    for (auto _ : state) Form1->Button12Click();
}
BENCHMARK(BM_ContinuousCalculation)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    platform::Application app(argc, argv);
    platform::installQuietSystem();
    QTemporaryDir folder;
    workFolder = &folder;
    platform::setProgramFolderForTesting(folder.path());
    platform::ScriptedResponder scripted;
    responder = &scripted;
    platform::setResponder(&scripted);
    app::createForms();
    fillProject();
    if (!scripted.messages.empty()) {
        fprintf(stderr, "the project could not be prepared: %s\n", qPrintable(scripted.messages.front().text));
        return 1;
    }

    // The table of ratios; the absolute timings of the benchmarks below only
    // when benchmark options ask for them.
    const bool benchmarksAsked = argc > 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (benchmarksAsked) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        const RecordedJob job = recordJob();
        platform::setPrintDialogAnswer(printToFile(pdfFile("sheets.pdf"), QPageSize::A4));
        figures::printTable(scripted, {"print both sheets, A4 (Button48Click)", "bare QPrinter PDF",
                                       [] { Form1->Button48Click(); }, [&] { drawBarePdf(job); }, 5,
                                       "(1.07–1.18 × before)"});
        if (!scripted.messages.empty()) {
            fprintf(stderr, "a command showed a message: %s\n", qPrintable(scripted.messages.front().text));
            return 1;
        }
    }
    benchmark::Shutdown();

    app::destroyForms();
    platform::setResponder(nullptr);
    return 0;
}
