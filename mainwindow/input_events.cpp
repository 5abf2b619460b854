// What typing and the mouse do on the main window: the Enter key walks the
// header and the sheet-2 inputs (recomputing sheet 2), a double click empties
// a sheet-2 input, a mouse release on some fields opens the dialog that fills
// them, the condition boxes run the continuous calculation, the receiving
// voltage sets its limit, and clicks on sheet 2 end the usage overlay.
#include "mainwindow/BREVALD.h"

#include "app/forms.h"
#include "dialogs/B_hosei.h"
#include "dialogs/KARENDER.h"
#include "dialogs/Qivdentaku.h"
#include "dialogs/Unit5.h"
#include "dialogs/Unit6.h"
#include "mainwindow/limit_tables.h"
#include "platform/events.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <functional>
#include <map>

namespace {

// The limit cell of sheet 1 (gendoti) in the totals grid.
constexpr int kGendotiCol = 1;
constexpr int kGendotiRow = 2;

// What a receiving voltage sets besides its limit; nullptr leaves the value
// as it is.
struct VoltageRow {
    const char16_t* juden;
    const char16_t* vs;
    const char16_t* vc1;
    const char16_t* stVc1;
};

constexpr VoltageRow kVoltages[] = {
    {u"3.3kV", u"3.3", u"3.51", nullptr},
    {u"6.6kV", u"6.6", u"7.02", u"7.02"},
    {u"22kV", u"22", nullptr, nullptr},
    {u"66kV", u"66", nullptr, nullptr},
};

// Pattern A shows its detail panel; pattern B hides it.
bool patternA(const TForm1& f) { return f.pattern() == sheets::Pattern::A; }

// Pattern A from its collected inputs.
void recomputePatternA(TForm1& f) {
    f.Button21Click();
    f.Button22Click();
}

// The values of the pattern shown: pattern B in one step, pattern A as above.
void recomputePattern(TForm1& f) {
    if (patternA(f))
        recomputePatternA(f);
    else
        f.Button13Click();
}

// A transformer of the 12-pulse case changed: its reactance difference, the
// 12-pulse currents, the detail and the capacity check.
void recomputeTransformers(TForm1& f) {
    f.Button37Click();
    f.Button41Click();
    f.Button42Click();
    f.Button38Click();
    f.Button43Click();
}

// A load of the 12-pulse case changed: the currents, both pictures and the
// capacity check.
void recomputeLoads(TForm1& f) {
    f.Button41Click();
    f.Button42Click();
    f.Button38Click();
    f.Button34Click();
    f.Button43Click();
}

// Moves the focus on to a field the user can see. A field on a hidden panel
// takes no focus (typing would go into an input nobody sees); the focus then
// stays where it is.
void moveFocus(TForm1& f, QWidget* field) {
    if (field->isVisibleTo(&f)) field->setFocus();
}

// The events of the main window's controls, turned into the window's steps.
// A release runs its step after the control has taken the release itself,
// so a check box is already in its new state; a left click (press and
// release on the same control) runs before the release step.
class InputEvents : public QObject {
public:
    struct Handlers {
        std::function<void()> enter;    // the Enter key, which goes no further
        std::function<void()> click;    // a left click
        std::function<void()> release;  // a release of any mouse button
        std::function<void()> leave;    // the pointer leaving the control
        std::function<void()> exit;     // the focus moving to another control
        std::function<void()> doubleClick;
        bool clickOnItselfOnly = false;  // a click on one of its children does not count
    };

    explicit InputEvents(QObject* parent) : QObject(parent) {}

    Handlers& on(QWidget* control) {
        control->installEventFilter(this);
        return handlers_[control];
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == passing_) return false;
        const auto found = handlers_.find(watched);
        if (found == handlers_.end()) return false;
        const Handlers& h = found->second;
        auto* widget = static_cast<QWidget*>(watched);

