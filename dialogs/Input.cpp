/*
 * Builds the appliance entry dialog Tinp and runs its entry chain. The constructor lays the
 * widgets out on a blue panel, wires the buttons, and sends Enter and mouse releases in the edits,
 * lists and buttons through eventFilter to the matching step via platform::invokeStep. Numbers
 * come from askDentaku, and the class and rate come from the modal syogen and BIRU dialogs. A step
 * opens the next one when that field is still empty: the capacity leads to the units calculator,
 * then the class picker, then the rate picker. Button1Click checks the required fields, writes row
 * Form1->uy1 of Form1->StringGrid1 and accepts.
 */
#include "dialogs/Input.h"

#include "app/forms.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Qivdentaku.h"
#include "mainwindow/BREVALD.h"
#include "printing/kiki_columns.h"
#include "platform/colours.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/system.h"
#include "platform/widgets.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

using namespace platform::colours;

namespace {

// Colour of Panel1, the body. The next two are the window and prompt colours that Button4Click
// asks of the calculator, so the units calculator looks unlike the capacity one.
const QColor kBackground(24, 83, 154);
const QColor kUnitsCalculator(94, 207, 223);
const QColor kUnitsPrompt(128, 0, 255);

// Items of ComboBox1. The list is editable, so a name not in it can still be typed and is written
// to the grid as it stands.
constexpr const char16_t* kApplianceNames[] = {
    u"空調機",
    u"空調室外機",
    u"冷蔵空調機",
    u"冷凍空調機",
    u"ビルマルチエアコン",
    u"ヒートポンプエアコン",
    u"給水ポンプユニット",
    u"消化ポンプユニット",
    u"エレベーター",
    u"汎用インバーター機器",
    u"ＵＰＳ機器",
};

// Items of ComBoBox2, the manufacturer list. Like the appliance list it accepts free text, and its
// text is written without any check.
constexpr const char16_t* kMakers[] = {
    u"ダイキン工業", u"三菱電機",     u"日立製作所",     u"パナソニック",   u"富士通ゼネラル",
    u"三菱重工",     u"シャープ",     u"東芝",           u"東芝エレベータ", u"フジテック",
    u"ｵ-ﾁｽ・ｴﾚﾍﾞｰﾀ", u"荏原製作所",   u"日機装",         u"鶴見製作所",     u"酉島製作所",
    u"川本ポンプ",   u"イワキポンプ", u"三相電機（株）", u"ｸﾞﾛｰﾊﾞﾙ・ﾊﾟｰﾂ",
};

// The pauses before the dialog opens the next step by itself.
constexpr int kPauseBeforeUnits = 400;
constexpr int kPauseBeforePicker = 300;

// The class whose appliances are fed by one of two power transformers.
const QString kTransformerClass = QStringLiteral("11");

// A white caption in the Mincho face.
QLabel* caption(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    QFont f = platform::widgetFont(platform::kPMincho);
    f.setPixelSize(12);
    l->setFont(f);
    platform::setColour(l, QPalette::WindowText, Qt::white);
    // The label is sized to its text first, so callers give only the top-left corner.
    l->adjustSize();
    l->move(x, y);
    return l;
}

// japaneseInput sets Qt::WA_InputMethodEnabled. Every call in this file passes false, so the input
// method stays off in all of these edits.
QLineEdit* edit(QWidget* parent, const char* name, const QRect& place, bool centred, bool japaneseInput) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(place);
    if (centred) e->setAlignment(Qt::AlignCenter);
    e->setAttribute(Qt::WA_InputMethodEnabled, japaneseInput);
    return e;
}

// The class and rate fields: dark with light text, filled by the pickers.
void pickerField(QLineEdit* e, const QColor& text) {
    platform::setColour(e, QPalette::Base, Qt::black);
    platform::setColour(e, QPalette::Text, text);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    // The pointing-hand cursor marks a field whose mouse release opens a picker in eventFilter
    // rather than taking typed text.
    e->setCursor(Qt::PointingHandCursor);
}

