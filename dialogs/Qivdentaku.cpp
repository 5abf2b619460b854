/*
 * Implements Tdentakukun, a modal calculator for number entry, and askDentaku, which runs it. Keys
 * build the entry text through setEntry and entry(). Label10 shows that text formatted, and Label2
 * shows the sign of the waiting operator. The state is shared across the key handlers: a is the
 * first operand, b the second, sy the waiting operator and cotae the result. kakunin is 1 while
 * the first operand is typed and 2 once a second has started, tenosi marks a keyed ".", and ikool
 * marks a mouse press on "＝". askDentaku sets Tag to 1, and in this file only Button18Click clears
 * it before the run ends, so Tag 0 means a value was registered.
 */
#include "dialogs/Qivdentaku.h"

#include "app/forms.h"
#include "mainwindow/BREVALD.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/system.h"
#include "platform/widgets.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

using namespace platform::colours;

namespace {

// The client size is fixed by the constructor. Label1 is placed at x = 426 + 10 = 436, outside the
// window.
constexpr int kClientWidth = 426;
constexpr int kClientHeight = 286;
// The starting pixel size of the prompt, from which setPrompt shrinks it.
constexpr int kPromptPixels = 24;

const QColor kFormColour(227, 255, 221);
const QColor kRegisteredColour(244, 254, 241);  // the colour "登録" leaves behind
const QColor kDisplayBlue(24, 83, 154);

// Masks of the display: while typing, and for a decimal point or a result.
const QString kTypingMask = QStringLiteral("#,##0.##");
const QString kPointMask = QStringLiteral("#,###.##");

QFont boldPixels(const QString& family, int pixels) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// The operator keys: the operator computed and the sign shown for it.
struct OperatorKey {
    const char* name;
    const char* op;
    const char16_t* sign;
};
// OperatorClick finds a key by its object name, so each name here must match a name given in
// keys[] in the constructor.
constexpr OperatorKey kOperatorKeys[] = {
    {"Button12", "/", u"÷"},
    {"Button13", "*", u"✕"},
    {"Button14", "-", u"－"},
    {"Button15", "+", u"＋"},
};

// The entry as a number, 0 when it is none (for the display only).
double valueOrZero(const QString& text) {
    // An entry that platform::toFloat rejects is displayed as 0, but the entry text itself is
    // kept.
    try {
        return platform::toFloat(text);
    } catch (const platform::ConversionError&) {
        return 0;
    }
}

}  // namespace

