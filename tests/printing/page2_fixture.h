// Page 2 of a print job: the project with sheet 2 required and filled in for
// a pattern and configuration, the print command or the bare job, where page
// 2 begins in the recording, and which right-hand pane step the page ran,
// with the scale it handed on and how many elements had been drawn by then.
#pragma once

#include "print_fixture.h"

#include "printing/page2.h"
#include "support/pane_steps.h"

#include <QSignalBlocker>

#include <functional>

class Page2Test : public PrintTest {
protected:
    enum class Sheet2 { HvL1C1, HvL2C2, HvL1C2, LvL1C1, PatternB, TwelvePulse };

    struct PaneStep {
        printing::PaneStepCall call;
        std::size_t drawnBefore;  // elements recorded when the step was run
    };

    void SetUp() override {
        PrintTest::SetUp();
        printing::setPaneStepListener([this](const printing::PaneStepCall& call) {
            paneSteps.push_back({call, rec.elements.size()});
        });
    }
    void TearDown() override {
        printing::setPaneStepListener({});
        PrintTest::TearDown();
    }

    // The project of the print tests with sheet 2 required and its inputs
    // complete for every configuration, then the pattern and configuration
    // chosen as the user chooses them.
    void prepare(Sheet2 sheet) {
        TForm1& f = *Form1;
        fillProject();
        f.Panel44->setVisible(true);
        f.Edit11->setText(QStringLiteral("5"));     // Zs (pattern B)
        f.Edit13->setText(QStringLiteral("50"));    // Qc1
        f.Edit16->setText(QStringLiteral("30"));    // Qc2
        f.Edit14->setText(QStringLiteral("1000"));  // PT
        f.Edit19->setText(QStringLiteral("5"));     // XT
        f.Edit20->setText(QStringLiteral("500"));
        f.Edit21->setText(QStringLiteral("5"));
        f.Edit22->setText(QStringLiteral("500"));
        f.Edit23->setText(QStringLiteral("5"));
        f.Edit24->setText(QStringLiteral("100"));
        f.Edit25->setText(QStringLiteral("100"));
        QRadioButton* radios[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3,
                                  f.RadioButton4, nullptr,        f.RadioButton5};
        if (sheet == Sheet2::TwelvePulse) {
            // The last two appliances are fed by the No.2 transformer.
            for (int row : {2, 3}) f.StringGrid1->setCell(31, row, QStringLiteral("1"));
        }
        if (sheet == Sheet2::PatternB) {
            f.Button18Click();
        } else {
            f.Button20Click();
            platform::setChecked(radios[static_cast<int>(sheet)], true);
        }
        responder.messages.clear();
    }

    // Pattern and configuration set on the controls alone, without running
    // any step: for drawing the page's parts on a recording.
    void choose(Sheet2 sheet, bool patternAPanelShown) {
        TForm1& f = *Form1;
        f.KEISAN_AB = sheet == Sheet2::PatternB ? 1 : 0;
        f.Panel82->setVisible(patternAPanelShown);
        QRadioButton* radios[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3,
                                  f.RadioButton4, f.RadioButton1, f.RadioButton5};
        QRadioButton* radio = radios[static_cast<int>(sheet)];
        const QSignalBlocker block(radio);
        radio->setChecked(true);
    }

    // The print job alone, without the command's refresh of sheet 2.
    void printJob(QPageSize::PageSizeId paper = QPageSize::A4, int dpi = 600) {
        rec.clear();
        paneSteps.clear();
        QFile::remove(pdfFile());
        platform::setPrintDialogAnswer(pdf::printToFile(pdfFile(), dpi, paper));
        Form1->Button48Click();
    }

    // The print command, with the pane steps of this run only.
    void printCommand(QPageSize::PageSizeId paper = QPageSize::A4) {
        paneSteps.clear();
        print(paper);
    }

    // The index of the first element of page 2 (its title), or the end.
    std::size_t page2Begin() const {
        for (std::size_t i = 0; i < rec.elements.size(); ++i)
            if (rec.elements[i].text == QStringLiteral("高調波流出電流計算書（その２）")) return i;
        return rec.elements.size();
    }
    // The index of the first element from `from` on that satisfies `is`, or the end.
    std::size_t find(const std::function<bool(const platform::CanvasElement&)>& is, std::size_t from = 0) const {
        for (std::size_t i = from; i < rec.elements.size(); ++i)
            if (is(rec.elements[i])) return i;
        return rec.elements.size();
    }
    std::size_t findText(const QString& text, std::size_t from = 0) const {
        return find(
            [&](const platform::CanvasElement& e) { return e.shape == platform::Shape::Text && e.text == text; }, from);
    }

    std::vector<PaneStep> paneSteps;
};