// Takes any range of char16_t strings. It starts with no item chosen and empty edit text, so
// Button1Click's empty check on ComboBox1 catches a list nobody touched.
QComboBox* list(QWidget* parent, const char* name, const QRect& place, const auto& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    // NoInsert keeps typed text from being added to the list as a new item.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(place);
    for (const char16_t* item : items) c->addItem(QString::fromUtf16(item));
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    // With auto-default off, a focused button does not become the dialog's default button. Enter
    // reaches it only through eventFilter, which presses it through platform::userClick.
    b->setAutoDefault(false);
    return b;
}

// The decorative picture: a current wave distorted by its 5th and 7th
// harmonics over its fundamental.
QPixmap harmonicsPicture(const QSize& size) {
    QPixmap picture(size);
    picture.fill(QColor(10, 30, 70));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The axis sits 8 pixels below the centre, and the grid lines start at y=20, which leaves room
    // for the "Harmonics" caption. For the 182×124 picture: mid = 70 and amplitude = 37.2. The
    // distorted wave peaks at most at 1 + 0.25 + 0.14 = 1.39 times the amplitude, about 51.7
    // pixels, so it stays between y≈18 and y≈122.
    const double mid = size.height() / 2.0 + 8;
    const double amplitude = size.height() * 0.3;
    p.setPen(QPen(QColor(60, 90, 140), 1));
    for (int x = 0; x < size.width(); x += 20) p.drawLine(x, 20, x, size.height());
    p.drawLine(0, int(mid), size.width(), int(mid));
    auto wave = [&](auto value) {
        QPainterPath path;
        for (int x = 0; x <= size.width(); ++x) {
            // t runs over two full periods across the width: 0 at x = 0 and 4π at the right edge.
            const double t = 2 * M_PI * 2 * x / size.width();
            const QPointF at(x, mid - amplitude * value(t));
            if (x == 0) {
                path.moveTo(at);
            } else {
                path.lineTo(at);
            }
        }
        return path;
    };
    p.setPen(QPen(QColor(120, 200, 255), 1, Qt::DashLine));
    p.drawPath(wave([](double t) { return std::sin(t); }));
    p.setPen(QPen(QColor(255, 220, 0), 2));
    p.drawPath(wave([](double t) { return std::sin(t) + 0.25 * std::sin(5 * t) + 0.14 * std::sin(7 * t); }));
    return picture;
}

}  // namespace

