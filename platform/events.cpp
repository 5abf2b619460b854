#include "platform/events.h"

#include "platform/messages.h"

#include <QSignalBlocker>

#include <exception>

namespace platform {

namespace {
int g_codeDepth = 0;                // nesting of setChecked() calls
std::exception_ptr g_pendingError;  // first failure of a step run from code
}  // namespace

void invokeStep(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        if (g_codeDepth > 0) {
            if (!g_pendingError) g_pendingError = std::current_exception();
        } else {
            showRuntimeError(std::current_exception());
        }
    }
}

void onClick(QCheckBox* box, std::function<void()> step) {
    QObject::connect(box, &QCheckBox::toggled, box, [step = std::move(step)](bool) { invokeStep(step); });
}

void onClick(QRadioButton* radio, std::function<void()> step) {
    QObject::connect(radio, &QRadioButton::toggled, radio, [step = std::move(step)](bool on) {
        if (on) invokeStep(step);
    });
}

void onPress(QAbstractButton* button, std::function<void()> step) {
    QObject::connect(button, &QAbstractButton::clicked, button, [step = std::move(step)](bool) { invokeStep(step); });
}

void setChecked(QAbstractButton* button, bool checked) {
    ++g_codeDepth;
    try {
        button->setChecked(checked);
    } catch (...) {
        --g_codeDepth;
        throw;
    }
    --g_codeDepth;
    // An inner call hands the failure on to the step that made it, so that
    // step ends there too; the outermost call gives it to its caller.
    if (g_pendingError) std::rethrow_exception(std::exchange(g_pendingError, nullptr));
}

void checkWithoutStep(QRadioButton* radio) {
    const QSignalBlocker blocker(radio);
    radio->setChecked(true);
}

void userClick(QAbstractButton* button) {
    if (!button->isEnabled() || !isShown(button)) return;
    UserEventScope userEvent;
    button->click();
}

UserEventScope::UserEventScope() : savedDepth_(g_codeDepth) { g_codeDepth = 0; }
UserEventScope::~UserEventScope() { g_codeDepth = savedDepth_; }

}  // namespace platform
