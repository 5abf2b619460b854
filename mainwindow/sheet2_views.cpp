// Sheet 2's views: the toggle between the two sheets, the pattern shown (A or
// B) and the circuit configuration, with the panels, captions and
// recalculations that each choice brings.
#include "mainwindow/BREVALD.h"

#include "platform/colours.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/widgets.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>

#include <utility>

using namespace platform::colours;

namespace {

// The sheet toggle names the sheet it switches to.
const QString kToSheet2 = QStringLiteral("計算書その２");
const QString kToSheet1 = QStringLiteral("計算書その１");

const QString kTwelvePulseQuestion = QStringLiteral(
    "［計算書その１]に戻って各機器に対する回路種別をNo.11に  変更し、機器毎に電源供給している動力変圧器のNo."
    "を設定する必要があります。※このまま操作を進めますか？");

// The column of the equipment grid that the entry of row 0 starts on after
// the 12-pulse question.
constexpr int kEntryColumn = 10;

enum class HalfColour { cream, paleBlue, unchanged };

// How sheet 2 looks in one circuit configuration: what it shows, how the
// inputs are labelled, where the reactor input stands (0: where it is), and
// the colour of the two halves. A caption of nullptr stays as it is.
struct ConfigurationLook {
    bool label280;
    bool panel59;
    bool panel65;
    bool branch1;  // Panel61 and Panel63, reactor and capacitor No.1
    bool panel93;
    bool panel86;
    bool twelvePulse;  // Panel100, Panel101, Panel112 and StringGrid5
    const char16_t* label144;
    const char16_t* label146;
    const char16_t* label156;
    int panel61Top;
    HalfColour colour;
};

// Indexed as the configurations HvL1C1 to TwelvePulse (RadioButton1 to RadioButton5).
// clang-format off
constexpr ConfigurationLook kLooks[5] = {
    // HvL1C1
    {true, false, false, true, false, false, false,
     u"リアクトル", u"コンデンサ", u"※計算方法【Ω法】", 195, HalfColour::cream},
    // HvL2C2
    {true, false, false, true, true, true, false,
     u"No.1 リアクトル", u"No.1 コンデンサ", u"※計算方法【Ω法】", 195, HalfColour::cream},
    // HvL1C2
    {true, false, false, true, false, true, false,
     u"リアクトル", u"No.1 コンデンサ", u"※計算方法【Ω法】", 195, HalfColour::cream},
    // LvL1C1
    {true, false, true, true, false, false, false,
     u"リアクトル", u"コンデンサ", u"※計算方法【％法】", 280, HalfColour::unchanged},
    // TwelvePulse
    {false, false, true, false, false, false, true,
     nullptr, nullptr, u"", 0, HalfColour::paleBlue},
};
// clang-format on

constexpr int kHvL2C2 = 1;
constexpr int kHvL1C2 = 2;
constexpr int kTwelvePulse = 4;

// The input panels below the reactor input follow it at fixed steps.
constexpr int kBelowReactor = 48;
constexpr int kBelowCapacitor = 85;

void moveTop(QWidget* w, int top) { w->move(w->x(), top); }

void showPanels(TForm1& f, const ConfigurationLook& look) {
    f.Label280->setVisible(look.label280);
    f.Panel59->setVisible(look.panel59);
    f.Panel65->setVisible(look.panel65);
    f.Panel61->setVisible(look.branch1);
    f.Panel63->setVisible(look.branch1);
    f.Panel93->setVisible(look.panel93);
    f.Panel86->setVisible(look.panel86);
    for (QWidget* w :
         {static_cast<QWidget*>(f.Panel100), static_cast<QWidget*>(f.Panel101), static_cast<QWidget*>(f.Panel112)})
        w->setVisible(look.twelvePulse);
    if (!look.twelvePulse) f.StringGrid5->hide();
}

void colourHalves(TForm1& f, HalfColour colour) {
    if (colour == HalfColour::unchanged) return;
    const QColor& c = colour == HalfColour::cream ? kCream : kPaleBlue;
    platform::setColour(f.GroupBox1, QPalette::Window, c);
    platform::setColour(f.GroupBox3, QPalette::Window, c);
}

// Runs a step on a left double click of a control that has no double-click
// event of its own.
class DoubleClickStep : public QObject {
public:
    DoubleClickStep(QWidget* target, std::function<void()> step) : QObject(target), step_(std::move(step)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            platform::invokeStep(step_);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> step_;
};

QPushButton* patternButton(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    b->hide();
    return b;
}

}  // namespace

void TForm1::buildViews() {
    // The pattern buttons stand under the left half, beside the form note
    // that shows and hides them.
    Button20 = patternButton(Panel45, "Button20", QStringLiteral("計算書パターンA (日本電気協会仕様)"),
                             QRect(8, 696, 290, 28));
    Button18 = patternButton(Panel45, "Button18", QStringLiteral("計算書パターンB (四国電力)"), QRect(8, 730, 290, 28));
    platform::onPress(Button20, [this] { Button20Click(); });
    platform::onPress(Button18, [this] { Button18Click(); });
    new DoubleClickStep(Label126, [this] { Label126DblClick(); });

    Button27 = stepButton("Button27", QStringLiteral("↑表示切替"), [this] { Button27Click(); });
    Button28 = stepButton("Button28", QStringLiteral("画像をコピー"), [this] { Button28Click(); });
    Button39 = stepButton("Button39", QStringLiteral("画像をコピー"), [this] { Button28Click(); });
    Button45 = stepButton("Button45", QStringLiteral("HELPの書込み"), [this] { Button45Click(); });

    // The method line above the detailed page, and the heading above it.
    Label156 = new QLabel(QStringLiteral("※計算方法【Ω法】"), Panel82);
    Label156->setObjectName(QStringLiteral("Label156"));
    QFont method = platform::widgetFont(platform::kPMincho);
    method.setPointSize(11);
    Label156->setFont(method);
    platform::setFontColour(Label156, kLeafGreen);
    Label156->setGeometry(8, 6, 400, 20);

    Label280 = new QLabel(QStringLiteral("【第5次高調波を例とした説明】"), GroupBox3);
    Label280->setObjectName(QStringLiteral("Label280"));
    QFont heading = platform::widgetFont(platform::kPMincho);
    heading.setPointSize(10);
    Label280->setFont(heading);
    platform::setFontColour(Label280, kBlack);
    Label280->setGeometry(10, 34, 400, 20);

    platform::onClick(RadioButton1, [this] { RadioButton1Click(); });
    platform::onClick(RadioButton2, [this] { RadioButton2Click(); });
    platform::onClick(RadioButton3, [this] { RadioButton3Click(); });
    platform::onClick(RadioButton4, [this] { RadioButton4Click(); });
    platform::onClick(RadioButton5, [this] { RadioButton4Click(); });
    platform::onClick(RadioButton6, [this] { RadioButton6Click(); });
    platform::onClick(RadioButton7, [this] { RadioButton7Click(); });
    platform::onClick(RadioButton8, [this] { RadioButton8Click(); });
    platform::onClick(RadioButton9, [this] { RadioButton9Click(); });
}

void TForm1::Button5Click() {
    const QString caption = Button5->text();
    if (caption == kToSheet2) {
        Button5->setText(kToSheet1);
        Panel45->show();
        if (help == 1) {
            Button46Click();
            Button45Click();
        }
        if (KEISAN_AB == 1) {
            Button13Click();
        } else if (KEISAN_AB == 0) {
            Button20Click();
            Button27Click();
        }
    } else if (caption == kToSheet1) {
        Button5->setText(kToSheet2);
        Panel45->hide();
        if (help == 1) {
            Button46Click();
            Button45Click();
        }
    }
}

void TForm1::Button20Click() {
    KEISAN_AB = 0;
    // From the first choice of pattern A on, the capacitor input shows its
    // voltage row too.
    Panel64->resize(Panel64->width(), 58);
    Panel63->resize(Panel63->width(), 80);
    Panel82->show();
    Panel65->hide();
    Panel59->hide();
    Label217->hide();
    Panel91->show();
    Label215->setText(QStringLiteral("s"));
    Label210->setText(QStringLiteral("％L"));
    Label208->setText(QStringLiteral("Ｑc,Ｖc"));
    Button21Click();
    Button22Click();
    Button23Click();
    Button25Click();

    // The detailed page is drawn once more from the texts as they stand.
    // After a failed calculation those texts belong to an earlier run, so the
    // page of the missing inputs is drawn again instead.
    if (patternAComplete) {
        Button29Click();
        return;
    }
    showMissingInputPage();
}

void TForm1::Button18Click() {
    KEISAN_AB = 1;
    Panel82->hide();
    Panel65->hide();
    Label217->show();
    // Pattern B is worked for the one capacitor on the high-voltage side.
    platform::setChecked(RadioButton1, true);
    Panel91->hide();
    Button23Click();
    Button25Click();
    Label215->setText(QStringLiteral("a"));
    Label210->setText(QStringLiteral("ＸLH"));
    Label208->setText(QStringLiteral("ＰCH"));
    Button13Click();
    Panel59->show();
}

void TForm1::Button27Click() { configurationView(false); }

void TForm1::configurationView(bool quiet) {
    const sheets::Configuration chosen = configuration();
    if (chosen == sheets::Configuration::None) return;
    const int i = static_cast<int>(chosen) - 1;  // kLooks starts with HvL1C1
    const ConfigurationLook& look = kLooks[i];
    showPanels(*this, look);

    if (i != kTwelvePulse) {
        Label144->setText(QString::fromUtf16(look.label144));
        Label146->setText(QString::fromUtf16(look.label146));
        Label156->setText(QString::fromUtf16(look.label156));
        moveTop(Panel61, look.panel61Top);
        moveTop(Panel63, Panel61->y() + kBelowReactor);
        if (i == kHvL1C2) {
            // No second reactor: the second capacitor follows the first.
            moveTop(Panel86, Panel63->y() + kBelowCapacitor);
        } else {
            moveTop(Panel93, Panel63->y() + kBelowCapacitor);
            moveTop(Panel86, Panel93->y() + kBelowReactor);
        }
        colourHalves(*this, look.colour);
        // The second capacitor starts as a copy of the first.
        if (i == kHvL2C2 && Edit16->text().isEmpty()) Edit16->setText(Edit13->text());
        Button23Click();
        Button25Click();
        Button21Click();
        Button22Click();
        return;
    }

    // The 12-pulse result table starts from the currents and limits of
    // orders 5 and 7 that sheet 1 handed over.
    for (int col : {1, 2}) {
        for (int row : {0, 2}) StringGrid5->setCell(col, row, StringGrid4->cell(col, row));
    }
    // A quiet view takes the loads as they stand and warns of nothing.
    if (!quiet) Button44Click();
    Button37Click(!quiet);
    Button41Click();
    Button42Click();
    Button34Click();
    Button38Click();
    Label156->setText(QString::fromUtf16(look.label156));
    colourHalves(*this, look.colour);
    StringGrid5->show();

    // Without a load on the No.2 transformer the appliances have not been
    // assigned to the two transformers yet.
    const QString fva2 = Edit25->text();
    if (quiet || !(fva2.isEmpty() || fva2 == u"0")) return;
    const int answer = platform::showMessage(platform::MessageKind::Information, kTwelvePulseQuestion,
                                             platform::ButtonYes | platform::ButtonNo);
    if (answer == platform::ButtonYes) {
        Button5Click();
        uy1 = 0;
        StringGrid1->setCurrent(kEntryColumn, 0);
        Button6Click();
    } else {
        platform::setChecked(RadioButton1, true);
    }
}

void TForm1::RadioButton1Click() { Button27Click(); }
void TForm1::RadioButton2Click() { Button27Click(); }
void TForm1::RadioButton3Click() { Button27Click(); }
void TForm1::RadioButton4Click() { Button27Click(); }

// A bridge configuration redraws the 12-pulse pictures; picking one ends the
// usage overlay.
void TForm1::RadioButton6Click() {
    overlayClick();
    Button34Click();
    Button38Click();
}
void TForm1::RadioButton7Click() { RadioButton6Click(); }
void TForm1::RadioButton8Click() { RadioButton6Click(); }
void TForm1::RadioButton9Click() { RadioButton6Click(); }

void TForm1::Label126DblClick() {
    const bool shown = platform::isShown(Button20);
    Button20->setVisible(!shown);
    Button18->setVisible(!shown);
}

void TForm1::Button28Click() {}

sheets::Configuration TForm1::configuration() const {
    using sheets::Configuration;
    if (RadioButton1->isChecked()) return Configuration::HvL1C1;
    if (RadioButton2->isChecked()) return Configuration::HvL2C2;
    if (RadioButton3->isChecked()) return Configuration::HvL1C2;
    if (RadioButton4->isChecked()) return Configuration::LvL1C1;
    if (RadioButton5->isChecked()) return Configuration::TwelvePulse;
    return Configuration::None;
}

sheets::Pattern TForm1::pattern() const {
    return platform::isShown(Panel82) ? sheets::Pattern::A : sheets::Pattern::B;
}

bool TForm1::sheet2Required() const { return platform::isShown(Panel44); }