Tinp::Tinp(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("inp"));
    setWindowTitle(QStringLiteral("情報入力フォーム"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont base = platform::widgetFont(platform::kGothic);
    base.setPixelSize(12);
    setFont(base);
    setAutoFillBackground(true);
    platform::setColour(this, QPalette::Window, kCream);

    Panel* body = colouredPanel(this, "Panel1", QRect(5, 5, 416, 360), kBackground);

    // The row number and the three texts.
    caption(body, QStringLiteral("NO."), 14, 8);
    Label1 = new QLabel(body);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(44, 5, 40, 20);
    QFont numberFont = font();
    numberFont.setPixelSize(15);
    numberFont.setBold(true);
    Label1->setFont(numberFont);
    platform::setColour(Label1, QPalette::WindowText, Qt::yellow);

    caption(body, QStringLiteral("機器名称"), 14, 30);
    ComboBox1 = list(body, "ComboBox1", QRect(90, 26, 316, 22), kApplianceNames);
    caption(body, QStringLiteral("製造業者"), 14, 56);
    ComBoBox2 = list(body, "ComBoBox2", QRect(90, 52, 316, 22), kMakers);
    caption(body, QStringLiteral("型式"), 14, 82);
    Edit3 = edit(body, "Edit3", QRect(90, 78, 316, 22), false, false);

    // The numbers.
    caption(body, QStringLiteral("相数"), 14, 112);
    Edit4 = edit(body, "Edit4", QRect(90, 108, 62, 22), true, false);
    caption(body, QStringLiteral("定格入力容量"), 14, 136);
    caption(body, QStringLiteral("[kVA]"), 14, 150);
    Edit5 = edit(body, "Edit5", QRect(90, 138, 100, 22), true, false);
    caption(body, QStringLiteral("台数"), 14, 172);
    Edit6 = edit(body, "Edit6", QRect(90, 168, 62, 22), true, false);

    // The class, its Ki and the operating rate, filled by the pickers.
    caption(body, QStringLiteral("回路種別No."), 14, 202);
    Edit7 = edit(body, "Edit7", QRect(90, 198, 62, 22), true, false);
    pickerField(Edit7, Qt::yellow);
    Button2 = button(body, "Button2", QStringLiteral("回路種別"), QRect(156, 198, 70, 22));
    caption(body, QStringLiteral("換算係数"), 14, 224);
    caption(body, QStringLiteral("[ Ki ]"), 14, 238);
    Edit8 = edit(body, "Edit8", QRect(90, 228, 62, 22), true, false);
    pickerField(Edit8, Qt::white);
    caption(body, QStringLiteral("稼働率％"), 14, 262);
    Edit9 = edit(body, "Edit9", QRect(90, 258, 62, 22), true, false);
    pickerField(Edit9, Qt::yellow);
    Button3 = button(body, "Button3", QStringLiteral("稼働率"), QRect(156, 258, 70, 22));

    // The power transformer of a class-"11" appliance.
    GroupBox1 = new QGroupBox(QStringLiteral("機動力変圧器の系統"), body);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 286, 218, 42);
    platform::setColour(GroupBox1, QPalette::WindowText, Qt::white);
    RadioButton1 = new QRadioButton(QStringLiteral("No.1 動力ﾄﾗﾝｽ"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(8, 18, 102, 20);
    RadioButton2 = new QRadioButton(QStringLiteral("No.2 動力ﾄﾗﾝｽ"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(112, 18, 102, 20);
    for (QRadioButton* r : {RadioButton1, RadioButton2}) platform::setColour(r, QPalette::WindowText, Qt::white);
    RadioButton1->setChecked(true);

    // The decorative picture and box.
    Panel4 = colouredPanel(body, "Panel4", QRect(232, 108, 182, 124), Qt::black);
    // The picture is built at the label's fixed 182×124 size.
    Image2 = new platform::PictureLabel(Panel4, [] { return harmonicsPicture(QSize(182, 124)); });
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 0, 182, 124);
    QLabel* harmonics = new QLabel(QStringLiteral("Harmonics"), Panel4);
    QFont italic(QStringLiteral("Times New Roman"));
    italic.setPixelSize(18);
    italic.setItalic(true);
    italic.setBold(true);
    harmonics->setFont(italic);
    platform::setColour(harmonics, QPalette::WindowText, Qt::white);
    harmonics->adjustSize();
    harmonics->move(6, 2);

    GroupBox2 = new QGroupBox(body);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(8, 330, 218, 26);
    QLabel* note = new QLabel(QStringLiteral("高調波流出電流計算書（その１）"), GroupBox2);
    platform::setColour(note, QPalette::WindowText, QColor(208, 224, 253));
    note->adjustSize();
    note->move(8, 6);

    // "登録" on its red panel.
    Panel3 = colouredPanel(body, "Panel3", QRect(240, 262, 168, 90), kRed);
    Button1 = button(Panel3, "Button1", QStringLiteral("登録"), QRect(5, 5, 158, 80));
    QFont registerFont = platform::widgetFont(platform::kPMincho);
    registerFont.setPixelSize(28);
    registerFont.setBold(true);
    Button1->setFont(registerFont);

    // The hidden button exists so that Edit5MouseUp can reach the units step through
    // Button4->click().
    Button4 = button(body, "Button4", QStringLiteral("呼出"), QRect(0, 0, 40, 20));
    Button4->hide();

    platform::onPress(Button1, [this] { Button1Click(); });
    platform::onPress(Button2, [this] { Button2Click(); });
    platform::onPress(Button3, [this] { Button3Click(); });
    platform::onPress(Button4, [this] { Button4Click(); });
    // Picking an item in either list moves focus to the manufacturer list. The filter is installed
    // so that Enter in the lists is swallowed rather than passed to the dialog.
    for (QComboBox* c : {ComboBox1, ComBoBox2}) {
        platform::onSignal(c, &QComboBox::activated, [this](int) { ComboBoxClick(); });
        c->installEventFilter(this);
    }
    for (QLineEdit* e : {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9}) e->installEventFilter(this);
    for (QPushButton* b : {Button1, Button2, Button3}) b->installEventFilter(this);

    // FormCreate runs last because it moves ComboBox1, which must exist by then.
    FormCreate();
}

void Tinp::FormCreate() {
    setFixedSize(426, 370);
    // The dialog point (95,31) is mapped into body's coordinates. With body at (5,5) this gives
    // (90,26), the same place list() gave it.
    ComboBox1->move(ComboBox1->parentWidget()->mapFrom(this, QPoint(95, 31)));
}

void Tinp::FormActivate() {
    // The transformer box is shown only when the grid's class cell of row uy1 is "11". The box
    // goes by the stored row, not by Edit7.
    GroupBox1->setVisible(Form1->StringGrid1->cell(kiki::colKairoSyubetu, Form1->uy1) == kTransformerClass);
    // An empty name list gets focus first; otherwise the next step is the class button.
    if (ComboBox1->currentText().isEmpty()) {
        ComboBox1->setFocus();
    } else {
        Button2->setFocus();
    }
}

void Tinp::Button1Click() {
    // While Form1->help is 1, "登録" does nothing.
    if (Form1->help == 1) return;
    auto missing = [](const char16_t* text) {
        platform::showMessage(platform::MessageKind::Information, QString::fromUtf16(text), platform::ButtonYes);
    };
    // The checks run in order, and the first empty field shows its message, takes focus and
    // returns. One press reports at most one of these four.
    if (ComboBox1->currentText().isEmpty()) {
        missing(u"機器名称を入力して下さい。");
        ComboBox1->setFocus();
        return;
    }
    if (Edit4->text().isEmpty()) {
        // An empty phase count is filled with 3, but the press still returns, so a second "登録" is
        // needed to write the row.
        missing(u"相数を確認して下さい。※自動的に３を入力しました。");
        Edit4->setText(QStringLiteral("3"));
        Edit4->setFocus();
        return;
    }
    if (Edit5->text().isEmpty()) {
        missing(u"定格容量を入力して下さい。");
        Edit5->setFocus();
        return;
    }
    if (Edit6->text().isEmpty()) {
        missing(u"台数を入力して下さい。");
        Edit6->setFocus();
        return;
    }
    // A missing class or rate opens its picker; the row is written whatever
    // the picker left there.
    if (Edit7->text().isEmpty()) {
        missing(u"回路種別を選択して下さい。");
        Button2Click();
    }
    if (Edit9->text().isEmpty()) {
        missing(u"稼働率を選択して下さい。");
        Button3Click();
    }

    // The row written is Form1->uy1, the same row FormActivate read the class from.
    platform::StringGrid* grid = Form1->StringGrid1;
    const int row = Form1->uy1;
    grid->setCell(kiki::colKikiMeisyou, row, ComboBox1->currentText());
    grid->setCell(kiki::colSeizouGyousya, row, ComBoBox2->currentText());
    grid->setCell(kiki::colKeisiki, row, Edit3->text());
    grid->setCell(kiki::colSousuu, row, Edit4->text());
    grid->setCell(kiki::colTeikakuYouryou, row, Edit5->text());
    grid->setCell(kiki::colDaisuu, row, Edit6->text());
    grid->setCell(kiki::colKairoSyubetu, row, Edit7->text());
    grid->setCell(kiki::colKi, row, Edit8->text());
    grid->setCell(kiki::colK, row, Edit9->text());
    grid->setCell(kiki::colKadou, row, Edit9->text());
    // The transformer is written for every class, also while its box is hidden.
    if (RadioButton1->isChecked()) {
        grid->setCell(kiki::colDouryokuNo, row, QStringLiteral("0"));
    } else if (RadioButton2->isChecked()) {
        grid->setCell(kiki::colDouryokuNo, row, QStringLiteral("1"));
    }
    // The entry dialog closes as accepted only after every cell is written.
    accept();
}

void Tinp::Button2Click() {
    // The entry dialog stays open behind the picker (hiding it would end its
    // own modal run) and takes its activation step when the picker closes.
    platform::execModal(syogen);
    // The activation step is run again here, and it re-reads the class from the grid.
    FormActivate();
    // The freshly picked class then overrides that. For example, picking "11" shows the box even
    // when the row's stored class is different.
    GroupBox1->setVisible(Edit7->text() == kTransformerClass);
    // When help is set, the chain stops here and the rate picker is not opened.
    if (Form1->help != 0) return;
    if (Edit9->text().isEmpty()) {
        platform::sleepMs(kPauseBeforePicker);
        Button3Click();
    }
}

void Tinp::Button3Click() {
    platform::execModal(BIRU);
    FormActivate();
    // The activation goes by the class the row had when the dialog opened;
    // a class picked since then still decides the transformer box.
    GroupBox1->setVisible(Edit7->text() == kTransformerClass);
}

void Tinp::Edit4MouseUp() {
    // With the default request the calculator keeps whatever prompt and colours it last had. A
    // cancel or the close box returns nothing and leaves Edit4 unchanged, and focus moves on
    // either way.
    if (auto value = askDentaku()) Edit4->setText(*value);
    Edit5->setFocus();
}

void Tinp::Edit5MouseUp() {
    DentakuRequest request;
    request.prompt = QStringLiteral("※定格入力容量を入力してください");
    if (auto value = askDentaku(request)) {
        Edit5->setText(*value);
        // The units calculator follows only while the count is empty or "0". A count such as "2"
        // is kept, and focus just moves to Edit6.
        if (Edit6->text().isEmpty() || Edit6->text() == QLatin1String("0")) {
            platform::sleepMs(kPauseBeforeUnits);
            Button4->click();
        }
    }
    Edit6->setFocus();
}

void Tinp::Button4Click() {
    DentakuRequest request;
    request.prompt = QStringLiteral("※台数を入力してください");
    // The units request sets both colours, so the calculator looks different from the capacity
    // step until a later request changes them.
    request.promptColour = kUnitsPrompt;
    request.windowColour = kUnitsCalculator;
    if (auto value = askDentaku(request)) {
        Edit6->setText(*value);
        // A count entered while the class is empty continues the chain to the class picker, which
        // may in turn open the rate picker.
        if (Edit7->text().isEmpty()) {
            platform::sleepMs(kPauseBeforePicker);
            Button2Click();
        }
    }
    Edit7->setFocus();
}

// A click on the units field runs the same calculator step as the hidden button.
void Tinp::Edit6MouseUp() { Button4Click(); }

void Tinp::Edit3KeyPress() { Edit4->setFocus(); }
void Tinp::Edit4KeyPress() { Edit5->setFocus(); }
void Tinp::Edit5KeyPress() { Edit6->setFocus(); }

void Tinp::Edit6KeyPress() {
    Edit7->setFocus();
    // Button2Click may already have opened the rate picker. If a rate was picked there, Edit9 is
    // filled by now and the rate picker is not opened a second time.
    if (Edit7->text().isEmpty()) Button2Click();
    Edit9->setFocus();
    if (Edit9->text().isEmpty()) Button3Click();
    // Focus jumps to "登録" only when a rate is present, so the next Enter registers the row.
    if (!Edit9->text().isEmpty()) Button1->setFocus();
}

void Tinp::ComboBoxClick() { ComBoBox2->setFocus(); }

bool Tinp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter walks to the next entry and is swallowed; in the lists and
            // the picker fields it does nothing.
            if (watched == Edit3)
                platform::invokeStep([this] { Edit3KeyPress(); });
            else if (watched == Edit4)
                platform::invokeStep([this] { Edit4KeyPress(); });
            else if (watched == Edit5)
                platform::invokeStep([this] { Edit5KeyPress(); });
            else if (watched == Edit6)
                platform::invokeStep([this] { Edit6KeyPress(); });
            // A focused button is pressed with Enter, as with a click.
            else if (auto* b = qobject_cast<QPushButton*>(watched))
                platform::userClick(b);
            // Enter is swallowed for every watched object: the edits and buttons handle it above,
            // and in the lists and in Edit7 to Edit9 it has no effect.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // A mouse release is handled but not swallowed: it still reaches the base filter below.
        if (watched == Edit4)
            platform::invokeStep([this] { Edit4MouseUp(); });
        else if (watched == Edit5)
            platform::invokeStep([this] { Edit5MouseUp(); });
        else if (watched == Edit6)
            platform::invokeStep([this] { Edit6MouseUp(); });
        else if (watched == Edit7 || watched == Edit8)
            platform::invokeStep([this] { Button2Click(); });
        else if (watched == Edit9)
            platform::invokeStep([this] { Button3Click(); });
    }
    return platform::Form::eventFilter(watched, event);
}
