// The main window with all forms, for the steps of the case with two power
// transformers: helpers that fill the transformer and load fields, the
// equipment rows the loads come from, the sheet-1 rows of the result grid,
// and the redraws of the 12-pulse detail picture.
#pragma once

#include "picture_drawings.h"
#include "support/program_fixture.h"
#include "support/qstring_text.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <ostream>

class TwelvePulseTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Form1->Image7->canvas().setRecording(&image7);
    }
    void TearDown() override {
        Form1->Image7->canvas().setRecording(nullptr);
        ProgramTest::TearDown();
    }
    // The redraws of the 12-pulse detail since the last clear: 1 for the
    // missing-input page, 0 for the calculation text.
    std::vector<int> twelveDrawings() const { return pictureDrawings(image7); }
    void clearTwelveDrawings() { image7.clear(); }
    platform::Recording image7;

    // Pt1, Xt1, Pt2, Xt2, FVA1, FVA2 (Edit20 .. Edit25).
    void inputs(const QString& pt1, const QString& xt1, const QString& pt2, const QString& xt2, const QString& fva1,
                const QString& fva2) {
        Form1->Edit20->setText(pt1);
        Form1->Edit21->setText(xt1);
        Form1->Edit22->setText(pt2);
        Form1->Edit23->setText(xt2);
        Form1->Edit24->setText(fva1);
        Form1->Edit25->setText(fva2);
    }
    // The sheet-1 current (row 0) and the upper limit (row 2) of orders 5
    // and 7, as the 12-pulse view copies them into the result grid.
    void sheet1Rows(const QString& in5, const QString& in7, const QString& jougen5, const QString& jougen7) {
        Form1->StringGrid5->setCell(1, 0, in5);
        Form1->StringGrid5->setCell(2, 0, in7);
        Form1->StringGrid5->setCell(1, 2, jougen5);
        Form1->StringGrid5->setCell(2, 2, jougen7);
    }
    // One equipment row: ⑦, the operating rate and the transformer number.
    void equipment(int row, const QString& touka, const QString& kadou, const QString& douryokuNo) {
        Form1->StringGrid1->setCell(10, row, touka);
        Form1->StringGrid1->setCell(30, row, kadou);
        Form1->StringGrid1->setCell(31, row, douryokuNo);
    }
    QString result(int col, int row) const { return Form1->StringGrid5->cell(col, row); }
    QColor label240Colour() const { return Form1->Label240->palette().color(QPalette::WindowText); }
    // The texts of the run-time's error boxes shown so far.
    std::vector<QString> errors() const {
        std::vector<QString> texts;
        for (const auto& m : responder.messages)
            if (m.kind == platform::MessageKind::Error) texts.push_back(m.text);
        return texts;
    }
};