Tdentakukun::Tdentakukun(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("dentakukun"));
    setWindowTitle(QStringLiteral("数値入力用の電卓"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    platform::setColour(this, QPalette::Window, kFormColour);
    setFont(QFont(QStringLiteral("Tahoma")));

    // The display: the result or the number being typed, right-aligned, with
    // the waiting operator's sign at its left.
    auto* frame = colouredPanel(this, "Panel3", QRect(3, 2, 335, 46), QColor(255, 255, 0));
    Panel1 = colouredPanel(frame, "Panel1", QRect(2, 2, 331, 42), kDisplayBlue);
    Label10 = new QLabel(Panel1);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setGeometry(40, 0, 284, 42);
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label10->setFont(boldPixels(QStringLiteral("Tahoma"), 31));
    platform::setColour(Label10, QPalette::WindowText, QColor(255, 255, 200));
    Label2 = new QLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(6, 0, 40, 42);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setFont(boldPixels(QStringLiteral("Tahoma"), 31));
    platform::setColour(Label2, QPalette::WindowText, QColor(192, 192, 192));

    // The entry lies beyond the window's right edge: callers read it.
    Label1 = new QLabel(QStringLiteral("0"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(kClientWidth + 10, 0, 200, 20);

    struct KeyPlace {
        QPushButton** slot;
        const char* name;
        const char16_t* caption;
        int left;
        int top;
    };
    const KeyPlace keys[] = {
        {&Button7, "Button7", u"7", 3, 50},      {&Button8, "Button8", u"8", 93, 50},
        {&Button9, "Button9", u"9", 183, 50},    {&Button12, "Button12", u"÷", 273, 50},
        {&Button4, "Button4", u"4", 3, 98},      {&Button5, "Button5", u"5", 93, 98},
        {&Button6, "Button6", u"6", 183, 98},    {&Button13, "Button13", u"✕", 273, 98},
        {&Button1, "Button1", u"1", 3, 146},     {&Button2, "Button2", u"2", 93, 146},
        {&Button3, "Button3", u"3", 183, 146},   {&Button14, "Button14", u"－", 273, 146},
        {&Button22, "Button22", u"+/-", 3, 194}, {&Button10, "Button10", u"0", 93, 194},
        {&Button11, "Button11", u".", 183, 194}, {&Button15, "Button15", u"＋", 273, 194},
    };
    const QFont keyFont = boldPixels(QStringLiteral("Tahoma"), 20);
    for (const KeyPlace& k : keys) {
        auto* button = new QPushButton(QString::fromUtf16(k.caption), this);
        button->setObjectName(QLatin1String(k.name));
        // The operator column starting at x = 273 is 65 wide, so it ends at 338, where the command
        // panels begin. The other keys are 90 wide: 3 + 90 = 93 is the next key's left edge.
        button->setGeometry(k.left, k.top, k.left == 273 ? 65 : 90, 49);
        button->setFont(keyFont);
        *k.slot = button;
    }

    // The command keys at the right, each on its coloured panel.
    struct CommandPlace {
        QPushButton** slot;
        const char* name;
        const char16_t* caption;
        const char* panelName;
        QColor panel;
        int top;
        int height;
    };
    const CommandPlace commands[] = {
        {&Button21, "Button21", u"キャンセル", "Panel4", QColor(0, 128, 64), 2, 46},
        {&Button18, "Button18", u"登録", "Panel5", kRed, 50, 70},
        {&Button19, "Button19", u"C", "Panel6", QColor(128, 0, 0), 122, 40},
        {&Button17, "Button17", u"＝", "Panel7", kBlue, 164, 79},
    };
    for (const CommandPlace& c : commands) {
        // The panels sit at x = 338 and are 85 wide, so they reach 423 within the 426-wide client
        // area.
        Panel* p = colouredPanel(this, c.panelName, QRect(338, c.top, 85, c.height), c.panel);
        auto* button = new QPushButton(QString::fromUtf16(c.caption), p);
        button->setObjectName(QLatin1String(c.name));
        button->setGeometry(3, 3, 79, c.height - 6);
        // "登録" (70 tall) and "＝" (79 tall) get 22-pixel text; the shorter "キャンセル" and "C" get 14.
        button->setFont(boldPixels(QStringLiteral("Tahoma"), c.height >= 70 ? 22 : 14));
        *c.slot = button;
    }

    // The caller's prompt, one line under the keys.
    Panel* promptPanel = colouredPanel(this, "Panel2", QRect(3, 246, 420, 37), kCream);
    // This text stays until a request passes its own prompt.
    Label11 = new QLabel(QStringLiteral("※台数を入力してください"), promptPanel);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setGeometry(0, 0, 420, 37);
    Label11->setAlignment(Qt::AlignCenter);
    Label11->setFont(boldPixels(QStringLiteral("Tahoma"), kPromptPixels));
    setPromptColour(kGreen);

    // Button1Click reads the digit from the last character of the object name, so Button1 to
    // Button9 give 1 to 9. "0" has its own handler.
    for (QPushButton* digit : {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9}) {
        platform::onPress(digit, [this, digit] { Button1Click(digit); });
    }
    for (QPushButton* op : {Button12, Button13, Button14, Button15}) {
        platform::onPress(op, [this, op] { OperatorClick(op); });
    }
    platform::onPress(Button10, [this] { Button10Click(); });
    platform::onPress(Button11, [this] { Button11Click(); });
    platform::onPress(Button17, [this] { Button17Click(); });
    platform::onPress(Button18, [this] { Button18Click(); });
    platform::onPress(Button19, [this] { Button19Click(); });
    platform::onPress(Button21, [this] { Button21Click(); });
    platform::onPress(Button22, [this] { Button22Click(); });
    // Only "＝" is filtered, for the mouse press that sets ikool.
    Button17->installEventFilter(this);

    FormCreate();
}

void Tdentakukun::FormCreate() {
    // The calculator stays above the dialog that opened it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    a = 0;
    b = 0;
    kakunin = 1;
    ikool = 0;
    setEntry(QStringLiteral("0"));
    Button17->setFocus();
}

void Tdentakukun::FormActivate() {
    // Each showing starts from a cleared state, with no operand and no operator left over from a
    // previous run.
    Button19Click();
    // Keep the calculator on the screen: one that would reach below the
    // bottom edge moves up by its own height.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const int screenHeight = s->geometry().height();
        const int height = frameGeometry().height();
        // For example, on a screen 1080 high, a calculator 320 high at y = 900 is past 1080 − 320
        // = 760, so it moves to y = 1080 − 640 = 440.
        if (y() > screenHeight - height) move(x(), screenHeight - 2 * height);
    }
}

bool Tdentakukun::eventFilter(QObject* watched, QEvent* event) {
    // The mouse going down on "＝" (not a key) marks the result as finished,
    // so the next key starts a new number.
    if (watched == Button17 && event->type() == QEvent::MouseButtonPress) ikool = 1;
    return platform::Form::eventFilter(watched, event);
}

void Tdentakukun::setPrompt(const QString& text) {
    QFont font = Label11->font();
    const int room = Label11->contentsRect().width();
    int pixels = kPromptPixels;
    // The font shrinks one pixel at a time from 24 until the text fits the label's content width.
    // It stops at 1 pixel even if the text still does not fit.
    for (; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
    }
    font.setPixelSize(pixels);
    Label11->setFont(font);
    Label11->setText(text);
}

void Tdentakukun::setPromptColour(const QColor& colour) { platform::setColour(Label11, QPalette::WindowText, colour); }
QColor Tdentakukun::promptColour() const { return Label11->palette().color(QPalette::WindowText); }
void Tdentakukun::setWindowColour(const QColor& colour) { platform::setColour(this, QPalette::Window, colour); }
QColor Tdentakukun::windowColour() const { return palette().color(QPalette::Window); }

void Tdentakukun::showEntry(const QString& mask) {
    Label10->setText(platform::formatFloat(mask, valueOrZero(entry())));
}

void Tdentakukun::Button1Click(QPushButton* key) {
    const QString digit = key->objectName().right(1);
    // A lone "0" is replaced, so keying 5 gives "5", not "05".
    if (entry() == QLatin1String("0")) setEntry(QString());
    if (entry() == QLatin1String("-0")) return;
    if (entry() == QLatin1String("-")) Label2->clear();
    // The first digit after an operator starts the second operand. For example, 12 ＋ 3 leaves the
    // entry "3" with kakunin 2.
    if (signShown()) {
        setEntry(QString());
        kakunin = 2;
    }
    // After a mouse press on "＝", a digit starts a new number instead of extending the result.
    if (ikool == 1) {
        setEntry(QString());
        ikool = 0;
    }
    setEntry(entry() + digit);
    // Clearing the sign here makes signShown() false for the following digits, so they append to
    // the entry.
    Label2->clear();
    showEntry(kTypingMask);
}

void Tdentakukun::Button10Click() {
    // After a mouse press on "＝", a 0 key clears everything first.
    if (ikool == 1) Button19Click();
    if (entry() == QLatin1String("-0")) return;
    if (signShown()) {
        setEntry(QString());
        kakunin = 2;
    }
    setEntry(entry() + QLatin1Char('0'));
    Label2->clear();
    showEntry(kTypingMask);
}

void Tdentakukun::Button11Click() {
    if (ikool == 1) Button19Click();
    // A second "." is ignored until "＝", "C", or an operator that takes the first operand resets
    // tenosi.
    if (tenosi == 1) return;
    if (entry() == QLatin1String("0")) {
        // A "." that starts the second operand after a first operand of 0
        // still makes it the second operand, or "＝" would drop it.
        if (signShown()) kakunin = 2;
        setEntry(QStringLiteral("0."));
        Label2->clear();
    } else if (signShown()) {
        setEntry(QStringLiteral("0."));
        Label2->clear();
        kakunin = 2;
    } else {
        setEntry(entry() + QLatin1Char('.'));
    }
    tenosi = 1;
    showEntry(kPointMask);
}

void Tdentakukun::OperatorClick(QPushButton* key) {
    const OperatorKey* chosen = nullptr;
    for (const OperatorKey& k : kOperatorKeys) {
        if (key->objectName() == QLatin1String(k.name)) chosen = &k;
    }
    // A key not found in kOperatorKeys is ignored.
    if (!chosen) return;
    // An operator after "＝" goes on from the shown result: the next key
    // starts the second operand instead of clearing everything.
    ikool = 0;
    Label2->setText(QString::fromUtf16(chosen->sign));
    // While the first operand is typed, the operator only stores it. Pressing ＋ and then － with no
    // digit in between just replaces sy.
    if (kakunin == 1) {
        sy = QLatin1String(chosen->op);
        a = platform::toFloat(entry());
        tenosi = 0;
    } else if (kakunin == 2) {
        // Left to right as keyed: the waiting operation is computed first.
        b = platform::toFloat(entry());
        // For example, 2 ＋ 3 ✕ sets b to 3; "＝" gives 5, which becomes a, and then sy becomes "*".
        // kakunin is 1 again, so the next digit starts the new second operand.
        Button17Click();
        sy = QLatin1String(chosen->op);
    }
}

void Tdentakukun::Button17Click() {
    // b is re-read only while a second operand is typed. Pressing "＝" again after a result repeats
    // the last step with the old b: 2 ＋ 3 ＝ 5, then ＝ gives 8.
    if (kakunin == 2) b = platform::toFloat(entry());
    if (sy == QLatin1String("/")) {
        // A b of 0 gives an infinite or NaN cotae. It is displayed, but Button18Click's finiteness
        // check refuses to register it.
        cotae = a / b;
    } else if (sy == QLatin1String("*")) {
        cotae = a * b;
    } else if (sy == QLatin1String("-")) {
        cotae = a - b;
    } else if (sy == QLatin1String("+")) {
        cotae = a + b;
    }
    a = cotae;
    setEntry(platform::floatToStr(cotae));
    const QString shown = platform::formatFloat(kPointMask, cotae);
    // If the formatted result comes back empty, "0" is shown instead.
    Label10->setText(shown.isEmpty() ? QStringLiteral("0") : shown);
    kakunin = 1;
    tenosi = 0;
}

void Tdentakukun::Button18Click() {
    if (entry().isEmpty()) return;
    // Only a finite number is handed back: not the lone "-" of "+/-" and not
    // the text of an infinite or undefined result.
    bool finite = false;
    try {
        finite = std::isfinite(platform::toFloat(entry()));
    } catch (const platform::ConversionError&) {
    }
    if (!finite) {
        platform::beep();
        return;
    }
    // The registered colour stays on the window, and the prompt text is cleared. askDentaku
    // re-applies only what a request gives, so a later request without a prompt or a window colour
    // keeps these.
    setWindowColour(kRegisteredColour);
    setPromptColour(kGreen);
    Label11->clear();
    // Tag 0 is what askDentaku takes as a registered value.
    Tag = 0;
    done(QDialog::Accepted);
}

void Tdentakukun::Button19Click() {
    setEntry(QStringLiteral("0"));
    tenosi = 0;
    a = 0;
    b = 0;
    cotae = 0;
    kakunin = 1;
    ikool = 0;
    // The pending operator goes too, so a fresh showing never computes with
    // an operator left from an earlier calculation.
    sy.clear();
    Label2->clear();
    Label10->setText(QStringLiteral("0"));
}

// A cancel leaves Tag at 1, so askDentaku returns nothing.
void Tdentakukun::Button21Click() { reject(); }

void Tdentakukun::Button22Click() {
    if (ikool == 1) Button19Click();
    // On "0", or while an operator sign is shown, "+/-" starts a negative number as a lone "-"
    // with a blank display. With a sign shown, that "-" starts the second operand.
    if (entry() == QLatin1String("0") || signShown()) {
        setEntry(QStringLiteral("-"));
        Label10->clear();
        if (signShown()) kakunin = 2;
        return;
    }
    QString text = entry();
    // Otherwise the leading "-" is toggled: "12" becomes "-12", and "-12" becomes "12".
    if (text.startsWith(QLatin1Char('-'))) {
        text.remove(0, 1);
    } else {
        text.prepend(QLatin1Char('-'));
    }
    setEntry(text);
    showEntry(kPointMask);
}

std::optional<QString> askDentaku(const DentakuRequest& request) {
    Tdentakukun* calculator = dentakukun;
    // Without a calculator nothing is shown and the field keeps its text.
    if (!calculator) return std::nullopt;
    // Tag 1 marks the run as not registered until Button18Click clears it.
    calculator->Tag = 1;
    if (request.prompt) calculator->setPrompt(*request.prompt);
    if (request.promptColour) calculator->setPromptColour(*request.promptColour);
    if (request.windowColour) calculator->setWindowColour(*request.windowColour);
    // The guard sets Tag back to 0 on every return that follows. The returned text is taken before
    // its destructor runs.
    struct ResetTag {
        Tdentakukun* c;
        ~ResetTag() { c->Tag = 0; }
    } reset{calculator};
    // The exec result is not used: cancel, the close box and "登録" are told apart by Tag alone.
    platform::execModal(calculator);
    if (calculator->Tag != 0) return std::nullopt;
    return calculator->Label1->text();
}
