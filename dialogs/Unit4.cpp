#include "dialogs/Unit4.h"

#include "app/forms.h"
#include "dialogs/Qivdentaku.h"
#include "mainwindow/BREVALD.h"
#include "platform/colours.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/widgets.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>

#include <cmath>

using namespace platform::colours;

namespace {

// Resistance and reactance per km of the service-cable sizes.
struct CableZ {
    const char* size;
    const char* R;  // [Ω/km]
    const char* X;  // [Ω/km]
};
constexpr CableZ cableZTable[] = {
    {"38sq", "0.626", "0.115"},
    {"60sq", "0.397", "0.110"},
    {"100sq", "0.240", "0.106"},
};

// The base of the %impedance: Pa = 10,000 kVA over Va² × 10 with Va = 6.6 kV.
constexpr double kBaseKva = 10000;
constexpr double kVaSquaredTimesTen = 435.6;

const QColor kHeading(39, 89, 192);
const QColor kBackground(255, 255, 255);

enum class Kind { Explanation, Heading, Formula, Hint };

// The %Z formula; its Va is squared by a raised "2" after this part of the text.
constexpr const char16_t* kPctFormula = u"%Z=%Zc x Pa / (Va   x 10 ) x 1";
constexpr const char16_t* kBeforeSquare = u"%Z=%Zc x Pa / (Va";

// The fixed texts of the sheet, each at its place.
struct FixedText {
    int x, y;
    Kind kind;
    const char16_t* text;
};
constexpr FixedText kFixedTexts[] = {
    {14, 10, Kind::Explanation, u"引込ケーブルは、ケーブルサイズによって%インピーダンスが変動し、太いケーブルほど"},
    {14, 28, Kind::Explanation,
     u"インピーダンスが小さいため短絡電流は大きくなる。まずは、受電点に設置した保護装置である"},
    {14, 46, Kind::Explanation,
     u"「PAS」や「UGS」を起点に、受電設備内の遮断器までのケーブルサイズのインピーダンスを確認する。"},
    {14, 78, Kind::Heading, u"【ケーブルサイズと距離】"},
    {14, 134, Kind::Heading, u"① ケーブルのインピーダンス"},
    {14, 210, Kind::Heading, u"② ケーブルの長さ分のインピーダンス"},
    {14, 260, Kind::Heading, u"③ ケーブルの%インピーダンス"},
    {30, 282, Kind::Formula, u"Pa=10 x 1,000　 =▷  10,000 [kVA]"},
    {30, 302, Kind::Formula, u"Vaは基準電圧であり、変圧器一次側の計算をしているため6.6kVとする。"},
    {30, 324, Kind::Formula, kPctFormula},
    {14, 384, Kind::Heading, u"④ 合計%インピーダンス（受電点の%Z + ケーブルの%Z）"},
    {30, 406, Kind::Formula, u"受電点の%Z"},
    {240, 408, Kind::Hint, u"※電力に問い合わせ推奨"},
};

// The worked lines: texts and result boxes left to right. A piece with a
// place starts a line; the others follow the piece before them.
constexpr int kFollow = -1;
struct Piece {
    int x, y;
    const char16_t* text;    // a text of the line, or
    QLabel* TForm4::*value;  // a result box
};
constexpr Piece kLines[] = {
    {30, 156, u"R =", nullptr},
    {kFollow, kFollow, nullptr, &TForm4::Label7},
    {kFollow, kFollow, u"[Ω/km]　　X =", nullptr},
    {kFollow, kFollow, nullptr, &TForm4::Label8},
    {kFollow, kFollow, u"[Ω/km]", nullptr},
    {30, 182, u"Zc = √(R² + X²) =", nullptr},
    {kFollow, kFollow, nullptr, &TForm4::Label9},
    {kFollow, kFollow, u"[Ω/km]", nullptr},
    {30, 232, u"Zcable = Zc x L / 1000 =", nullptr},
    {kFollow, kFollow, nullptr, &TForm4::Label18},
    {kFollow, kFollow, u"x", nullptr},
    {kFollow, kFollow, nullptr, &TForm4::Label16},
    {kFollow, kFollow, u"[m] / 1000 =", nullptr},
    {kFollow, kFollow, nullptr, &TForm4::Label22},
    {kFollow, kFollow, u"[Ω]", nullptr},
    {30, 350, u"%Zc =", nullptr},
    {kFollow, kFollow, nullptr, &TForm4::Label34},
    {kFollow, kFollow, u"x 10,000 / (6.6² x 10) x 1 =", nullptr},
    {kFollow, kFollow, nullptr, &TForm4::Label47},
    {kFollow, kFollow, u"[%]", nullptr},
    {30, 436, u"%Z =", nullptr},
    {kFollow, kFollow, nullptr, &TForm4::Label53},
    {kFollow, kFollow, u"+", nullptr},
    {kFollow, kFollow, nullptr, &TForm4::Label56},
    {kFollow, kFollow, u"=", nullptr},
    {kFollow, kFollow, nullptr, &TForm4::Label60},
    {kFollow, kFollow, u"[%]", nullptr},
};
constexpr int kGap = 5;
constexpr int kBoxWidth = 72;
constexpr int kBoxHeight = 20;

QFont sheetFont(Kind kind) {
    QFont f = platform::widgetFont(kind == Kind::Formula ? platform::kMincho : platform::kGothic);
    f.setPixelSize(kind == Kind::Formula ? 13 : 12);
    f.setBold(kind == Kind::Heading);
    return f;
}

QLabel* text(QWidget* parent, const QString& s, int x, int y, Kind kind) {
    auto* l = new QLabel(s, parent);
    l->setFont(sheetFont(kind));
    const QColor colour = kind == Kind::Heading ? kHeading : kind == Kind::Hint ? kRed : kNavy;
    platform::setColour(l, QPalette::WindowText, colour);
    l->adjustSize();
    l->move(x, y);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& value, const QRect& place) {
    auto* e = new QLineEdit(value, parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(place);
    e->setAlignment(Qt::AlignCenter);
    // A press of any button opens the calculator, so no menu of its own.
    e->setContextMenuPolicy(Qt::NoContextMenu);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

// Every formatted result that reads "0" is shown as an empty text.
QString shown(const QString& formatted) { return formatted == u"0" ? QString() : formatted; }

// An input or label text for the calculation: an empty text or a single
// space reads as 0; anything else that is no number stops the calculation.
double readOrZero(const QString& text) {
    if (text.isEmpty() || text == u" ") return 0;
    return platform::toFloat(text);
}

// A number from the calculator; "00" is plain "0".
QString calculatorValue(const QString& value) { return value == u"00" ? QStringLiteral("0") : value; }

}  // namespace

TForm4::TForm4(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("引込ケーブルの%インピーダンス算出計算"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont base = platform::widgetFont(platform::kGothic);
    base.setPixelSize(12);
    setFont(base);
    setAutoFillBackground(true);
    platform::setColour(this, QPalette::Window, kBackground);

    for (const FixedText& t : kFixedTexts) {
        text(this, QString::fromUtf16(t.text), t.x, t.y, t.kind);
        if (t.text != kPctFormula) continue;
        const QFontMetrics metrics(sheetFont(Kind::Formula));
        QLabel* square = text(this, QStringLiteral("2"), 0, 0, Kind::Formula);
        QFont small = square->font();
        small.setPixelSize(9);
        square->setFont(small);
        square->adjustSize();
        square->move(t.x + metrics.horizontalAdvance(QString::fromUtf16(kBeforeSquare)) + 1, t.y - 3);
    }

    // The inputs.
    text(this, QStringLiteral("ケーブルサイズ"), 30, 104, Kind::Explanation);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const CableZ& c : cableZTable) ComboBox1->addItem(QLatin1String(c.size));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCurrentText(QStringLiteral("38sq"));
    ComboBox1->setGeometry(120, 100, 80, 22);
    text(this, QStringLiteral("距離"), 230, 104, Kind::Explanation);
    Edit1 = edit(this, "Edit1", QStringLiteral("0"), QRect(262, 100, 80, 22));
    text(this, QStringLiteral("[m]"), 346, 104, Kind::Explanation);
    Edit2 = edit(this, "Edit2", QStringLiteral("0"), QRect(120, 404, 80, 22));
    text(this, QStringLiteral("[%]"), 206, 408, Kind::Explanation);

    // The worked lines with their result boxes.
    int x = 0, y = 0;
    for (const Piece& piece : kLines) {
        if (piece.x != kFollow) {
            x = piece.x;
            y = piece.y;
        }
        if (piece.text) {
            QLabel* l = text(this, QString::fromUtf16(piece.text), x, y + 2, Kind::Formula);
            x += l->width() + kGap;
            continue;
        }
        auto* box = new QLabel(this);
        box->setFrameShape(QFrame::Box);
        box->setGeometry(x, y, kBoxWidth, kBoxHeight);
        box->setAlignment(Qt::AlignCenter);
        QFont f = sheetFont(Kind::Formula);
        f.setBold(true);
        box->setFont(f);
        platform::setColour(box, QPalette::WindowText, kBlue);
        this->*piece.value = box;
        x += kBoxWidth + kGap;
    }
    const std::pair<QLabel*, const char*> names[] = {
        {Label7, "Label7"},   {Label8, "Label8"},   {Label9, "Label9"},   {Label18, "Label18"},
        {Label16, "Label16"}, {Label22, "Label22"}, {Label34, "Label34"}, {Label47, "Label47"},
        {Label56, "Label56"}, {Label53, "Label53"}, {Label60, "Label60"},
    };
    for (const auto& [box, name] : names) box->setObjectName(QLatin1String(name));
    QFont total = Label60->font();
    total.setPixelSize(15);
    Label60->setFont(total);
    platform::setColour(Label60, QPalette::WindowText, kRed);

    Button1 = button(this, "Button1", QStringLiteral("合計％ｲﾝﾋﾟｰﾀﾞﾝｽを登録"), QRect(330, 474, 190, 34));
    QFont bold = Button1->font();
    bold.setBold(true);
    Button1->setFont(bold);
    Button3 = button(this, "Button3", QStringLiteral("キャンセル"), QRect(530, 474, 110, 34));
    Button2 = button(this, "Button2", QStringLiteral("計算"), QRect(14, 474, 60, 24));
    Button2->hide();
    setFixedSize(660, 522);

    platform::onPress(Button1, [this] { Button1Click(); });
    platform::onPress(Button2, [this] { Button2Click(); });
    platform::onPress(Button3, [this] { Button3Click(); });
    // Only the user's change of the size runs its step: the project open sets
    // the text from code and leaves R and X to the next showing.
    platform::onSignal(ComboBox1, &QComboBox::textActivated, [this](const QString&) { ComboBox1Change(); });
    platform::onSignal(ComboBox1->lineEdit(), &QLineEdit::textEdited, [this](const QString&) { ComboBox1Change(); });
    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Button1),
                       static_cast<QWidget*>(Button3)})
        w->installEventFilter(this);
}

