// Single-line fields: whatever way a text with line breaks arrives in a line
// edit or an editable combo box, only what stands before the first break is
// kept, and long texts are not cut.
#include "platform/singleline.h"
#include "platform/system.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <limits>
#include <string>

namespace {

using namespace Qt::StringLiterals;

void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &event);
}

void commitInputMethod(QWidget* widget, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

// Arrived into "XY" between X and Y: the part up to the first break stays,
// what followed the cursor stays, the rest of the arrival goes.
TEST(SingleLineField, KeepsTheArrivalUpToItsFirstLineBreak) {
    struct Way {
        const char* what;
        std::function<void(QLineEdit&, const QString&)> arrive;
    };
    const Way ways[] = {
        {"pasted with Ctrl+V",
         [](QLineEdit& e, const QString& t) {
             platform::setClipboardText(t);
             sendKey(&e, Qt::Key_V, Qt::ControlModifier);
         }},
        {"pasted from the menu",
         [](QLineEdit& e, const QString& t) {
             platform::setClipboardText(t);
             e.paste();
         }},
        {"typed", [](QLineEdit& e, const QString& t) { sendKey(&e, 0, Qt::NoModifier, t); }},
        {"from the input method", [](QLineEdit& e, const QString& t) { commitInputMethod(&e, t); }},
        {"inserted by code", [](QLineEdit& e, const QString& t) { e.insert(t); }},
    };
    const struct {
        QString arrival;
        QString kept;
    } texts[] = {
        {u"山田電気\r\n設計部"_s, u"X山田電気Y"_s},
        {u"a\nb\nc"_s, u"XaY"_s},
        {u"a\rb"_s, u"XaY"_s},
        {u"\r\nb"_s, u"XY"_s},
        {u"ab"_s, u"XabY"_s},
    };
    for (const Way& way : ways) {
        for (const auto& t : texts) {
            SCOPED_TRACE(std::string(way.what) + ": " + t.arrival.toStdString());
            QLineEdit edit;
            QStringList seen;
            QObject::connect(&edit, &QLineEdit::textChanged, [&](const QString& text) { seen << text; });
            edit.setText(u"XY"_s);
            edit.setCursorPosition(1);
            way.arrive(edit, t.arrival);
            EXPECT_EQ(edit.text(), t.kept);
            // The broken text is never shown or signalled.
            for (const QString& s : seen) EXPECT_FALSE(s.contains(u'\r') || s.contains(u'\n')) << s.toStdString();
        }
    }
}

TEST(SingleLineField, TextSetFromCodeKeepsItsFirstLine) {
    QLineEdit edit;
    edit.setText(u"a\nb"_s);
    EXPECT_EQ(edit.text(), u"a"_s);
    edit.setText(u"型式\r\nRX-1"_s);
    EXPECT_EQ(edit.text(), u"型式"_s);
    QLineEdit given(u"i\r\nj"_s);
    EXPECT_EQ(given.text(), u"i"_s);

    QWidget form;
    auto* child = new QLineEdit(&form);
    child->setText(u"k\rl"_s);
    EXPECT_EQ(child->text(), u"k"_s);
}

TEST(SingleLineField, LongTextsAreNotCut) {
    const QString longText(40000, u'x');
    QLineEdit edit;
    edit.setText(longText);
    EXPECT_EQ(edit.text().size(), 40000);
    edit.end(false);
    edit.insert(u"yz"_s);
    EXPECT_EQ(edit.text().size(), 40002);
    // A limit the form sets itself still holds.
    edit.setMaxLength(10);
    EXPECT_EQ(edit.text().size(), 10);
}

TEST(SingleLineField, EditableComboBoxKeepsOneLine) {
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(u"空調機\r\n2台"_s);
    EXPECT_EQ(combo.currentText(), u"空調機"_s);
    combo.addItem(u"g\nh"_s);
    combo.setCurrentIndex(0);
    EXPECT_EQ(combo.currentText(), u"g"_s);
    combo.setEditText(QString());
    platform::setClipboardText(u"三菱\n電機"_s);
    combo.lineEdit()->paste();
    EXPECT_EQ(combo.currentText(), u"三菱"_s);
    EXPECT_EQ(combo.lineEdit()->maxLength(), std::numeric_limits<int>::max());
}

// A validator the form sets itself still has its say, behind the rule.
TEST(SingleLineField, OwnValidatorStillDecides) {
    QLineEdit edit;
    edit.setValidator(new QIntValidator(0, 999, &edit));
    edit.setText(u"12\n3"_s);
    EXPECT_EQ(edit.text(), u"12"_s);
    edit.setCursorPosition(2);
    platform::setClipboardText(u"5\r\n6"_s);
    edit.paste();
    EXPECT_EQ(edit.text(), u"125"_s);
    platform::setClipboardText(u"x\r\n6"_s);
    edit.paste();
    EXPECT_EQ(edit.text(), u"125"_s);  // rejected by the form's own rule
}

TEST(SingleLineField, CutRuleForACursorBehindTheArrival) {
    const struct {
        QString text;
        int cursor;
        QString kept;
        int keptCursor;
    } cases[] = {
        {u"Xab\r\ncdY"_s, 7, u"XabY"_s, 3}, {u"a\nb"_s, 3, u"a"_s, 1},
        {u"\nabc"_s, 1, u"abc"_s, 0},       {u"ab\ncd"_s, 1, u"ab"_s, 2},  // a break that stood behind the cursor
        {u"abc"_s, 2, u"abc"_s, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString text = c.text;
        int cursor = c.cursor;
        EXPECT_EQ(platform::cutAtFirstLineBreak(text, cursor), c.text != c.kept);
        EXPECT_EQ(text, c.kept);
        EXPECT_EQ(cursor, c.keptCursor);
    }
}
