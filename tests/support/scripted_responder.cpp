/*
 * Every box and dialog is recorded before it is answered, so a test can inspect what was shown
 * even after its queued answers and scripts have run out.
 */
#include "support/scripted_responder.h"

namespace platform {

int ScriptedResponder::message(MessageKind kind, const QString& caption, const QString& text, int buttons) {
    messages.push_back({kind, caption, text, buttons});
    if (!answers_.empty()) {
        int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // With no answer queued, Yes|No yields Yes, and buttons with none of the three yield 0.
    for (int b : {ButtonOk, ButtonYes, ButtonNo}) {
        if (buttons & b) return b;
    }
    return 0;
}

int ScriptedResponder::modal(QDialog* dialog) {
    dialogs.push_back(dialog);
    // The real modal run shows the dialog, which runs its activation step.
    if (auto* form = dynamic_cast<Form*>(dialog)) form->FormActivate();
    // The dialog is activated even when no script is left to drive it.
    if (scripts_.empty()) return 0;
    DialogScript script = std::move(scripts_.front());
    scripts_.pop_front();
    return script(dialog);
}

}  // namespace platform
