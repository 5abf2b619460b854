// Timings of the print job and the sheet-1 calculation on a full project:
// both sheets printed to a PDF file, beside a bare two-page PDF that draws the
// same texts and lines straight through QPainter, and the continuous
// calculation of twenty appliance rows.
#include "app/forms.h"
#include "mainwindow/BREVALD.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/printer.h"
#include "platform/system.h"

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
    f.Edit1->setText(QStringLiteral("株式会社　見本製作所"));
    f.ComboBox2->setCurrentText(QStringLiteral("機械器具製造業"));
    f.ComboBox1->setCurrentText(QStringLiteral("6.6kV"));
    f.Edit3->setText(QStringLiteral("300"));
    f.Edit4->setText(QStringLiteral("1"));
    f.Edit5->setText(QStringLiteral("2024/04/01"));
    f.Edit6->setText(QStringLiteral("123"));
    f.Edit7->setText(QStringLiteral("2024/04/10"));
    struct Row {
        const char* name;
        const char* phases;
        const char* kva;
        const char* units;
        const char* klass;
        const char* kadou;
    };
    const Row rows[] = {
        {"空調機（インバータ）", "3", "50", "2", "31", "55"},
        {"エレベーター", "3", "22.5", "1", "41", "25"},
        {"無停電電源装置", "3", "30", "1", "33", "100"},
        {"照明（インバータ）", "1", "12", "3", "72", "80"},
    };
    for (int r = 0; r < 20; ++r) {
        const Row& row = rows[r % 4];
        platform::StringGrid* g = f.StringGrid1;
        g->setCell(1, r, QString::fromUtf8(row.name) + QString::number(r + 1));
        g->setCell(2, r, QStringLiteral("見本電機"));
        g->setCell(3, r, QStringLiteral("M-%1").arg(r + 1));
        g->setCell(4, r, QString::fromUtf8(row.phases));
        g->setCell(5, r, QString::fromUtf8(row.kva));
        g->setCell(6, r, QString::fromUtf8(row.units));
        g->setCell(8, r, QString::fromUtf8(row.klass));
        g->setCell(30, r, QString::fromUtf8(row.kadou));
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
void BM_BarePdfBaseline(benchmark::State& state) {
    const RecordedJob job = recordJob();
    std::size_t texts = 0, strokes = 0;
    for (const auto& page : job.pages) {
        for (const platform::CanvasElement& e : page) (e.shape == platform::Shape::Text ? texts : strokes)++;
    }
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile("baseline.pdf"));
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setFullPage(true);
        QPainter painter;
        if (!painter.begin(&printer)) {
            state.SkipWithError("the baseline PDF could not be begun");
            break;
        }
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
        painter.end();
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
    platform::setSleepEnabled(false);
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

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    app::destroyForms();
    platform::setResponder(nullptr);
    return 0;
}