        switch (event->type()) {
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (h.enter && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                    platform::invokeStep(h.enter);
                    return true;
                }
                return false;
            }
            case QEvent::MouseButtonDblClick:
                if (h.doubleClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                    platform::invokeStep(h.doubleClick);
                return false;
            case QEvent::MouseButtonPress: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton)
                    pressed_ = h.click && onItself(h, widget, mouse) ? watched : nullptr;
                return false;
            }
            case QEvent::MouseButtonRelease: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                bool clicked = false;
                if (mouse->button() == Qt::LeftButton) {
                    clicked = pressed_ == watched && widget->rect().contains(mouse->position().toPoint()) &&
                              onItself(h, widget, mouse);
                    pressed_ = nullptr;
                }
                if (!clicked && !h.release) return false;
                passing_ = watched;
                QCoreApplication::sendEvent(watched, event);
                passing_ = nullptr;
                platform::invokeStep([&] {
                    if (clicked) h.click();
                    if (h.release) h.release();
                });
                return true;
            }
            case QEvent::Leave:
                if (h.leave) platform::invokeStep(h.leave);
                return false;
            case QEvent::FocusOut: {
                // Another window coming to the front (a dialog, a pop-up)
                // leaves the field the current one.
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (h.exit && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                    platform::invokeStep(h.exit);
                return false;
            }
            default:
                return false;
        }
    }

private:
    static bool onItself(const Handlers& h, QWidget* widget, QMouseEvent* mouse) {
        return !h.clickOnItselfOnly || !widget->childAt(mouse->position().toPoint());
    }

    std::map<QObject*, Handlers> handlers_;
    QObject* pressed_ = nullptr;  // the control of the last left press, when it counts for a click
    QObject* passing_ = nullptr;  // the control taking a release before its step runs
};

}  // namespace

void TForm1::buildInputEvents() {
    auto* input = new InputEvents(this);

    for (QWidget* field :
         std::initializer_list<QWidget*>{Edit1, ComboBox2, ComboBox1, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        input->on(field).enter = [this, field] { headerKeyPress(field); };

    const std::pair<QLineEdit*, void (TForm1::*)()> sheet2Keys[] = {
        {Edit10, &TForm1::Edit10KeyPress}, {Edit11, &TForm1::Edit11KeyPress}, {Edit12, &TForm1::Edit12KeyPress},
        {Edit13, &TForm1::Edit13KeyPress}, {Edit14, &TForm1::Edit14KeyPress}, {Edit15, &TForm1::Edit15KeyPress},
        {Edit16, &TForm1::Edit16KeyPress}, {Edit17, &TForm1::Edit17KeyPress}, {Edit18, &TForm1::Edit18KeyPress},
        {Edit19, &TForm1::Edit19KeyPress}, {Edit20, &TForm1::Edit20KeyPress}, {Edit21, &TForm1::Edit21KeyPress},
        {Edit22, &TForm1::Edit22KeyPress}, {Edit23, &TForm1::Edit23KeyPress}, {Edit24, &TForm1::Edit24KeyPress},
        {Edit25, &TForm1::Edit25KeyPress},
    };
    for (const auto& [field, handler] : sheet2Keys) {
        InputEvents::Handlers& h = input->on(field);
        h.enter = [this, handler = handler] { (this->*handler)(); };
        h.doubleClick = [this, field = field] { sheet2DblClick(field); };
        // Edit10 to Edit23 end the usage overlay when clicked.
        if (field != Edit24 && field != Edit25) h.click = [this] { overlayClick(); };
    }
    input->on(Edit17).exit = [this] { Edit17Exit(); };

    // The fields filled through a dialog open it on the release of any mouse
    // button, so the right button opens it too rather than a menu.
    const std::pair<QLineEdit*, void (TForm1::*)()> releases[] = {
        {Edit3, &TForm1::Edit3MouseUp},   {Edit4, &TForm1::Edit4MouseUp},   {Edit5, &TForm1::Edit5MouseUp},
        {Edit7, &TForm1::Edit7MouseUp},   {Edit13, &TForm1::Edit13MouseUp}, {Edit16, &TForm1::Edit16MouseUp},
        {Edit24, &TForm1::Edit24MouseUp}, {Edit25, &TForm1::Edit25MouseUp},
    };
    for (const auto& [field, handler] : releases) {
        field->setContextMenuPolicy(Qt::NoContextMenu);
        input->on(field).release = [this, handler = handler] { (this->*handler)(); };
    }

    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox5}) input->on(box).release = [this] { CheckBox1MouseUp(); };
    input->on(CheckBox4).leave = [this] { CheckBox4MouseLeave(); };

    // Only the user's changes of the voltage count, not a text set from code.
    platform::onSignal(ComboBox1, &QComboBox::textActivated, [this](const QString&) { ComboBox1Change(); });
    platform::onSignal(ComboBox1->lineEdit(), &QLineEdit::textEdited, [this](const QString&) { ComboBox1Change(); });

    for (QGroupBox* half : {GroupBox1, GroupBox3}) {
        InputEvents::Handlers& h = input->on(half);
        h.click = [this] { overlayClick(); };
        h.clickOnItselfOnly = true;
    }
    for (platform::Picture* picture : {Image2, Image6, Image7, Image14, Image16})
        platform::onSignal(picture, &platform::Picture::clicked, [this] { overlayClick(); });
}

