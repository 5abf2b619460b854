// The appliance entry dialog: edits one row of the equipment table. It takes
// numbers through the calculator and the class and operating rate through
// their pickers, opening them one after the other so that a new row can be
// entered in one pass, and "登録" writes the row into the main window's grid.
#pragma once

#include "platform/messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class Panel;

class Tinp : public platform::Form {
    Q_OBJECT
public:
    explicit Tinp(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;

    void Button1Click();  // "登録"
    void Button2Click();  // "回路種別": the class picker (also a click on Edit7 or Edit8)
    void Button3Click();  // "稼働率": the operating-rate picker (also a click on Edit9)
    void Button4Click();  // "呼出" (hidden): the number of units through the calculator
    void Edit4MouseUp();  // phases through the calculator
    void Edit5MouseUp();  // rated input capacity through the calculator
    void Edit6MouseUp();  // number of units through the calculator
    // Enter in Edit3 .. Edit6: the walk to the next entry.
    void Edit3KeyPress();
    void Edit4KeyPress();
    void Edit5KeyPress();
    void Edit6KeyPress();
    void ComboBoxClick();  // an item picked in either list

    QLabel* Label1;              // row number, shown only
    QComboBox* ComboBox1;        // 機器名称
    QComboBox* ComBoBox2;        // 製造業者
    QLineEdit* Edit3;            // 型式
    QLineEdit* Edit4;            // 相数
    QLineEdit* Edit5;            // 定格入力容量 [kVA]
    QLineEdit* Edit6;            // 台数
    QLineEdit* Edit7;            // 回路種別No.
    QLineEdit* Edit8;            // 換算係数 Ki
    QLineEdit* Edit9;            // 稼働率％
    QGroupBox* GroupBox1;        // the power transformer, class "11" only
    QRadioButton* RadioButton1;  // No.1
    QRadioButton* RadioButton2;  // No.2
    Panel* Panel3;               // red panel behind "登録"
    QPushButton* Button1;        // "登録"
    QPushButton* Button2;        // "回路種別"
    QPushButton* Button3;        // "稼働率"
    QPushButton* Button4;        // "呼出" (hidden step)
    Panel* Panel4;               // decorative picture
    QLabel* Image2;
    QGroupBox* GroupBox2;  // decorative box

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
