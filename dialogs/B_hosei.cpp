/*
 * Builds the correction-factor dialog by hand: a panel of three premises choices, a table whose
 * buttons each hand a fixed β to the main window, and a calculation line that turns the contract
 * power typed in Edit3 into β in Edit1 by the joined straight lines of kBetaSegments. The
 * confirming buttons and the third premises choice write β into Form1->Edit4 and set
 * Form1->CheckBox3, then close; the first two premises choices check CheckBox3 at once. Every
 * position is an absolute pixel value, so the panels, table cells and buttons depend on one
 * another's sizes.
 */
#include "dialogs/B_hosei.h"

#include "app/forms.h"
#include "mainwindow/BREVALD.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/widgets.h"

#include <QEvent>
#include <QGroupBox>

using namespace platform::colours;

namespace {

// One straight piece of β between two points of the table: for a contract
// power up to `upTo` kW, β = start − slope × (P − origin).
struct BetaSegment {
    // Highest contract power this segment covers; segments are tried in order, so each one covers
    // the powers above the previous upTo up to and including this one.
    int upTo;
    // β at P = origin, equal to the β the previous segment reaches at its upTo, so the pieces
    // join: 1.0 − 0.0005 × 200 = 0.9 at 500 kW, where the second segment starts.
    double start;
    double slope;
    int origin;
};

// Compared with the integer power, so 300 itself falls into the first segment and gives 1.0 − 0 =
// 1.0.
constexpr int kBetaOneBelow = 300;   // below this contract power β is 1
// A power above this empties both edits in Button1Click instead of giving a β.
constexpr int kBetaTableEnd = 2000;  // above this β is agreed with the power company
// The segments join the table's points 300→1, 500→0.9, 1,000→0.85 and 2,000→0.8; for example 750
// kW gives 0.9 − 0.0001 × 250 = 0.875 before formatting.
constexpr BetaSegment kBetaSegments[] = {
    {500, 1.0, 0.0005, 300},
    {1000, 0.9, 0.0001, 500},
    {2000, 0.85, 0.00005, 1000},
};

// The columns of the table: contract power and the β of its button.
struct TableColumn {
    const char16_t* power;
    const char16_t* beta;
};
// Column i is drawn over table button i, and Button3..Button6 confirm kTableColumns[0..3].beta, so
// the caption shown and the value written are the same string.
constexpr TableColumn kTableColumns[] = {
    {u"300", u"1"},
    {u"500", u"0.9"},
    {u"1,000", u"0.85"},
    {u"2,000", u"0.8"},
};

const QColor kTopPanel(213, 243, 251);
const QColor kTableFrame(95, 169, 243);
const QColor kTableCell(208, 224, 253);

// Sizes the label to its text before placing it; callers that change the font afterwards call
// adjustSize again so that the width follows the new font. A null name leaves the object name
// unset.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, const QColor& colour = Qt::black) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QLatin1String(name));
    platform::setColour(l, QPalette::WindowText, colour);
    l->adjustSize();
    l->move(x, y);
    return l;
}

// A filled table cell with centred text on kTableCell, placed by exact geometry so that it can sit
// one pixel inside the frame colour.
QLabel* tableCell(QWidget* parent, const QString& text, const QRect& place) {
    QLabel* l = label(parent, nullptr, text, 0, 0, kNavy);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    platform::setColour(l, QPalette::Window, kTableCell);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

}  // namespace

