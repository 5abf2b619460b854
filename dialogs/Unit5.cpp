#include "dialogs/Unit5.h"

#include "app/forms.h"
#include "dialogs/Qivdentaku.h"
#include "mainwindow/BREVALD.h"
#include "platform/colours.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/widgets.h"

#include <QEvent>
#include <QKeyEvent>

using namespace platform::colours;

namespace {

// One tier of the rule: a total up to `upTo` kVA counts `factor` of itself
// plus `offset` kW (the tiers summed: 80 % of the first 50 kVA, 70 % of the
// next 50, 60 % of the next 200, 50 % of the next 300, 40 % of the rest).
struct Tier {
    double upTo;
    double factor;
    double offset;
};
constexpr Tier kTiers[] = {
    {50, 0.8, 0},
    {100, 0.7, 5},
    {300, 0.6, 15},
    {600, 0.5, 45},
};
constexpr Tier kLastTier = {0, 0.4, 105};

constexpr const char16_t* kTierLines[] = {
    u"50kw以下　      80%", u"50kw～100kw　   70%", u"101kw～300kw 　 60%",
    u"301kw～600kw　  50%", u"600kw以上　     40%",
};

// The common transformer sizes of the button panel, in the order of Button3 .. Button16.
constexpr int kSizes[14] = {10, 20, 30, 50, 75, 100, 150, 200, 300, 500, 750, 1000, 1500, 2000};

const QColor kBackground(244, 254, 241);

QLabel* label(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->adjustSize();
    l->move(x, y);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, const QRect& place, const QColor& colour) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(place);
    e->setAlignment(Qt::AlignCenter);
    platform::setColour(e, QPalette::Text, colour);
    return e;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    return b;
}

}  // namespace

