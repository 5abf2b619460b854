// The contract-power dialog: the contract power equivalent in kW from the total
// capacity of the customer's transformers in kVA, by the tiered rule of its
// table. The total is typed, taken from the calculator or added up from
// buttons of common transformer sizes; the main window reads Edit1 afterwards.
#pragma once

#include "platform/messages.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

class Panel;

class TForm5 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;
    void Button30Click();           // the calculation: Edit1 from Edit20
    void Button1Click();            // "OK"
    void Button2Click();            // "計算": shows the button panel
    void Button17Click();           // the panel's "OK"
    void Button18Click();           // the panel's "Cancel"
    void SizeButtonClick(int kva);  // Button3 .. Button16
    void Edit20MouseUp();           // the total from the calculator

    QLineEdit* Edit20;  // total transformer capacity [kVA]
    Panel* Panel1;      // red marker beside Edit20
    QLineEdit* Edit1;   // contract power [kW], the dialog's result
    QGroupBox* GroupBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button30;
    Panel* Panel2;                             // the transformer-size buttons
    std::array<QPushButton*, 14> sizeButtons;  // Button3 .. Button16
    QPushButton* Button17;
    QPushButton* Button18;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int KVA = 0;  // sum of the size buttons pressed since activation or the panel's last closing
};