void TForm4::applyCableSize() {
    const QString size = ComboBox1->currentText();
    for (const CableZ& c : cableZTable) {
        if (size == QLatin1String(c.size)) {
            Label7->setText(QLatin1String(c.R));
            Label8->setText(QLatin1String(c.X));
            return;
        }
    }
    Label7->clear();
    Label8->clear();
}

void TForm4::FormActivate() {
    // Each showing starts from the inputs as they are now, whoever set them
    // (the user last time, or a project file since): the size's R and X, the
    // receiving point's value, then the whole calculation.
    platform::invokeStep([this] {
        applyCableSize();
        Label53->setText(Edit2->text());
        Button2Click();
        Button1->setFocus();
    });
}

void TForm4::Button2Click() {
    // Without R and X (a size not in the table) the cable has no impedance to
    // show, and the total is the receiving point's value alone.
    const bool sized = !Label7->text().isEmpty() && !Label8->text().isEmpty();
    double Zc = 0;
    if (sized) {
        const double R = platform::toFloat(Label7->text());
        const double X = platform::toFloat(Label8->text());
        const QString zc = shown(platform::formatFloat(QStringLiteral("#,##0.000"), std::sqrt(R * R + X * X)));
        Label9->setText(zc);
        Label18->setText(zc);
        // The rest goes on with Zc as shown.
        Zc = readOrZero(platform::removeThousands(Label9->text()));
    } else {
        Label9->clear();
        Label18->clear();
    }

    const QString lengthText = Edit1->text();
    const double L = readOrZero(lengthText);
    Label16->setText(lengthText.isEmpty() || lengthText == u" " ? QStringLiteral("0") : lengthText);

    if (sized) {
        const double Zcable = Zc * L / 1000;
        const QString cable = shown(platform::formatFloat(QStringLiteral("#,##0.###"), Zcable));
        Label22->setText(cable);
        Label34->setText(cable);
        // The %Z from the cable's impedance before rounding.
        const QString pct =
            shown(platform::formatFloat(QStringLiteral("#,##0.###"), Zcable * kBaseKva / kVaSquaredTimesTen));
        Label47->setText(pct);
        Label56->setText(pct);
    } else {
        for (QLabel* l : {Label22, Label34, Label47, Label56}) l->clear();
    }
    totalStep();
}

