// The program's forms with a project to print, the print dialog answered
// with a PDF file in the test's folder, and every element the job draws
// recorded in printer dots.
#pragma once

#include "support/pdf_harness.h"
#include "support/program_fixture.h"

#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/printer.h"

#include <QFile>

#include <optional>
#include <ostream>
#include <vector>

static inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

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
        f.Edit1->setText(QStringLiteral("株式会社　見本製作所"));
        f.ComboBox2->setCurrentText(QStringLiteral("機械器具製造業"));
        f.ComboBox1->setCurrentText(QStringLiteral("6.6kV"));
        f.Edit3->setText(QStringLiteral("300"));
        f.Edit4->setText(QStringLiteral("1"));
        f.Edit5->setText(QStringLiteral("2024/04/01"));
        f.Edit6->setText(QStringLiteral("123"));
        f.Edit7->setText(QStringLiteral("2024/04/10"));
        f.Edit8->setText(QStringLiteral("見本電気設計事務所"));
        f.Edit9->setText(QStringLiteral("TEL 000-000-0000"));
        struct Row {
            const char* name;
            const char* maker;
            const char* model;
            const char* phases;
            const char* kva;
            const char* units;
            const char* klass;
            const char* kadou;
        };
        const Row rows[] = {
            {"空調機（インバータ）", "見本電機", "AC-50", "3", "50", "2", "31", "55"},
            {"エレベーター", "見本昇降機", "EV-22", "3", "22.5", "1", "41", "25"},
            {"無停電電源装置", "見本電源", "UPS-1", "3", "30", "1", "33", "100"},
            {"照明（インバータ）", "見本照明", "LT", "1", "12", "3", "72", "80"},
        };
        for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) {
            const Row& row = rows[r];
            platform::StringGrid* g = f.StringGrid1;
            g->setCell(1, r, QString::fromUtf8(row.name));
            g->setCell(2, r, QString::fromUtf8(row.maker));
            g->setCell(3, r, QString::fromUtf8(row.model));
            g->setCell(4, r, QString::fromUtf8(row.phases));
            g->setCell(5, r, QString::fromUtf8(row.kva));
            g->setCell(6, r, QString::fromUtf8(row.units));
            g->setCell(8, r, QString::fromUtf8(row.klass));
            g->setCell(30, r, QString::fromUtf8(row.kadou));
        }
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
