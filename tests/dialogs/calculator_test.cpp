// The numeric calculator: what the display, the entry and the operator sign
// show after each key sequence, the clearing at every showing, a failing
// conversion, and the calling handshake of askDentaku() on "登録",
// "キャンセル" and the close box.
#include "dialogs/Qivdentaku.h"
#include "support/program_fixture.h"

#include "platform/events.h"
#include "support/system_doubles.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <vector>

namespace {

// The key of a caption; "＝m" is "＝" pressed with the mouse.
QPushButton* key(const QString& caption) {
    for (QPushButton* b : dentakukun->findChildren<QPushButton*>()) {
        if (b->text() == caption) return b;
    }
    ADD_FAILURE() << "no key " << caption.toStdString();
    return nullptr;
}

void press(const QString& caption) {
    if (caption == QStringLiteral("＝m")) {
        QPushButton* equals = dentakukun->Button17;
        const QPointF at(equals->width() / 2.0, equals->height() / 2.0);
        QMouseEvent down(QEvent::MouseButtonPress, at, equals->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(equals, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, equals->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(equals, &up);
        return;
    }
    if (QPushButton* b = key(caption)) platform::userClick(b);
}

void pressAll(const std::vector<const char*>& keys) {
    for (const char* k : keys) press(QString::fromUtf8(k));
}

struct Sequence {
    std::vector<const char*> keys;
    const char* display;
    const char* entry;
    const char* sign;
};

}  // namespace

TEST_F(ProgramTest, CalculatorKeySequences) {
    const Sequence cases[] = {
        // Left to right, no precedence; "＝" again repeats the last operation.
        {{"1", "2", "＋", "3", "＝"}, "15", "15", ""},
        {{"1", "2", "＋", "3", "＝", "✕", "2", "＝"}, "30", "30", ""},
        {{"1", "2", "＋", "3", "＝", "✕", "2", "＝", "＝"}, "60", "60", ""},
        {{"2", "＋", "3", "✕", "4", "＝"}, "20", "20", ""},
        {{"9", "－", "1", "2", "＝"}, "-3", "-3", ""},
        {{"1", "÷", "3", "＝"}, ".33", "0.333333333333333", ""},
        {{"0", ".", "1", "＋", "0", ".", "2", "＝"}, ".3", "0.3", ""},
        // A second operator computes what waits and shows the result.
        {{"1", "＋", "2", "＋"}, "3", "3", "＋"},
        {{"7", "＋"}, "7", "7", "＋"},
        // Nothing pending after opening: the result is the cleared one.
        {{"5", "＝"}, "0", "0", ""},
        // Typing: thousands on the display, the entry as typed.
        {{"1", "2", "3", "4", "5", "6", "7"}, "1,234,567", "1234567", ""},
        {{"0", "5"}, "5", "005", ""},
        {{"0", "."}, "", "00.", ""},  // "0" on the entry "0" makes "00"
        {{"0", ".", "5"}, "0.5", "00.5", ""},
        {{"."}, "", "0.", ""},
        {{"7", "＋", ".", "."}, "", "0.", ""},
        {{"0", "＋", ".", "5", "＝"}, ".5", "0.5", ""},  // a first operand of 0 keeps the second
        {{"1", ".", "2", ".", "5"}, "1.25", "1.25", ""},
        // The sign key.
        {{"+/-"}, "", "-", ""},
        {{"+/-", "4"}, "-4", "-4", ""},
        {{"2", "5", "+/-"}, "-25", "-25", ""},
        {{"2", "5", "+/-", "+/-"}, "25", "25", ""},
        {{"5", "✕", "+/-", "3", "＝"}, "-15", "-15", ""},
        // "-0" takes no further digit; the sign key twice leaves an empty entry.
        {{"+/-", "0", "5"}, "0", "-0", ""},
        {{"+/-", "+/-"}, "", "", ""},
        // After "＝" pressed with the mouse a digit starts a new number, and
        // "＝" then applies the waiting operation to the result (3 + 2).
        {{"1", "＋", "2", "＝m", "4"}, "4", "4", ""},
        {{"1", "＋", "2", "＝m", "4", "＝"}, "5", "5", ""},
        // "0", "." and "+/-" after it clear everything first.
        {{"1", "＋", "2", "＝m", "0"}, "0", "00", ""},
        {{"1", "＋", "2", "＝m", "."}, "", "0.", ""},
        {{"1", "＋", "2", "＝m", "+/-"}, "", "-", ""},
        // An operator after it goes on from the result.
        {{"1", "＋", "2", "＝m", "＋", ".", "5", "＝"}, "3.5", "3.5", ""},
        {{"1", "＋", "2", "＝m", "＋", "0", ".", "5", "＝"}, "3.5", "3.5", ""},
        {{"1", "＋", "2", "＝m", "✕", "+/-", "2", "＝"}, "-6", "-6", ""},
        {{"1", "＋", "2", "＝m", "－", "5", "＝"}, "-2", "-2", ""},
        // "＝" reached by the keyboard is no mouse press: a digit goes on typing.
        {{"1", "＋", "2", "＝", "5"}, "35", "35", ""},
        // "C" clears the pending operator as well.
        {{"1", "＋", "2", "C"}, "0", "0", ""},
        {{"1", "＋", "2", "C", "5", "＝"}, "0", "0", ""},
        // Division by zero gives an infinity, 0/0 an undefined value.
        {{"1", "÷", "0", "＝"}, "INF", "INF", ""},
        {{"0", "÷", "0", "＝"}, "NAN", "NAN", ""},
    };
    for (const Sequence& c : cases) {
        dentakukun->FormActivate();
        pressAll(c.keys);
        std::string keys;
        for (const char* k : c.keys) keys += std::string(k) + ' ';
        EXPECT_EQ(dentakukun->Label10->text(), QString::fromUtf8(c.display)) << keys;
        EXPECT_EQ(dentakukun->Label1->text(), QString::fromUtf8(c.entry)) << keys;
        EXPECT_EQ(dentakukun->Label2->text(), QString::fromUtf8(c.sign)) << keys;
    }
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(ProgramTest, CalculatorActivationClearsEverythingIncludingThePendingOperator) {
    pressAll({"8", "✕", "3", "＝", "✕"});
    EXPECT_EQ(dentakukun->Label2->text(), QStringLiteral("✕"));
    dentakukun->FormActivate();
    EXPECT_EQ(dentakukun->Label1->text(), QStringLiteral("0"));
    EXPECT_EQ(dentakukun->Label10->text(), QStringLiteral("0"));
    EXPECT_EQ(dentakukun->Label2->text(), QString());
    // Without the earlier "✕" and 24 this is no 5 × 24 (or 0 × 24).
    pressAll({"5", "＝"});
    EXPECT_EQ(dentakukun->Label1->text(), QStringLiteral("0"));
    pressAll({"5", "＋", "1", "＝"});
    EXPECT_EQ(dentakukun->Label1->text(), QStringLiteral("6"));
}

TEST_F(ProgramTest, CalculatorOperatorOnANonNumberStopsWithTheRuntimeMessage) {
    dentakukun->FormActivate();
    pressAll({"+/-", "＋"});
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("'-' は浮動小数点数ではありません"));
    // The sign was shown before the conversion failed; the entry stays.
    EXPECT_EQ(dentakukun->Label2->text(), QStringLiteral("＋"));
    EXPECT_EQ(dentakukun->Label1->text(), QStringLiteral("-"));
}

TEST_F(ProgramTest, CalculatorIsTopmostFixedAndFocusesEquals) {
    EXPECT_TRUE(dentakukun->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dentakukun->size(), QSize(426, 286));
    EXPECT_EQ(dentakukun->minimumSize(), dentakukun->maximumSize());
    EXPECT_EQ(dentakukun->focusWidget(), dentakukun->Button17);
    EXPECT_EQ(dentakukun->windowTitle(), QStringLiteral("数値入力用の電卓"));
}

// --- the handshake -----------------------------------------------------------

TEST_F(ProgramTest, HandshakeHandsBackTheEntryOnlyAfterRegister) {
    struct Case {
        std::vector<const char*> keys;  // ends with the closing key, or none for the close box
        std::optional<QString> value;
    };
    const Case cases[] = {
        {{"1", "2", "登録"}, QStringLiteral("12")},
        {{"1", "＋", "2", "登録"}, QStringLiteral("2")},  // a waiting operation is not computed
        {{"1", "÷", "4", "＝", "登録"}, QStringLiteral("0.25")},
        {{".", "登録"}, QStringLiteral("0.")},  // handed back as typed
        {{"登録"}, QStringLiteral("0")},
        {{"7", "キャンセル"}, std::nullopt},
        {{"7"}, std::nullopt},  // closed by the close box
    };
    for (const Case& c : cases) {
        bool cleared = false;
        responder.script([&](QDialog*) {
            cleared = dentakukun->Label1->text() == QStringLiteral("0") && dentakukun->Tag == 1;
            pressAll(c.keys);
            return dentakukun->result();
        });
        const std::optional<QString> value = askDentaku();
        EXPECT_TRUE(cleared) << "each showing starts cleared with Tag 1";
        EXPECT_EQ(value, c.value) << c.keys.front();
        EXPECT_EQ(dentakukun->Tag, 0);
    }
    EXPECT_EQ(responder.pendingScripts(), 0u);
}

TEST_F(ProgramTest, HandshakeSetsThePromptAndColoursAndRegisterResetsThem) {
    const QColor windowColour(94, 207, 223);
    const QColor promptColour(128, 0, 255);
    QString promptShown;
    QColor windowShown, promptColourShown;
    responder.script([&](QDialog*) {
        promptShown = dentakukun->Label11->text();
        windowShown = dentakukun->windowColour();
        promptColourShown = dentakukun->promptColour();
        pressAll({"3", "キャンセル"});
        return 0;
    });
    EXPECT_FALSE(askDentaku({.prompt = QStringLiteral("※台数を入力してください"),
                             .promptColour = promptColour,
                             .windowColour = windowColour}));
    EXPECT_EQ(promptShown, QStringLiteral("※台数を入力してください"));
    EXPECT_EQ(windowShown, windowColour);
    EXPECT_EQ(promptColourShown, promptColour);
    // "キャンセル" leaves them as the caller set them.
    EXPECT_EQ(dentakukun->windowColour(), windowColour);

    // Unset parts stay as they were; "登録" then empties the prompt and
    // turns it green on light green.
    responder.script([&](QDialog*) {
        promptShown = dentakukun->Label11->text();
        pressAll({"3", "登録"});
        return 1;
    });
    EXPECT_EQ(askDentaku(), QStringLiteral("3"));
    EXPECT_EQ(promptShown, QStringLiteral("※台数を入力してください"));
    EXPECT_EQ(dentakukun->Label11->text(), QString());
    EXPECT_EQ(dentakukun->windowColour(), QColor(244, 254, 241));
    EXPECT_EQ(dentakukun->promptColour(), QColor(0, 128, 0));
}

TEST_F(ProgramTest, RegisterRefusesAnEntryThatIsNoFiniteNumber) {
    struct Case {
        std::vector<const char*> keys;
    };
    const Case refused[] = {{{"+/-"}}, {{"1", "÷", "0", "＝"}}, {{"0", "÷", "0", "＝"}}};
    for (const Case& c : refused) {
        int finished = 0;
        const auto connection = QObject::connect(dentakukun, &QDialog::finished, [&] { ++finished; });
        responder.script([&](QDialog*) {
            pressAll(c.keys);
            const int beeps = platform::beepCount();
            press(QStringLiteral("登録"));
            EXPECT_EQ(platform::beepCount(), beeps + 1) << c.keys.front();
            EXPECT_EQ(finished, 0) << "the calculator stays open";
            EXPECT_EQ(dentakukun->Tag, 1);
            // A number typed after it is registered as usual.
            pressAll({"C", "4", "登録"});
            return dentakukun->result();
        });
        EXPECT_EQ(askDentaku(), QStringLiteral("4"));
        EXPECT_EQ(finished, 1);
        QObject::disconnect(connection);
    }
}

TEST_F(ProgramTest, RegisterOnAnEmptyEntryDoesNothing) {
    responder.script([&](QDialog*) {
        pressAll({"+/-", "+/-"});  // the sign key twice empties the entry
        const int beeps = platform::beepCount();
        press(QStringLiteral("登録"));
        EXPECT_EQ(platform::beepCount(), beeps) << "no beep: nothing happens";
        EXPECT_EQ(dentakukun->Tag, 1);
        pressAll({"7", "登録"});
        return dentakukun->result();
    });
    EXPECT_EQ(askDentaku(), QStringLiteral("7"));
}

TEST_F(ProgramTest, LoadFieldsMayReadTheEntryWithoutTheHandshake) {
    // Without a Tag set, whatever closed the calculator leaves the entry readable.
    responder.script([&](QDialog*) {
        pressAll({"6", "5", "キャンセル"});
        return 0;
    });
    platform::execModal(dentakukun);
    EXPECT_EQ(dentakukun->Label1->text(), QStringLiteral("65"));
}
