// The program's forms with a project to print, the print dialog answered
// with a PDF file in the test's folder, and every element the job draws
// recorded in printer dots.
#pragma once

#include "support/pdf_harness.h"
#include "support/program_fixture.h"
#include "support/sample_project.h"

#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/printer.h"
#include "support/qstring_text.h"

#include <QFile>

#include <optional>
#include <ostream>
#include <vector>

class PrintTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        platform::printer().setPaperCode(platform::PaperA4);
        platform::printer().setLandscape(false);
        platform::printer().canvas().setRecording(&rec);
        // Sheet 2 is not required unless a test says so.
        Form1->Panel44->setVisible(false);
    }
    void TearDown() override {
        platform::printer().canvas().setRecording(nullptr);
        platform::printer().endDoc();
        platform::setPrintDialogAnswer({});
        ProgramTest::TearDown();
    }

    QString pdfFile() const { return inFolder(QStringLiteral("sheet.pdf")); }

    // The print command, answered with a PDF file of this paper.
    void print(QPageSize::PageSizeId paper = QPageSize::A4, int dpi = 600) {
        rec.clear();
        QFile::remove(pdfFile());
        platform::setPrintDialogAnswer(pdf::printToFile(pdfFile(), dpi, paper));
        Form1->N7Click();
    }

    // A project as the user leaves it: the header, four appliances, computed.
    void fillProject() {
        TForm1& f = *Form1;
        sample::fillHeader(f, QStringLiteral("機械器具製造業"));
        for (int r = 0; r < static_cast<int>(std::size(sample::kFourAppliances)); ++r)
            sample::setAppliance(f.StringGrid1, r, sample::kFourAppliances[r]);
        f.Button12Click();
        f.Panel44->setVisible(false);
    }

    // The texts drawn, with the top-left of their cells in printer dots.
    std::vector<platform::CanvasElement> texts() const { return rec.of(platform::Shape::Text); }
    // The one text drawn at this point (in printer dots).
    std::optional<platform::CanvasElement> textAt(int x, int y) const {
        for (const platform::CanvasElement& e : texts())
            if (e.p1 == QPoint(x, y)) return e;
        return std::nullopt;
    }
    std::optional<platform::CanvasElement> text(const QString& t) const {
        for (const platform::CanvasElement& e : texts())
            if (e.text == t) return e;
        return std::nullopt;
    }
    bool warned() const {
        for (const platform::RecordedMessage& m : responder.messages) {
            if (m.kind == platform::MessageKind::Warning &&
                m.text == QStringLiteral("情報不足で印刷出来ませんでした。") && m.buttons == platform::ButtonYes)
                return true;
        }
        return false;
    }

    platform::Recording rec;
};
