/*
 * Routes message boxes, modal dialogs and the run-time error box either to the Responder set with
 * setResponder or to real Qt windows. Each route holds an OpenWindow while it runs. The OpenWindow
 * counts the program's open windows and runs the main activation step when the outermost counting
 * one closes. showMessage and execModal also hold a UserEventScope, so steps run inside the box
 * act as user events.
 */
#include "platform/messages.h"

#include "platform/errors.h"
#include "platform/events.h"

#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace platform {

namespace {

Responder* g_responder = nullptr;
QString g_title = QStringLiteral("Selvane");
std::function<void()> g_mainActivation;
// Set while the activation step runs, so a nested activateMain returns at once.
bool g_activating = false;
int g_openWindows = 0;  // boxes and dialogs of the program standing over the main window

QString defaultCaption(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information:
            return QStringLiteral("情報");
        case MessageKind::Warning:
            return QStringLiteral("警告");
        case MessageKind::Error:
            return QStringLiteral("エラー");
        case MessageKind::Question:
            return QStringLiteral("確認");
    }
    return {};
}

// Adds only the requested buttons, in the order OK, Yes, No, makes the first of them the default,
// and returns the bit of the one clicked; for example, buttons 6 gives はい (the default) and いいえ.
int realMessage(MessageKind kind, const QString& caption, const QString& text, int buttons) {
    QMessageBox box;
    box.setWindowTitle(caption);
    box.setText(text);
    switch (kind) {
        case MessageKind::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageKind::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageKind::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageKind::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    struct Choice {
        int button;
        const char16_t* label;
        QMessageBox::ButtonRole role;
    };
    static constexpr Choice choices[] = {
        {ButtonOk, u"OK", QMessageBox::AcceptRole},
        {ButtonYes, u"はい", QMessageBox::YesRole},
        {ButtonNo, u"いいえ", QMessageBox::NoRole},
    };
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (const Choice& c : choices) {
        if (buttons & c.button) {
            made.emplace_back(box.addButton(QString::fromUtf16(c.label), c.role), c.button);
        }
    }
    if (!made.empty()) box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    box.exec();
    for (auto& [widget, id] : made) {
        if (box.clickedButton() == widget) return id;
    }
    return 0;
}

// Counts a box or dialog over the main window; the main window becomes active
// again when the outermost one closes.
class OpenWindow {
public:
    explicit OpenWindow(bool countsAsActivation) : activates_(countsAsActivation) { ++g_openWindows; }
    ~OpenWindow() {
        --g_openWindows;
        // Activation is skipped for a box that does not count, while an exception unwinds through
        // the box, or while another window stays open; a failing step is shown and never thrown
        // from the destructor.
        if (activates_ && g_openWindows == 0 && !std::uncaught_exceptions()) {
            try {
                activateMain();
            } catch (...) {
                showRuntimeError(std::current_exception());
            }
        }
    }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

private:
    bool activates_;
};

}  // namespace

Form::Form(QWidget* parent) : QDialog(parent) {}

// FormActivate runs after the base handler, on every show.
void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void setResponder(Responder* responder) { g_responder = responder; }

void setApplicationTitle(const QString& title) { g_title = title; }
QString applicationTitle() { return g_title; }

int showMessage(MessageKind kind, const QString& text, int buttons, const QString& caption) {
    const QString shownCaption = caption.isEmpty() ? defaultCaption(kind) : caption;
    // Built before the UserEventScope, so it is destroyed after it: activation runs once the
    // code-set depth is restored.
    OpenWindow open(true);
    UserEventScope userEvents;
    if (g_responder) return g_responder->message(kind, shownCaption, text, buttons);
    return realMessage(kind, shownCaption, text, buttons);
}

int execModal(QDialog* dialog) {
    // A dialog standing open without modality is taken down first: shown
    // again by the modal run, it then really blocks the windows behind it.
    if (dialog->isVisible()) dialog->hide();
    OpenWindow open(true);
    UserEventScope userEvents;
    if (g_responder) return g_responder->modal(dialog);
    return dialog->exec();
}

void showRuntimeError(const QString& message) {
    // Counts toward the open windows but never activates on close; an outer counting window that
    // closes later still does.
    OpenWindow open(false);
    if (g_responder) {
        g_responder->message(MessageKind::Error, g_title, message, ButtonOk);
        return;
    }
    realMessage(MessageKind::Error, g_title, message, ButtonOk);
}

// Rethrows to learn the type: an Error shows its message, another std::exception shows its what()
// read in the local 8-bit encoding, and anything else shows a fixed text.
void showRuntimeError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        showRuntimeError(e.message());
    } catch (const std::exception& e) {
        showRuntimeError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showRuntimeError(QStringLiteral("不明なエラーが発生しました。"));
    }
}

void setMainActivation(std::function<void()> step) { g_mainActivation = std::move(step); }

// The Reset destructor clears the flag even when the step throws; the exception then reaches the
// caller.
void activateMain() {
    if (g_activating || !g_mainActivation) return;
    g_activating = true;
    struct Reset {
        ~Reset() { g_activating = false; }
    } reset;
    g_mainActivation();
}

bool activationRunning() { return g_activating; }

}  // namespace platform
