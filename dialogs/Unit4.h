// The service-cable impedance dialog: a worked sheet that takes the service
// cable's size and length and the receiving point's %impedance, computes the
// cable's %impedance on a 10,000 kVA base at 6.6 kV and registers the total as
// the system impedance Zs of the main window.
#pragma once

#include "platform/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TForm4 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    void FormActivate() override;
    void Button2Click();  // the calculation
    void Button1Click();  // "合計％ｲﾝﾋﾟｰﾀﾞﾝｽを登録"
    void Button3Click();  // "キャンセル"
    void ComboBox1Change();
    void Edit1KeyPress();  // Enter
    void Edit1DblClick();
    void Edit1MouseDown();
    void Edit2KeyPress();  // Enter
    void Edit2DblClick();
    void Edit2MouseDown();

    QComboBox* ComboBox1;  // cableSize
    QLineEdit* Edit1;      // cableKyori [m]
    QLineEdit* Edit2;      // judentenZ [%]

    QLabel* Label7 = nullptr;   // R [Ω/km] of the size
    QLabel* Label8 = nullptr;   // X [Ω/km] of the size
    QLabel* Label9 = nullptr;   // Zc [Ω/km]
    QLabel* Label18 = nullptr;  // Zc again, in the cable's formula
    QLabel* Label16 = nullptr;  // the length [m]
    QLabel* Label22 = nullptr;  // the cable's impedance [Ω]
    QLabel* Label34 = nullptr;  // the same, in the %Z formula
    QLabel* Label47 = nullptr;  // the cable's %Z
    QLabel* Label56 = nullptr;  // the same, in the total
    QLabel* Label53 = nullptr;  // the receiving point's %Z
    QLabel* Label60 = nullptr;  // the total %Z, the value registered

    QPushButton* Button1;  // "合計％ｲﾝﾋﾟｰﾀﾞﾝｽを登録"
    QPushButton* Button2;  // "計算" (hidden)
    QPushButton* Button3;  // "キャンセル"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // R and X of the size in ComboBox1; both empty for a size not in the table.
    void applyCableSize();
    // The total: the receiving point's %Z plus the cable's (last step of the calculation).
    void totalStep();
};
