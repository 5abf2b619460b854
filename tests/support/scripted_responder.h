// A responder for tests: answers message boxes from a queue, runs modal
// dialogs by scripts, and records every box shown. An unscripted message is
// answered with its first button (OK, Yes, No in that order); an unscripted
// dialog closes as by its close box (result 0).
#pragma once

#include "platform/messages.h"

#include <QDialog>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace platform {

struct RecordedMessage {
    MessageKind kind;
    QString caption;
    QString text;
    int buttons;
};

class ScriptedResponder : public Responder {
public:
    using DialogScript = std::function<int(QDialog*)>;

    void answer(int button) { answers_.push_back(button); }
    void script(DialogScript script) { scripts_.push_back(std::move(script)); }

    int message(MessageKind kind, const QString& caption, const QString& text, int buttons) override;
    int modal(QDialog* dialog) override;

    std::vector<RecordedMessage> messages;
    std::vector<QDialog*> dialogs;
    std::size_t pendingScripts() const { return scripts_.size(); }
    std::size_t pendingAnswers() const { return answers_.size(); }

private:
    std::deque<int> answers_;
    std::deque<DialogScript> scripts_;
};

}  // namespace platform
