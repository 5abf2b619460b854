// The program's forms with helpers for the 12-pulse drawings: the inputs and
// results of a complete 12-pulse calculation, the winding radio buttons
// (including none checked), recordings of the two pictures, and a print job
// on a PDF file set up as the print command sets it up.
#pragma once

#include "mainwindow/BREVALD.h"
#include "mainwindow/drawing_records.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/printer.h"
#include "printing/page_scale.h"
#include "support/pdf_harness.h"
#include "support/print_job.h"
#include "support/program_fixture.h"
#include "support/qstring_text.h"

#include <QSignalBlocker>
#include <QString>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

class TwelvePulseDrawingTest : public ProgramTest {
public:
    void SetUp() override {
        ProgramTest::SetUp();
        Form1->Image6->canvas().setRecording(&image6);
        Form1->Image7->canvas().setRecording(&image7);
    }
    void TearDown() override {
        Form1->Image6->canvas().setRecording(nullptr);
        Form1->Image7->canvas().setRecording(nullptr);
        platform::printer().canvas().setRecording(nullptr);
        platform::setPrintDialogAnswer({});
        ProgramTest::TearDown();
    }

    // Pt1, Xt1, Pt2, Xt2, FVA1, FVA2 (Edit20 .. Edit25).
    void inputs(const QString& pt1, const QString& xt1, const QString& pt2, const QString& xt2, const QString& fva1,
                const QString& fva2) {
        TForm1& f = *Form1;
        f.Edit20->setText(pt1);
        f.Edit21->setText(xt1);
        f.Edit22->setText(pt2);
        f.Edit23->setText(xt2);
        f.Edit24->setText(fva1);
        f.Edit25->setText(fva2);
    }
    // The 12-pulse steps as the configuration view runs them, after sheet 1
    // handed over the 5th and 7th orders' currents and limits.
    void calculate(const QString& jougen5 = "2000.0"_q, const QString& jougen7 = "1500.0"_q) {
        TForm1& f = *Form1;
        f.StringGrid5->setCell(1, 0, "1800.0"_q);
        f.StringGrid5->setCell(2, 0, "1200.0"_q);
        f.StringGrid5->setCell(1, 2, jougen5);
        f.StringGrid5->setCell(2, 2, jougen7);
        f.Button37Click(false);
        f.Button41Click();
        f.Button42Click();
    }
    // A complete project of two 500 kVA transformers at 6.6 kV: 300 and
    // 200 kVA of load, %X 4.5 and 3.5.
    void completeCalculation() {
        Form1->ComboBox1->setCurrentText("6.6kV"_q);
        inputs("500"_q, "4.5"_q, "500"_q, "3.5"_q, "300"_q, "200"_q);
        calculate();
    }

    // Checks one of RadioButton6 .. RadioButton9 (0 to 3) without running its
    // steps, or none of them (-1).
    void bridge(int which) {
        TForm1& f = *Form1;
        QRadioButton* radios[] = {f.RadioButton6, f.RadioButton7, f.RadioButton8, f.RadioButton9};
        for (int i = 0; i < 4; ++i) {
            QSignalBlocker quiet(radios[i]);
            radios[i]->setAutoExclusive(false);
            radios[i]->setChecked(i == which);
            radios[i]->setAutoExclusive(true);
        }
    }

    // Runs `page2` on the second page of a print job on a PDF file, with the
    // scales, canvas and pen that the print command sets for its job, and
    // records what page 2 draws in printer dots.
    void printJob(const QString& file, QPageSize::PageSizeId paper, const std::function<void()>& page2) {
        ASSERT_TRUE(openPdfJob(*Form1, file, paper));
        platform::Printer& p = platform::printer();
        {
            platform::DocumentScope doc(p);
            p.beginDoc();
            platform::Canvas& c = p.canvas();
            resetJobCanvas(c, platform::kPMincho, Form1->fs);
            p.newPage();
            page2Elements.clear();
            c.setRecording(&page2Elements);
            page2();
            c.setRecording(nullptr);
        }
        platform::setPrintDialogAnswer({});
    }

    // The texts recorded, in drawing order.
    static std::vector<platform::CanvasElement> textsOf(const platform::Recording& rec) {
        return rec.of(platform::Shape::Text);
    }
    // The first recorded text equal to `text`.
    static std::optional<platform::CanvasElement> find(const platform::Recording& rec, const QString& text) {
        for (const platform::CanvasElement& e : rec.elements)
            if (e.shape == platform::Shape::Text && e.text == text) return e;
        return std::nullopt;
    }

    // A folder to leave pictures in for a person to look at, or empty.
    static QString screenshotFolder() { return qEnvironmentVariable("SELVANE_SCREENSHOTS"); }

    platform::Recording image6;
    platform::Recording image7;
    platform::Recording page2Elements{QSize(600, 600)};
};
