// The program's forms with helpers for the sheet-2 diagrams: set the
// configuration and the pattern without running their chains, record what a
// step draws on a picture or a page, open a PDF job with its scale and the
// canvas as page 2 leaves it, and an independent rounding of scaled design
// coordinates to check against.
#pragma once

#include "mainwindow/BREVALD.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "printing/page_scale.h"
#include "support/pdf_harness.h"
#include "support/print_job.h"
#include "support/program_fixture.h"
#include "support/qstring_text.h"

#include <QSignalBlocker>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

enum class Config { HvL1C1, HvL2C2, HvL1C2, LvL1C1, TwelvePulse };
enum class Pat { A, B };

inline const char* name(Config c) {
    static const char* names[] = {"HvL1C1", "HvL2C2", "HvL1C2", "LvL1C1", "TwelvePulse"};
    return names[static_cast<int>(c)];
}

// v × hundredths / 100 to the nearest whole number, a half to the even one.
inline int scaled(int v, int hundredths) {
    const long long n = static_cast<long long>(v) * hundredths;
    long long q = n / 100, r = n % 100;
    if (2 * r > 100 || (2 * r == 100 && q % 2 != 0)) ++q;
    return static_cast<int>(q);
}

using platform::CanvasElement;
using platform::Recording;
using platform::Shape;

inline std::vector<CanvasElement> textsOf(const Recording& rec, const QString& text) {
    std::vector<CanvasElement> found;
    for (const CanvasElement& e : rec.of(Shape::Text))
        if (e.text == text) found.push_back(e);
    return found;
}

inline bool hasLine(const Recording& rec, QPoint a, QPoint b) {
    for (const CanvasElement& e : rec.of(Shape::Line))
        if (e.p1 == a && e.p2 == b) return true;
    return false;
}

// Large arcs and back loops of the coils whose boxes lie within x left..right
// and y top..bottom (device dots); a large arc is at least `largeWidth` wide.
struct ArcCount {
    int large = 0;
    int loops = 0;
    bool operator==(const ArcCount&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const ArcCount& c) {
    return os << c.large << " large arcs and " << c.loops << " loops";
}
inline ArcCount countArcs(const Recording& rec, int left, int right, int top, int bottom, int largeWidth) {
    ArcCount count;
    for (const CanvasElement& e : rec.of(Shape::Arc)) {
        if (e.p1.x() < left || e.p2.x() > right || e.p1.y() < top || e.p2.y() > bottom) continue;
        (e.p2.x() - e.p1.x() >= largeWidth ? count.large : count.loops)++;
    }
    return count;
}

class DiagramTest : public ProgramTest {
protected:
    void TearDown() override {
        endJob();
        ProgramTest::TearDown();
    }

    // Checks the configuration's radio button and shows or hides the
    // pattern-A panel, without the steps that a change would start.
    void configure(Config c, Pat p = Pat::A) {
        TForm1& f = *Form1;
        QRadioButton* radios[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5};
        QRadioButton* radio = radios[static_cast<int>(c)];
        const QSignalBlocker block(radio);
        radio->setChecked(true);
        f.Panel82->setVisible(p == Pat::A);
    }

    // A print job to a PDF file with page 2's scale and canvas: "ＭＳ 明朝"
    // 7 pt black regular, the thin pen, a clear brush; everything drawn is
    // also recorded in `rec`.
    void beginJob(QPageSize::PageSizeId paper = QPageSize::A4, int dpi = 600) {
        ASSERT_TRUE(jobDir.isValid());
        pdfFile = jobDir.filePath(QStringLiteral("page2.pdf"));
        ASSERT_TRUE(openPdfJob(*Form1, pdfFile, paper, dpi));
        platform::Printer& p = platform::printer();
        document.emplace(p);
        p.beginDoc();
        platform::Canvas& c = p.canvas();
        resetJobCanvas(c, platform::kMincho, Form1->fs);
        c.setFontSize(printing::scaledSize(Form1->fs, 7));
        rec.clear();
        c.setRecording(&rec);
    }
    // Ends the job's document (the PDF can then be read).
    void endJob() {
        platform::printer().canvas().setRecording(nullptr);
        document.reset();
        platform::setPrintDialogAnswer({});
    }
    platform::Canvas& page() { return platform::printer().canvas(); }

    // Records what a step draws on a picture.
    template <typename Step>
    Recording drawn(platform::Picture* picture, Step step) {
        Recording r;
        picture->canvas().setRecording(&r);
        step();
        picture->canvas().setRecording(nullptr);
        return r;
    }

    QTemporaryDir jobDir;
    QString pdfFile;
    std::optional<platform::DocumentScope> document;
    Recording rec;
};