void TForm4::totalStep() {
    const double receivingPoint = readOrZero(Label53->text());
    const double cable = readOrZero(platform::removeThousands(Label56->text()));
    Label60->setText(shown(platform::formatFloat(QStringLiteral("#,##0.##"), receivingPoint + cable)));
}

void TForm4::ComboBox1Change() {
    applyCableSize();
    Button2Click();
    Button1->setFocus();
}

void TForm4::Button1Click() {
    Form1->Edit11->setText(Label60->text());
    accept();
}

void TForm4::Button3Click() { reject(); }

void TForm4::Edit1KeyPress() {
    Button2Click();
    Edit2->setFocus();
}

void TForm4::Edit1DblClick() { Edit1->clear(); }

void TForm4::Edit1MouseDown() {
    DentakuRequest request;
    request.prompt = QStringLiteral("※距離[m]を入力してください");
    if (auto value = askDentaku(request)) {
        Edit1->setText(calculatorValue(*value));
        Button2Click();
    }
    Button1->setFocus();
}

void TForm4::Edit2KeyPress() {
    Label53->setText(Edit2->text());
    totalStep();
    Button1->setFocus();
}

void TForm4::Edit2DblClick() { Edit2->clear(); }

void TForm4::Edit2MouseDown() {
    DentakuRequest request;
    request.prompt = QStringLiteral("※受電点の%インピーダンスを入力してください");
    if (auto value = askDentaku(request)) Edit2->setText(calculatorValue(*value));
    Label53->setText(Edit2->text());
    totalStep();
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    const bool onEdit1 = watched == Edit1;
    const bool onEdit2 = watched == Edit2;
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter) break;
            if (onEdit1) {
                platform::invokeStep([this] { Edit1KeyPress(); });
            } else if (onEdit2) {
                platform::invokeStep([this] { Edit2KeyPress(); });
            } else if (auto* b = qobject_cast<QPushButton*>(watched)) {
                // A focused button is pressed with Enter, as with a click.
                platform::userClick(b);
            }
            return true;
        }
        case QEvent::MouseButtonDblClick:
            if (onEdit1) platform::invokeStep([this] { Edit1DblClick(); });
            if (onEdit2) platform::invokeStep([this] { Edit2DblClick(); });
            if (onEdit1 || onEdit2) return true;
            break;
        case QEvent::MouseButtonPress:
            // The press opens the calculator and is used up by it.
            if (onEdit1) platform::invokeStep([this] { Edit1MouseDown(); });
            if (onEdit2) platform::invokeStep([this] { Edit2MouseDown(); });
            if (onEdit1 || onEdit2) return true;
            break;
        default:
            break;
    }
    return platform::Form::eventFilter(watched, event);
}
