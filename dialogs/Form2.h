// The circuit classification dialog: the guideline's class table as a picture
// with a button per class over it, and a one-row grid for the maker's values
// of class "10". Choosing a class hands its Ki and rates to the entry dialog
// and to the main window's working rates.
#pragma once

#include "platform/messages.h"
#include "platform/stringgrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

class Panel;
struct TSyogenRow;

class Tsyogen : public platform::Form {
    Q_OBJECT
public:
    explicit Tsyogen(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;

    // Button1Click .. Button19Click, all alike: the fixed class of button
    // `index` (0 for Button1 .. 18 for Button19), in the table's order.
    void ClassButtonClick(int index);
    void Button20Click();  // class "10" from the grid
    void Button21Click();  // "All Clear"
    void StringGrid1MouseUp(int col, int row);
    void Edit1KeyPress();  // Enter in the in-place editor
    void StringGrid1DrawCell(QPainter& canvas, int col, int row, const QRect& rect);

    Panel* Panel1;   // the background
    QLabel* Label2;  // title
    QLabel* Label1;  // sub-title
    Panel* Panel6;
    QGroupBox* GroupBox1;
    QLabel* Label11;  // "※回路分類の番号を選んでください"
    QLabel* Image1;   // the picture of the class table
    // Button1 .. Button20 in the table's order; Button20 is class "10".
    std::array<QPushButton*, 20> classButtons{};
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button7;
    QPushButton* Button8;
    QPushButton* Button9;
    QPushButton* Button10;
    QPushButton* Button11;
    QPushButton* Button12;
    QPushButton* Button13;
    QPushButton* Button14;
    QPushButton* Button15;
    QPushButton* Button16;
    QPushButton* Button17;
    QPushButton* Button18;
    QPushButton* Button19;
    Panel* Panel11;
    QPushButton* Button20;              // "10"
    Panel* Panel2;                      // navy frame behind the grid
    platform::StringGrid* StringGrid1;  // class "10": Ki, then the rates of orders 5 .. 25
    QLineEdit* Edit1;                   // in-place editor of a grid cell
    QPushButton* Button21;              // "All Clear"

    // The cell being edited in the class-10 grid.
    int ux1 = 0;
    int uy1 = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes a class into the entry dialog and the main window's rates.
    void apply(const QString& kairoSyubetu, const QString& Ki, const std::array<QString, 8>& rates);
    // Puts the editor over cell `col` of the grid with that cell's text.
    void placeEditor(int col);
};
