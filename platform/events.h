// How handlers hang on controls. A check box or radio button set from code runs
// its click step when its state really changes (radios only when they become
// checked); a failure inside that step reaches the code that set the state. A
// step started by the user whose failure nobody handles ends in the run-time's
// error box, and no exception ever crosses Qt's event loop.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QObject>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <utility>

namespace platform {

// Runs a handler for an event. Inside setChecked() (code changing a state) a
// failure is kept and rethrown to that code; otherwise it is shown.
void invokeStep(const std::function<void()>& step);

// The click step of a check box: runs on every real change of its state.
void onClick(QCheckBox* box, std::function<void()> step);
// The click step of a radio button: runs when it becomes checked.
void onClick(QRadioButton* radio, std::function<void()> step);
// The click step of a push button (or any other button): runs on a user click.
void onPress(QAbstractButton* button, std::function<void()> step);

// Sets a check state from code; the click step (if the state changes) runs
// before this returns, and its failure propagates to the caller.
void setChecked(QAbstractButton* button, bool checked);

// Checks a radio button (the others of its group are cleared) without running
// its click step: its signals are blocked while the state changes.
void checkWithoutStep(QRadioButton* radio);

// Emulates the user clicking a button (nothing happens when it is disabled or
// hidden, as for a real click).
void userClick(QAbstractButton* button);

// Hangs a handler on any signal, guarded like invokeStep.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection onSignal(Sender* sender, Signal signal, Handler handler) {
    return QObject::connect(sender, signal, sender, [handler = std::move(handler)](auto&&... args) {
        invokeStep([&] { handler(std::forward<decltype(args)>(args)...); });
    });
}

// A control is shown in the form's own sense when its own flag says so,
// whatever its parents show: only an explicit hide() makes it hidden (a child
// of a form that was never on screen still counts as shown).
inline bool isShown(const QWidget* widget) {
    return !widget->isHidden() || !widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Suspends the "set from code" scope while a modal dialog runs its own events.
class UserEventScope {
public:
    UserEventScope();
    ~UserEventScope();
    UserEventScope(const UserEventScope&) = delete;
    UserEventScope& operator=(const UserEventScope&) = delete;

private:
    int savedDepth_;
};

}  // namespace platform