void TForm1::headerKeyPress(QWidget* field) {
    // The walk through the header; Enter in the contract power goes nowhere,
    // so the chain from β on starts again at Edit4.
    const std::pair<QWidget*, QWidget*> chain[] = {
        {Edit1, ComboBox2}, {ComboBox2, ComboBox1}, {ComboBox1, Edit3}, {Edit4, Edit5}, {Edit5, Edit6},
        {Edit6, Edit7},     {Edit7, Edit8},         {Edit8, Edit9},     {Edit9, Edit1},
    };
    for (const auto& [from, to] : chain) {
        if (from == field) {
            to->setFocus();
            return;
        }
    }
}

void TForm1::Edit10KeyPress() {
    moveFocus(*this, platform::isShown(Panel59) ? static_cast<QWidget*>(Edit11) : Edit12);
    recomputePattern(*this);
    if (configuration() == sheets::Configuration::LvL1C1) moveFocus(*this, Edit14);
}

void TForm1::Edit11KeyPress() {
    moveFocus(*this, Edit14);
    recomputePattern(*this);
}

void TForm1::Edit12KeyPress() {
    moveFocus(*this, Edit13);
    recomputePattern(*this);
}

void TForm1::Edit13KeyPress() {
    moveFocus(*this, patternA(*this) ? Edit15 : Edit11);
    recomputePattern(*this);
}

void TForm1::Edit14KeyPress() {
    if (patternA(*this) && configuration() == sheets::Configuration::LvL1C1) moveFocus(*this, Edit19);
    recomputePattern(*this);
}

void TForm1::Edit15KeyPress() {
    if (!patternA(*this))
        moveFocus(*this, Edit11);
    else if (platform::isShown(Panel93))
        moveFocus(*this, Edit18);
    else if (platform::isShown(Panel86))
        moveFocus(*this, Edit16);
    else
        moveFocus(*this, Edit10);
    // The No.2 capacitor takes the voltage of No.1, even over its own.
    Edit17->setText(Edit15->text());
    recomputePattern(*this);
}

void TForm1::Edit16KeyPress() {
    moveFocus(*this, Edit17);
    recomputePatternA(*this);
}

void TForm1::Edit17KeyPress() {
    moveFocus(*this, Edit10);
    recomputePatternA(*this);
}

void TForm1::Edit18KeyPress() {
    moveFocus(*this, Edit16);
    recomputePatternA(*this);
}

void TForm1::Edit19KeyPress() {
    moveFocus(*this, Edit12);
    recomputePatternA(*this);
}

void TForm1::Edit20KeyPress() {
    recomputeTransformers(*this);
    moveFocus(*this, Edit21);
}

