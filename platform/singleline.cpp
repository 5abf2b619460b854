#include "platform/singleline.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QValidator>

#include <limits>

namespace platform {

namespace {

qsizetype firstLineBreak(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') return i;
    }
    return -1;
}

// Every change of a line edit's text, by the user or by code, passes its
// validator before it is shown or signalled: the line break is cut there, so
// the field and its signals only ever see the single line. A validator the
// form sets itself is kept behind this one and still has its say.
class SingleLineValidator : public QValidator {
public:
    SingleLineValidator(const QValidator* inner, QObject* parent) : QValidator(parent), inner_(inner) {}

    const QValidator* inner() const { return inner_; }

    State validate(QString& input, int& pos) const override {
        cutAtFirstLineBreak(input, pos);
        return inner_ ? inner_->validate(input, pos) : Acceptable;
    }
    void fixup(QString& input) const override {
        if (inner_) inner_->fixup(input);
    }

private:
    QPointer<const QValidator> inner_;
};

// A spin box's line edit holds no free text and has a validator of its own.
bool isTextField(const QLineEdit* edit) { return !qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()); }

class SingleLineFields : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A line edit receives ChildAdded from inside its own constructor
        // (for its text control), before any text can reach it; Polish is
        // the fallback for one made before this filter was installed. Any
        // later event also renews the rule when the form has set a validator
        // of its own meanwhile. Hooking itself sends events (a new child):
        // those are let through.
        if (busy_) return false;
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            const QEvent::Type type = event->type();
            if (type == QEvent::ChildAdded || type == QEvent::Polish || hooked_.contains(edit)) {
                busy_ = true;
                hook(edit);
                busy_ = false;
            }
        }
        return false;
    }

private:
    // The fields hooked so far, kept here because every event of every field
    // asks: looking up a property by its name walks the names of all the
    // field's properties first.
    QSet<const QObject*> hooked_;

    void hook(QLineEdit* edit) {
        if (hooked_.contains(edit)) {
            guard(edit);
            return;
        }
        if (!isTextField(edit)) return;
        hooked_.insert(edit);
        QObject::connect(edit, &QObject::destroyed, this, [this](QObject* gone) { hooked_.remove(gone); });
        hookNew(edit);
    }

    static void guard(QLineEdit* edit) {
        if (dynamic_cast<const SingleLineValidator*>(edit->validator())) return;
        edit->setValidator(new SingleLineValidator(edit->validator(), edit));
    }

    static void hookNew(QLineEdit* edit) {
        // Qt cuts a longer text at 32,767 characters without a word; a form
        // that wants a limit sets its own afterwards.
        edit->setMaxLength(std::numeric_limits<int>::max());
        guard(edit);
        // A text set from code right after the form set a validator of its
        // own has passed that validator alone: it is cut here, once.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
            static bool cutting = false;
            if (cutting || firstLineBreak(text) < 0) return;
            cutting = true;
            guard(edit);
            cutWhole(edit);
            cutting = false;
        });
        // A text given to the constructor came before the rule.
        cutWhole(edit);
    }

    // Cuts the field's whole text at its first line break, as a text set
    // from code is cut.
    static void cutWhole(QLineEdit* edit) {
        QString text = edit->text();
        int cursor = static_cast<int>(text.size());
        if (cutAtFirstLineBreak(text, cursor)) edit->setText(text);
    }

    bool busy_ = false;
};

}  // namespace

bool cutAtFirstLineBreak(QString& text, int& cursor) {
    const qsizetype lineBreak = firstLineBreak(text);
    if (lineBreak < 0) return false;
    // What followed the cursor was there before the arrival; it stays, up to
    // its own first line break (a field never holds one, so this is a guard).
    QString after = cursor > lineBreak ? text.mid(cursor) : QString();
    if (const qsizetype more = firstLineBreak(after); more >= 0) after.truncate(more);
    text = text.left(lineBreak) + after;
    cursor = static_cast<int>(lineBreak);
    return true;
}

void installSingleLineFields(QCoreApplication& application) {
    application.installEventFilter(new SingleLineFields(&application));
}

}  // namespace platform
