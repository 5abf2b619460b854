// The operating-rate dialog: the table of standard operating rates of
// building equipment as a picture with an "OK" button per row, and an edit
// for the rate of other equipment. A pick goes into the entry dialog's Edit9.
#pragma once

#include "platform/messages.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

class TBIRU : public platform::Form {
    Q_OBJECT
public:
    explicit TBIRU(QWidget* parent = nullptr);

    void Button1Click(int row);  // Button1 .. Button7: the fixed rate of row 0..6
    void Button8Click();         // other equipment: the rate typed in Edit1

    QLabel* Label2;  // title
    QLabel* Label1;  // "[稼働率 α（標準値）]"
    QLabel* Image1;  // the table picture
    QLabel* Label3;  // note under the picture
    QFrame* Panel1;  // navy frame of Edit1
    QLineEdit* Edit1;
    QFrame* Panel2;                       // cream panel of the prompt
    QLabel* Label4;                       // the prompt
    std::array<QPushButton*, 8> buttons;  // Button1 .. Button8

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeRate(const QString& rate);
};