void TForm1::Edit21KeyPress() {
    recomputeTransformers(*this);
    moveFocus(*this, Edit22);
}

void TForm1::Edit22KeyPress() {
    recomputeTransformers(*this);
    moveFocus(*this, Edit23);
}

void TForm1::Edit23KeyPress() {
    recomputeTransformers(*this);
    moveFocus(*this, Edit24);
}

void TForm1::Edit24KeyPress() {
    recomputeLoads(*this);
    moveFocus(*this, Edit25);
}

void TForm1::Edit25KeyPress() {
    recomputeLoads(*this);
    moveFocus(*this, Edit20);
}

void TForm1::sheet2DblClick(QLineEdit* field) { field->clear(); }

void TForm1::Edit17Exit() {
    if (Edit17->text().isEmpty()) Edit17->setText(Edit15->text());
}

void TForm1::askContractPower() {
    platform::execModal(Form5);
    // The dialog's contract power is taken however it was closed, even empty.
    Edit3->setText(Form5->Edit1->text());
    HOSEI->Edit3->setText(Edit3->text());
    HOSEI->Button1Click();
    Button4Click();
    Button12Click();
    Edit5->setFocus();
}

void TForm1::Edit3MouseUp() { askContractPower(); }

void TForm1::Edit4MouseUp() {
    // β again for the contract power as it stands.
    HOSEI->Edit3->setText(Edit3->text());
    HOSEI->Button1Click();
    Button4Click();
    Button12Click();
}

void TForm1::Edit5MouseUp() {
    if (const std::optional<QString> date = askDate(Edit5->text())) Edit5->setText(*date);
}

void TForm1::Edit7MouseUp() {
    if (const std::optional<QString> date = askDate(Edit7->text())) Edit7->setText(*date);
}

namespace {

// A capacitor picked in the selection dialog fills the capacity and voltage
// fields and recomputes the pattern shown; closed without a pick, nothing
// changes.
void pickCapacitor(TForm1& f, QLineEdit* capacity, QLineEdit* voltage) {
    platform::execModal(Form6);
    const QString kvar = Form6->Edit1->text();
    if (kvar.isEmpty()) return;
    capacity->setText(kvar);
    voltage->setText(Form6->Edit2->text());
    recomputePattern(f);
}

// A load registered in the calculator; a cancelled calculator changes nothing.
void askLoad(TForm1& f, QLineEdit* load) {
    const std::optional<QString> value = askDentaku();
    if (!value) return;
    load->setText(*value);
    recomputeLoads(f);
    f.Button5->setFocus();
}

}  // namespace

void TForm1::Edit13MouseUp() { pickCapacitor(*this, Edit13, Edit15); }
void TForm1::Edit16MouseUp() { pickCapacitor(*this, Edit16, Edit17); }
void TForm1::Edit24MouseUp() { askLoad(*this, Edit24); }
void TForm1::Edit25MouseUp() { askLoad(*this, Edit25); }

void TForm1::ComboBox1Change() {
    // Only the four voltages, spelt exactly, set anything; the results follow
    // at the next calculation.
    const QString text = ComboBox1->currentText();
    for (const VoltageRow& v : kVoltages) {
        if (text != QString::fromUtf16(v.juden)) continue;
        // The limit is the one the row calculation writes for this voltage.
        if (const char* gendoti = gendotiFor(text))
            StringGrid2->setCell(kGendotiCol, kGendotiRow, QString::fromLatin1(gendoti));
        patternATexts.st_vs = QString::fromUtf16(v.vs);
        if (v.vc1) Edit15->setText(QString::fromUtf16(v.vc1));
        if (v.stVc1) patternATexts.st_Vc1 = QString::fromUtf16(v.stVc1);
        return;
    }
}

void TForm1::CheckBox1MouseUp() { Button12Click(); }
void TForm1::CheckBox4MouseLeave() { Button12Click(); }

void TForm1::overlayClick() {
    if (help == 1) {
        help = 0;
        Button46Click();
    }
}
