// The program's forms with helpers that type and click on the main window as
// a user does: the events go to the controls themselves, so the window's own
// event handling decides what runs. Sentinel texts tell which calculations ran.
#pragma once

#include "support/program_fixture.h"

#include "platform/events.h"
#include "support/qstring_text.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <ostream>
#include <vector>

namespace input {

inline void key(QWidget* target, int code, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

inline void enter(QWidget* target) { key(target, Qt::Key_Return, QStringLiteral("\r")); }

// Types the text into a field key by key, replacing what it held.
inline void type(QLineEdit* field, const QString& text, QWidget* target = nullptr) {
    field->selectAll();
    for (QChar c : text) key(target ? target : field, c.toUpper().unicode(), QString(c));
}

inline void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

inline QPoint centreOf(const QWidget* w) { return w->rect().center(); }

// A press and a release of one button on the control.
inline void click(QWidget* target, Qt::MouseButton button = Qt::LeftButton) {
    mouse(target, QEvent::MouseButtonPress, button, centreOf(target));
    mouse(target, QEvent::MouseButtonRelease, button, centreOf(target));
}

inline void clickAt(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    mouse(target, QEvent::MouseButtonPress, button, at);
    mouse(target, QEvent::MouseButtonRelease, button, at);
}

// The events of a left double click, in the order the window system sends them.
inline void doubleClick(QWidget* target) {
    click(target);
    mouse(target, QEvent::MouseButtonDblClick, Qt::LeftButton, centreOf(target));
    mouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, centreOf(target));
}

inline void leave(QWidget* target) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace input

class InputTest : public ProgramTest {
protected:
    static inline const QString kUntouched = QStringLiteral("(untouched)");

    // Texts that only one calculation writes, set to a sentinel: pattern A
    // copies its inputs (st_Is), pattern B writes its formula (Label198), the
    // reactance check writes Label240, the 12-pulse steps copy the loads
    // (st_FVA1), the continuous calculation writes the judgement (Label102).
    void markResults() {
        Form1->patternATexts.st_Is = kUntouched;
        Form1->Label198->setText(kUntouched);
        Form1->Label240->setText(kUntouched);
        Form1->twelvePulseTexts.st_FVA1 = kUntouched;
        Form1->Label102->setText(kUntouched);
    }
    bool patternARan() const { return Form1->patternATexts.st_Is != kUntouched; }
    bool patternBRan() const { return Form1->Label198->text() != kUntouched; }
    bool reactanceRan() const { return Form1->Label240->text() != kUntouched; }
    bool loadsRan() const { return Form1->twelvePulseTexts.st_FVA1 != kUntouched; }
    bool sheet1Ran() const { return Form1->Label102->text() != kUntouched; }

    // Sheet 2 showing, in pattern A with the configuration of the radio given,
    // or in pattern B, or in the 12-pulse view with its inputs filled.
    void sheet2() {
        if (Form1->Button5->text() == QStringLiteral("計算書その２")) Form1->Button5Click();
    }
    void configuration(QRadioButton* radio) {
        sheet2();
        platform::setChecked(radio, true);
    }
    void patternB() {
        sheet2();
        Form1->Button18Click();
    }
    void twelvePulse() {
        sheet2();
        Form1->Edit20->setText(QStringLiteral("500"));
        Form1->Edit21->setText(QStringLiteral("4"));
        Form1->Edit22->setText(QStringLiteral("500"));
        Form1->Edit23->setText(QStringLiteral("4"));
        Form1->Edit24->setText(QStringLiteral("100"));
        Form1->Edit25->setText(QStringLiteral("100"));
        // The view as a project opens it: the loads as they stand, no question.
        platform::checkWithoutStep(Form1->RadioButton5);
        Form1->configurationView(true);
    }

    std::vector<QString> dialogsShown() const {
        std::vector<QString> names;
        for (QDialog* d : responder.dialogs) names.push_back(d->objectName());
        return names;
    }
};
