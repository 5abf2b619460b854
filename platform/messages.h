// Message boxes, modal dialogs and the run-time's error box behind one seam.
// A Responder put in place of the real boxes answers them instead (tests
// answer from a script, so nothing blocks). The seam is also the one place
// that runs the main window's activation step when the last of the program's
// own boxes or dialogs over it closes.
#pragma once

#include <QDialog>
#include <QString>

#include <exception>
#include <functional>

namespace platform {

enum class MessageKind { Information, Warning, Error, Question };

enum MessageButton : int { ButtonOk = 1, ButtonYes = 2, ButtonNo = 4 };

// A dialog of the program: its activation step runs each time it is shown.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    virtual void FormActivate() {}

protected:
    void showEvent(QShowEvent* event) override;
};

// Answers message boxes and runs modal dialogs in place of the real ones.
class Responder {
public:
    virtual ~Responder() = default;
    virtual int message(MessageKind kind, const QString& caption, const QString& text, int buttons) = 0;
    // Runs what the user does inside the dialog; returns the dialog's result.
    virtual int modal(QDialog* dialog) = 0;
};

// nullptr restores the real boxes.
void setResponder(Responder* responder);

// The application title shown as the caption of the run-time's error box.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Shows a message box; returns the button pressed (0 when closed otherwise).
// The caption defaults to the kind's own ("情報", "警告", "エラー", "確認").
int showMessage(MessageKind kind, const QString& text, int buttons, const QString& caption = {});

// Runs a dialog modally and returns its result.
int execModal(QDialog* dialog);

// The run-time's error box: an error that a command did not handle. Closing it
// is no activation of the main window.
void showRuntimeError(const QString& message);
void showRuntimeError(std::exception_ptr error);

// The main window's activation step: run once at start with activateMain(),
// and again by the seam whenever the outermost of the program's own boxes and
// dialogs closes. Never re-entered.
void setMainActivation(std::function<void()> step);
void activateMain();
bool activationRunning();

}  // namespace platform
