// The main window on sheet 2 for the tests of its views: a project whose
// pattern-A calculation completes, the appliance rows that give the two
// 12-pulse transformers their loads, and the shown state of controls.
#pragma once

#include "picture_drawings.h"
#include "sheet2_fixture.h"

#include "platform/canvas.h"

#include <QWidget>

#include <vector>

class ViewsTest : public Sheet2Test {
public:
    void SetUp() override {
        Sheet2Test::SetUp();
        Form1->Image16->canvas().setRecording(&image16);
        Form1->Image7->canvas().setRecording(&image7);
    }
    void TearDown() override {
        Form1->Image16->canvas().setRecording(nullptr);
        Form1->Image7->canvas().setRecording(nullptr);
        Sheet2Test::TearDown();
    }
    // The drawings of the detailed page since the last clear: one entry per
    // redraw of Image16 (each starts with its white clearing box), 1 where the
    // redraw was the missing-input page, 0 where it was the worked calculation.
    std::vector<int> detailDrawings() const {
        std::vector<int> drawings;
        for (const platform::CanvasElement& e : image16.elements) {
            if (e.shape == platform::Shape::Rectangle && e.p1 == QPoint(-5, -5)) drawings.push_back(0);
            if (e.shape == platform::Shape::Text && e.text == "***** 【情報不足で計算 Error です】 *****"_q &&
                !drawings.empty())
                drawings.back() = 1;
        }
        return drawings;
    }
    void clearDetailDrawings() { image16.clear(); }
    platform::Recording image16;
    // The same for the 12-pulse detail picture.
    std::vector<int> twelveDrawings() const { return pictureDrawings(image7); }
    platform::Recording image7;

    // Sheet 1 handed over the 5th and 7th orders and the capacitor is given:
    // the pattern-A calculation of HvL1C1 completes.
    void completeProject() {
        handOver(0, "2500.0"_q, "3000.0"_q);
        handOver(1, "1500.0"_q, "2000.0"_q);
        Form1->Edit13->setText("50"_q);
    }
    // Appliance rows fed by transformer No.1 and No.2 with these loads (⑦).
    void loads(const QString& no1, const QString& no2) {
        Form1->StringGrid1->setCell(10, 0, no1);
        Form1->StringGrid1->setCell(31, 0, "0"_q);
        Form1->StringGrid1->setCell(10, 1, no2);
        Form1->StringGrid1->setCell(31, 1, "1"_q);
    }
    void twelvePulseInputs() {
        Form1->Edit20->setText("500"_q);
        Form1->Edit21->setText("4"_q);
        Form1->Edit22->setText("500"_q);
        Form1->Edit23->setText("4"_q);
    }
    static bool shown(const QWidget* w) { return platform::isShown(w); }
    bool onSheet2() const { return shown(Form1->Panel45); }
    // The user opens sheet 2 with the header button.
    void openSheet2() { platform::userClick(Form1->Button5); }
    QColor halfColour(const QWidget* half) const { return half->palette().color(QPalette::Window); }
};