THOSEI::THOSEI(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("HOSEI"));
    setWindowTitle(QStringLiteral("補正率フォーム"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont base = platform::widgetFont(platform::kGothic);
    base.setPixelSize(12);
    setFont(base);

    // The premises, on the light blue panel.
    QWidget* top = colouredPanel(this, nullptr, QRect(0, 0, 400, 66), kTopPanel);
    QFont choiceFont = platform::widgetFont(platform::kGothic);
    choiceFont.setPixelSize(11);
    struct Choice {
        QRadioButton** radio;
        const char* radioName;
        QLabel** text;
        const char* labelName;
        const char16_t* caption;
        QColor colour;
    };
    // Each entry holds the address of the member to fill, so the loop below both creates the
    // widgets and assigns RadioButton1..3 and Label5..7 in order.
    const Choice choices[] = {
        {&RadioButton1, "RadioButton1", &Label5, "Label5",
         u"高圧受電のビルであって契約電力相当値が2,000kW以下の設備である。", Qt::black},
        {&RadioButton2, "RadioButton2", &Label6, "Label6",
         u"上記以外のビル設備である。　※電力会社との協議によりβを決定する。", kNavy},
        {&RadioButton3, "RadioButton3", &Label7, "Label7", u"ビル以外の場合の設備である。※補正率は1で計算する。", kRed},
    };
    int y = 3;
    for (const Choice& c : choices) {
        *c.radio = new QRadioButton(top);
        (*c.radio)->setObjectName(QLatin1String(c.radioName));
        (*c.radio)->setGeometry(6, y, 18, 18);
        *c.text = label(top, c.labelName, QString::fromUtf16(c.caption), 24, y + 2, c.colour);
        (*c.text)->setFont(choiceFont);
        (*c.text)->adjustSize();
        // Rows land at y = 3, 24 and 45, which fit inside the 66-pixel-high top panel.
        y += 21;
    }
    // The click handlers are connected only at the end of the constructor, so this default choice
    // does not touch CheckBox3.
    RadioButton1->setChecked(true);

    // The table and the calculation, on the cream panel.
    QWidget* body = colouredPanel(this, nullptr, QRect(0, 66, 400, 164), kCream);
    Label1 = label(body, "Label1", QStringLiteral("[ 表202-3-3 ]"), 8, 4, kNavy);
    Label2 = label(body, "Label2", QStringLiteral("[契約電力による補正率 β]"), 104, 4, kNavy);

    // The table: cells on the frame colour, one pixel apart, so that the
    // frame shows as the table's rules.
    GroupBox1 = new QGroupBox(body);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFlat(true);
    // The cells plus a one-pixel rule on every side: 1 + 84 + 4 × (49 + 1) + 1 = 286 wide and 1 +
    // 20 + 1 + 26 + 1 = 49 high.
    GroupBox1->setGeometry(8, 22, 286, 49);
    GroupBox1->setAutoFillBackground(true);
    platform::setColour(GroupBox1, QPalette::Window, kTableFrame);
    constexpr int captionWidth = 84;
    constexpr int columnWidth = 49;
    constexpr int headHeight = 20;
    constexpr int buttonHeight = 26;
    tableCell(GroupBox1, QStringLiteral("契約電力(kW)"), QRect(1, 1, captionWidth, headHeight));
    tableCell(GroupBox1, QStringLiteral("補正率 β"), QRect(1, 2 + headHeight, captionWidth, buttonHeight));
    QPushButton** tableButtons[] = {&Button3, &Button4, &Button5, &Button6};
    static constexpr const char* tableButtonNames[] = {"Button3", "Button4", "Button5", "Button6"};
    for (int i = 0; i < 4; ++i) {
        // Column i starts after the caption column and one rule: i = 0 gives x = 86 and i = 3
        // gives x = 236, ending at 284 with the frame's last pixel at 285.
        const int x = 2 + captionWidth + i * (columnWidth + 1);
        tableCell(GroupBox1, QString::fromUtf16(kTableColumns[i].power), QRect(x, 1, columnWidth, headHeight));
        // An empty cell under each button, so the cell colour shows around the button, which is
        // inset 2 px on every side of it.
        tableCell(GroupBox1, QString(), QRect(x, 2 + headHeight, columnWidth, buttonHeight));
        *tableButtons[i] = button(GroupBox1, tableButtonNames[i], QString::fromUtf16(kTableColumns[i].beta),
                                  QRect(x + 2, 4 + headHeight, columnWidth - 4, buttonHeight - 4));
    }
    Label3 = label(body, "Label3", QStringLiteral("＊契約電力の中間値は直線補完とする"), 8, 76, kNavy);

    // The calculation line under a teal rule.
    colouredPanel(body, nullptr, QRect(4, 96, 292, 2), kTeal);
    Label4 = label(body, "Label4", QStringLiteral("簡易計算"), 8, 112, kTeal);
    Label76 = label(body, "Label76", QStringLiteral("契約電力相当値"), 62, 112);
    Edit3 = new QLineEdit(body);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setGeometry(148, 108, 58, 22);
    Edit3->setAlignment(Qt::AlignCenter);
    Label77 = label(body, "Label77", QStringLiteral("kW"), 209, 112);
    Button1 = button(body, "Button1", QStringLiteral("計算"), QRect(232, 107, 58, 24));

    // β and its confirmation, on the right.
    Label78 = label(body, "Label78", QStringLiteral("補正率β"), 306, 4, kNavy);
    // Holds the β that Button2 confirms; Button1Click overwrites it with a calculated value.
    Edit1 = new QLineEdit(QStringLiteral("0.98"), body);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(304, 22, 88, 30);
    Edit1->setAlignment(Qt::AlignCenter);
    QFont betaFont = platform::widgetFont(platform::kGothic);
    betaFont.setPixelSize(15);
    Edit1->setFont(betaFont);
    platform::setColour(Edit1, QPalette::Text, kRed);
    Button2 = button(body, "Button2", QStringLiteral("確認"), QRect(304, 60, 88, 96));
    QFont boldFont = font();
    boldFont.setBold(true);
    Button2->setFont(boldFont);

    // The two panels, 400 × 66 and 400 × 164, fill exactly this fixed size.
    setFixedSize(400, 230);

    // Connected only after every widget exists, since the lambdas call handlers that use the
    // members assigned above.
    platform::onPress(Button1, [this] { Button1Click(); });
    platform::onPress(Button2, [this] { Button2Click(); });
    platform::onPress(Button3, [this] { Button3Click(); });
    platform::onPress(Button4, [this] { Button4Click(); });
    platform::onPress(Button5, [this] { Button5Click(); });
    platform::onPress(Button6, [this] { Button6Click(); });
    platform::onClick(RadioButton1, [this] { RadioButton1Click(); });
    platform::onClick(RadioButton2, [this] { RadioButton2Click(); });
    platform::onClick(RadioButton3, [this] { RadioButton3Click(); });
    // Lets eventFilter empty the contract power when the edit is clicked.
    Edit3->installEventFilter(this);
}

void THOSEI::FormActivate() { Button2->setFocus(); }

void THOSEI::Button1Click() {
    try {
        // A contract power with decimals, letters or nothing at all leaves
        // β and the contract power as they were, without a message.
        const int power = platform::toInt(Edit3->text());
        // The integer picks the range and the segment; the floating value, parsed from the same
        // text, goes into the formula.
        const double powerValue = platform::toFloat(Edit3->text());
        // Below 300 kW β is 1 and the contract power is kept.
        if (power < kBetaOneBelow) {
            Edit1->setText(QStringLiteral("1"));
            return;
        }
        // Above 2,000 kW the table gives no β, so β and the contract power are both emptied.
        if (power > kBetaTableEnd) {
            Edit1->clear();
            Edit3->clear();
            return;
        }
        // The first segment whose upTo is not below the power: 500 takes the first and gives 0.9,
        // 501 takes the second and gives 0.9 − 0.0001 × 1 = 0.8999. Powers reaching this loop are
        // at most 2,000, so one segment always matches.
        for (const BetaSegment& s : kBetaSegments) {
            if (power <= s.upTo) {
                double beta = s.start - s.slope * (powerValue - s.origin);
                // Shown as formatted by TForm1::sisyagonyu with the pattern ##0.00.
                Edit1->setText(TForm1::sisyagonyu(beta, QStringLiteral("##0.00")));
                return;
            }
        }
    } catch (const platform::Error&) {
    }
}

void THOSEI::confirm(const QString& beta) {
    // The main window's Edit4 receives β whatever premises are chosen.
    Form1->Edit4->setText(beta);
    // Clearing condition II runs the main window's own step, which sets β
    // to 1 when the condition was set before.
    platform::setChecked(Form1->CheckBox3, RadioButton1->isChecked() || RadioButton2->isChecked());
    accept();
}

void THOSEI::Button2Click() { confirm(Edit1->text()); }
// The table buttons confirm their caption string directly, leaving Edit1 and the calculation out.
void THOSEI::Button3Click() { confirm(QString::fromUtf16(kTableColumns[0].beta)); }
void THOSEI::Button4Click() { confirm(QString::fromUtf16(kTableColumns[1].beta)); }
void THOSEI::Button5Click() { confirm(QString::fromUtf16(kTableColumns[2].beta)); }
void THOSEI::Button6Click() { confirm(QString::fromUtf16(kTableColumns[3].beta)); }

// Choosing a building sets condition II in the main window at once, before any β is confirmed.
void THOSEI::RadioButton1Click() { platform::setChecked(Form1->CheckBox3, true); }
void THOSEI::RadioButton2Click() { platform::setChecked(Form1->CheckBox3, true); }

void THOSEI::RadioButton3Click() {
    // Not a building: β is written first, so it stays "1.0" only when
    // condition II was already cleared.
    Form1->Edit4->setText(QStringLiteral("1.0"));
    platform::setChecked(Form1->CheckBox3, false);
    accept();
}

bool THOSEI::eventFilter(QObject* watched, QEvent* event) {
    // A mouse release or double click on the contract power empties it, so a new value can be
    // typed without selecting the old one. The event still goes on to the base filter.
    if (watched == Edit3 &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
        Edit3->clear();
    }
    return platform::Form::eventFilter(watched, event);
}
