// The program's forms with helpers for the detailed pages: the configuration
// and its input panels as the configuration view leaves them, the sheet-2
// inputs of a complete project, a print job on a PDF file set up as the print
// command sets it up, and readers of what a canvas recorded.
#pragma once

#include "mainwindow/BREVALD.h"
#include "platform/events.h"
#include "platform/printer.h"
#include "printing/page_scale.h"
#include "support/pdf_harness.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QString>

#include <functional>
#include <ostream>
#include <vector>

static inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline QString operator""_q(const char* text, std::size_t size) {
    return QString::fromUtf8(text, static_cast<qsizetype>(size));
}

enum class Configuration { HvL1C1, HvL2C2, HvL1C2, LvL1C1, TwelvePulse };

class DetailTest : public ProgramTest {
public:
    // Checks the configuration's radio button and shows its input panels as
    // the configuration view does.
    void configure(Configuration c) {
        TForm1& f = *Form1;
        QRadioButton* radios[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5};
        platform::setChecked(radios[static_cast<int>(c)], true);
        const bool twelve = c == Configuration::TwelvePulse;
        f.Panel61->setVisible(!twelve);
        f.Panel63->setVisible(!twelve);
        f.Panel93->setVisible(c == Configuration::HvL2C2);
        f.Panel86->setVisible(c == Configuration::HvL2C2 || c == Configuration::HvL1C2);
        f.Panel65->setVisible(c == Configuration::LvL1C1 || twelve);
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
    void completeInputs() {
        TForm1& f = *Form1;
        f.ComboBox1->setCurrentText("6.6kV"_q);
        f.Edit10->setText("12.5"_q);
        f.Edit12->setText("6"_q);
        f.Edit13->setText("50"_q);
        f.Edit15->setText("7.02"_q);
        f.Edit18->setText("6"_q);
        f.Edit16->setText("30"_q);
        f.Edit17->setText("7.02"_q);
        f.StringGrid4->setCell(1, 0, "2500.0"_q);
        f.StringGrid4->setCell(1, 2, "1750.0"_q);
        f.StringGrid4->setCell(2, 0, "1500.0"_q);
        f.StringGrid4->setCell(2, 2, "1250.0"_q);
        f.st2_II5 = "2500.0"_q;
        f.st2_II7 = "1500.0"_q;
    }
    // The pattern-A calculation as the sheet-2 inputs run it.
    void calculate() {
        Form1->Button21Click();
        Form1->Button22Click();
    }

    // Runs `page2` on the second page of a print job on a PDF file, with the
    // scales, canvas and pen that the print command sets for its job.
    void printJob(const QString& file, QPageSize::PageSizeId paper, const std::function<void()>& page2) {
        platform::setPrintDialogAnswer(pdf::printToFile(file, 600, paper));
        platform::Printer& p = platform::printer();
        ASSERT_TRUE(p.execDialog());
        p.setLandscape(true);
        int code = p.paperCode();
        const printing::PageScale s = printing::scaleForJob(p.dpiX(), p.dpiY(), code);
        TForm1& f = *Form1;
        f.XDPI = s.XDPI;
        f.YDPI = s.YDPI;
        f.xs = s.xs;
        f.ys = s.ys;
        f.fs = s.fs;
        f.p_size = s.p_size;
        {
            platform::DocumentScope doc(p);
            p.beginDoc();
            platform::Canvas& c = p.canvas();
            c.setFontFace(platform::kPMincho);
            c.setFontColour(Qt::black);
            c.setFontBold(false);
            c.setFontItalic(false);
            c.setBrushStyle(platform::BrushStyle::Clear);
            c.setPenColour(Qt::black);
            c.setPenWidth(printing::scaledSize(s.fs, 1));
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