TForm5::TForm5(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("契約電力の計算フォーム"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont base = platform::widgetFont(platform::kGothic);
    base.setPixelSize(12);
    setFont(base);
    setAutoFillBackground(true);
    platform::setColour(this, QPalette::Window, kBackground);

    // The total transformer capacity.
    label(this, QStringLiteral("変圧器の総容量"), 14, 6);
    Panel1 = colouredPanel(this, "Panel1", QRect(8, 24, 4, 24), kRed);
    Edit20 = edit(this, "Edit20", QRect(14, 24, 92, 24), kRed);
    label(this, QStringLiteral("kVA"), 110, 29);
    Button2 = button(this, QStringLiteral("Button2"), QStringLiteral("計算"), QRect(140, 24, 46, 24));

    // The tier table.
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(12, 55, 172, 104);
    QFont tierFont = platform::widgetFont(platform::kMincho);
    tierFont.setPixelSize(13);
    int y = 8;
    for (const char16_t* line : kTierLines) {
        QLabel* l = label(GroupBox1, QString::fromUtf16(line), 8, y);
        l->setFont(tierFont);
        l->adjustSize();
        platform::setColour(l, QPalette::WindowText, kLeafGreen);
        y += 18;
    }

    // The contract power, the dialog's result.
    label(this, QStringLiteral("契約電力"), 14, 164);
    Edit1 = edit(this, "Edit1", QRect(14, 182, 92, 26), kBlue);
    QFont resultFont = font();
    resultFont.setBold(true);
    resultFont.setPixelSize(14);
    Edit1->setFont(resultFont);
    label(this, QStringLiteral("[kW]"), 110, 189);
    Button1 = button(this, QStringLiteral("Button1"), QStringLiteral("OK"), QRect(140, 176, 46, 34));
    QFont boldFont = font();
    boldFont.setBold(true);
    Button1->setFont(boldFont);

    Button30 = button(this, QStringLiteral("Button30"), QStringLiteral("簡易計算"), QRect(0, 0, 60, 20));
    Button30->hide();

    // The button panel of common transformer sizes, over the tier table.
    Panel2 = colouredPanel(this, "Panel2", QRect(0, 0, 172, 156), kLeafGreen);  // moved over the table on creation
    QFont sizeFont = platform::widgetFont(platform::kGothic);
    sizeFont.setPixelSize(11);
    constexpr int columns = 3;
    constexpr int buttonWidth = 54;
    constexpr int buttonHeight = 23;
    auto place = [](int index) {
        return QRect(4 + (index % columns) * (buttonWidth + 2), 4 + (index / columns) * (buttonHeight + 2), buttonWidth,
                     buttonHeight);
    };
    for (int i = 0; i < 14; ++i) {
        QPushButton* b =
            button(Panel2, QStringLiteral("Button%1").arg(3 + i), QStringLiteral("%1 kVA").arg(kSizes[i]), place(i));
        b->setFont(sizeFont);
        sizeButtons[i] = b;
        platform::onPress(b, [this, kva = kSizes[i]] { SizeButtonClick(kva); });
    }
    Button17 = button(Panel2, QStringLiteral("Button17"), QStringLiteral("OK"), place(15));
    Button18 = button(Panel2, QStringLiteral("Button18"), QStringLiteral("Cancel"), place(16));
    Button17->setFont(sizeFont);
    Button18->setFont(sizeFont);
    Panel2->hide();

    setFixedSize(194, 218);

    platform::onPress(Button1, [this] { Button1Click(); });
    platform::onPress(Button2, [this] { Button2Click(); });
    platform::onPress(Button30, [this] { Button30Click(); });
    platform::onPress(Button17, [this] { Button17Click(); });
    platform::onPress(Button18, [this] { Button18Click(); });
    Edit20->installEventFilter(this);
    FormCreate();
}

void TForm5::FormCreate() { Panel2->move(12, 55); }

void TForm5::FormActivate() {
    // Each opening starts from the main window's contract power and an
    // empty total; the button panel stays as it was left.
    Edit1->setText(Form1->Edit3->text());
    Edit20->clear();
    Button1->setFocus();
    KVA = 0;
}

void TForm5::Button30Click() {
    QString text = Edit20->text();
    if (text.isEmpty() || text == u" " || text == u"　") text = QStringLiteral("0");
    // A total that is no number stops here with the run-time's message; the
    // contract power keeps its last value.
    const double kva = platform::toFloat(text);
    Tier tier = kLastTier;
    for (const Tier& t : kTiers) {
        if (kva <= t.upTo) {
            tier = t;
            break;
        }
    }
    double kw = tier.factor * kva + tier.offset;
    // The mask prints no zero: a total that rounds to nothing leaves the field empty.
    Edit1->setText(TForm1::sisyagonyu(kw, QStringLiteral("###")));
}

void TForm5::SizeButtonClick(int kva) {
    // The buttons add to their own sum, not to a typed total.
    KVA += kva;
    Edit20->setText(QString::number(KVA));
    Button30Click();
}

void TForm5::Button17Click() {
    Edit20->setText(QString::number(KVA));
    KVA = 0;
    Panel2->hide();
    Button1Click();
}

void TForm5::Button18Click() {
    KVA = 0;
    Edit20->clear();
    Panel2->hide();
}

void TForm5::Button2Click() { Panel2->show(); }

void TForm5::Button1Click() {
    // While the usage overlay shows this dialog as an illustration it stays open.
    if (Form1->help != 0) return;
    accept();
}

void TForm5::Edit20MouseUp() {
    // Only a value registered with "登録" is taken; a cancelled calculator changes nothing.
    DentakuRequest request;
    request.prompt = QStringLiteral("変圧器の総容量を入力して下さい");
    if (auto value = askDentaku(request)) {
        Edit20->setText(*value);
        Button30Click();
    }
}

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit20) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                platform::invokeStep([this] { Button30Click(); });
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            platform::invokeStep([this] { Edit20MouseUp(); });
        }
    }
    return platform::Form::eventFilter(watched, event);
}
