// The numeric calculator that the entry dialogs use to take numbers: a pocket
// calculator used as a number pad. The caller reads the entry `Label1` as the
// value; askDentaku() below runs the whole calling handshake for a caller
// that takes the value only after "登録".
#pragma once

#include "platform/messages.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <optional>

class Tdentakukun : public platform::Form {
    Q_OBJECT
public:
    explicit Tdentakukun(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate() override;

    void Button1Click(QPushButton* key);   // digits 1..9 (the digit is the key name's last character)
    void Button10Click();                  // "0"
    void Button11Click();                  // "."
    void OperatorClick(QPushButton* key);  // "÷" "✕" "－" "＋" (Button12 .. Button15)
    void Button17Click();                  // "＝"
    void Button18Click();                  // "登録"
    void Button19Click();                  // "C"
    void Button21Click();                  // "キャンセル"
    void Button22Click();                  // "+/-"

    // Set to 1 by a caller before showing; "登録" sets it to 0. Never read here.
    int Tag = 0;

    // The caller-set prompt under the keys and the window colour. The prompt
    // is set in 24 px, or in the largest smaller size in which it fits the
    // width of its panel, so that no prompt shows cut.
    void setPrompt(const QString& text);
    void setPromptColour(const QColor& colour);
    QColor promptColour() const;
    void setWindowColour(const QColor& colour);
    QColor windowColour() const;

    QLabel* Label1;   // the entry (outside the visible part): the value callers read
    QLabel* Label10;  // the display
    QLabel* Label2;   // the pending operator's sign
    QLabel* Label11;  // the prompt
    QFrame* Panel1;   // the display frame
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
    QPushButton* Button17;
    QPushButton* Button18;
    QPushButton* Button19;
    QPushButton* Button21;
    QPushButton* Button22;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString entry() const { return Label1->text(); }
    void setEntry(const QString& text) { Label1->setText(text); }
    bool signShown() const { return !Label2->text().isEmpty(); }
    void showEntry(const QString& mask);

    double a = 0;      // first operand; after "＝" the result
    double b = 0;      // second operand
    double cotae = 0;  // result of the last "＝"
    int kakunin = 1;   // 1: the entry is the first operand or a result; 2: the second operand
    int tenosi = 0;    // 1: the entry already has a decimal point
    int ikool = 0;     // 1: the mouse went down on "＝" and no digit 1..9 followed
    QString sy;        // pending operator "/", "*", "-", "+" (empty when none)
};

// What a caller may set on the calculator before it is shown; whatever is
// left unset stays as the calculator last had it.
struct DentakuRequest {
    std::optional<QString> prompt;       // text of the prompt line under the keys
    std::optional<QColor> promptColour;  // its font colour
    std::optional<QColor> windowColour;  // the calculator's background
};

// The calling handshake: Tag := 1, the request's prompt and colours applied,
// the calculator run modally (platform::execModal), and then the entry text
// (dentakukun->Label1, unconverted, e.g. "12.5", "-3", "0.333333333333333")
// returned only when "登録" closed it; "キャンセル" and the close box give
// std::nullopt. Tag is 0 again afterwards in every case.
//   DentakuRequest request;
//   request.prompt = QStringLiteral("※台数を入力してください");
//   if (auto value = askDentaku(request)) Edit6->setText(*value);
std::optional<QString> askDentaku(const DentakuRequest& request = {});
