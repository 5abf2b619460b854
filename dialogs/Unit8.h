// The transformer impedance reference dialog: reference values of a
// transformer's %X on its own capacity, by kind and rated capacity, at 50 Hz
// and 60 Hz. The user picks a capacity and a frequency column; OK writes the
// pick into the transformer of sheet 2 that `point` names.
#pragma once

#include "platform/messages.h"
#include "platform/stringgrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

class TForm8 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void FormClose();
    void Button1Click();                        // shows the table of the kind that is set
    void Button2Click();                        // "OK"
    void StringGrid1MouseUp(int col, int row);  // col and row -1 beside the cells
    void StringGrid1DblClick();
    void StringGrid1DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state);

    // Every way of closing the dialog passes here, so that FormClose runs once
    // for each closing: OK, the close box and Escape alike.
    void done(int result) override;

    QGroupBox* GroupBox1;  // "インピーダンス表"
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QRadioButton* RadioButton7;
    QRadioButton* RadioButton8;
    QRadioButton* RadioButton9;
    std::array<QRadioButton*, 9> kindButtons{};  // RadioButton1 .. RadioButton9
    QPushButton* Button1;                        // "ﾃﾞｰﾀｰの選別処理" (hidden)
    platform::StringGrid* StringGrid1;           // capacity, %X at 50 Hz, %X at 60 Hz
    QLineEdit* Edit1;                            // the picked %X
    QLabel* Label6;                              // the picked capacity
    QPushButton* Button2;                        // "OK"

    // Which transformer OK writes into: 1 the power transformer (PT, XT),
    // 2 the No.1 transformer (Pt1, Xt1), 3 the No.2 transformer (Pt2, Xt2).
    int point = 0;

private:
    int p = 0;  // 1 once OK was pressed in this opening
};
