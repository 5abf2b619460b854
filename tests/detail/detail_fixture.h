// The program's forms with helpers for the detailed pages: the configuration
// and its input panels as the configuration view leaves them, the sheet-2
// inputs of a complete project, a print job on a PDF file set up as the print
// command sets it up, and readers of what a canvas recorded.
#pragma once

#include "mainwindow/BREVALD.h"
#include "mainwindow/drawing_records.h"
#include "platform/events.h"
#include "platform/printer.h"
#include "printing/page_scale.h"
#include "support/configuration.h"
#include "support/pdf_harness.h"
#include "support/print_job.h"
#include "support/program_fixture.h"
#include "support/qstring_text.h"
#include "support/sample_project.h"

#include <QDir>
#include <QString>

#include <functional>
#include <ostream>
#include <vector>

class DetailTest : public ProgramTest {
public:
    // Checks the configuration's radio button and shows its input panels as
    // the configuration view does.
    void configure(Configuration c) {
        platform::setChecked(configurationRadio(*Form1, c), true);
        showInputPanels(*Form1, c);
    }
    // Every sheet-2 entry field empty.
    void emptyInputs() {
        TForm1& f = *Form1;
        for (QLineEdit* e : {f.Edit10, f.Edit12, f.Edit13, f.Edit14, f.Edit15, f.Edit16, f.Edit17, f.Edit18, f.Edit19,
                             f.Edit20, f.Edit21, f.Edit22, f.Edit23, f.Edit24, f.Edit25}) {
            e->setText(QString());
        }
    }
    // A complete project of the high-voltage configurations: 6.6 kV, two
    // capacitors, and the currents and limits that sheet 1 hands over.
    void completeInputs() { sample::fillHighVoltageSheet2(*Form1); }
    // The pattern-A calculation as the sheet-2 inputs run it.
    void calculate() {
        Form1->Button21Click();
        Form1->Button22Click();
    }

    // Runs `page2` on the second page of a print job on a PDF file, with the
    // scales, canvas and pen that the print command sets for its job.
    void printJob(const QString& file, QPageSize::PageSizeId paper, const std::function<void()>& page2) {
        ASSERT_TRUE(openPdfJob(*Form1, file, paper));
        platform::Printer& p = platform::printer();
        {
            platform::DocumentScope doc(p);
            p.beginDoc();
            platform::Canvas& c = p.canvas();
            resetJobCanvas(c, platform::kPMincho, Form1->fs);
            p.newPage();
            page2();
        }
        platform::setPrintDialogAnswer({});
    }

    // A folder to leave pictures in for a person to look at, or empty.
    static QString screenshotFolder() { return qEnvironmentVariable("SELVANE_SCREENSHOTS"); }
};

// The first recorded text whose text is `text`, or nullptr.
inline const platform::CanvasElement* findText(const platform::Recording& rec, const QString& text) {
    for (const platform::CanvasElement& e : rec.elements) {
        if (e.shape == platform::Shape::Text && e.text == text) return &e;
    }
    return nullptr;
}
