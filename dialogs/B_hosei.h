// The correction factor dialog: β of sheet 1 from the contract power, by the
// guideline's table of β per contract power (buttons) or by straight-line
// interpolation between its points, and the kind of premises, which sets
// condition II of the main window.
#pragma once

#include "platform/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class QGroupBox;

class THOSEI : public platform::Form {
    Q_OBJECT
public:
    explicit THOSEI(QWidget* parent = nullptr);

    void FormActivate() override;
    void Button1Click();  // "計算": β for the contract power in Edit3
    void Button2Click();  // "確認": hand Edit1 to the main window
    void Button3Click();  // table button "1"
    void Button4Click();  // table button "0.9"
    void Button5Click();  // table button "0.85"
    void Button6Click();  // table button "0.8"
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();

    // The premises.
    QRadioButton* RadioButton1;  // a high-voltage building up to 2,000 kW
    QRadioButton* RadioButton2;  // another building
    QRadioButton* RadioButton3;  // not a building
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;

    // The table of β by contract power.
    QLabel* Label1;
    QLabel* Label2;
    QGroupBox* GroupBox1;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QLabel* Label3;

    // The calculation line and the result.
    QLabel* Label4;
    QLabel* Label76;
    QLineEdit* Edit3;  // contract power [kW]
    QLabel* Label77;
    QPushButton* Button1;
    QLabel* Label78;
    QLineEdit* Edit1;  // β
    QPushButton* Button2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes β into the main window, sets condition II from the premises
    // chosen, and closes.
    void confirm(const QString& beta);
};
