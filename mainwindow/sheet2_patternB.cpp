// Sheet 2, pattern B: one reduction formula on a 10,000 kVA base for every
// harmonic order, and the right half of sheet 2 that spells the formula out
// with the numbers of the 5th order.
#include "mainwindow/BREVALD.h"

#include "app/forms.h"
#include "detail/page_b.h"
#include "dialogs/Unit4.h"
#include "mainwindow/sheet2_arithmetic.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "printing/shared_texts.h"
#include "printing/sheet2_cells.h"

#include <QFontMetrics>
#include <QPixmap>

#include <initializer_list>

using namespace platform::colours;
using namespace sheet2;
namespace texts = sheets::texts;

namespace {

// How a text of the right half is set.
enum class Look {
    intro,         // the sentences above the formula
    formula,       // the formula with the numbers
    result,        // the first result line
    resultSymbol,  // "In'" of the first result line
    answer,        // the second result line
    answerSymbol,  // "In'" and its value in the second result line
};

struct LookStyle {
    bool proportional;
    int pointSize;
    bool bold;
    bool navy;
};

// Indexed by Look.
constexpr LookStyle kLookStyles[] = {
    {true, 9, false, false},    // intro
    {false, 11, false, false},  // formula
    {false, 12, false, false},  // result
    {false, 12, true, true},    // resultSymbol
    {false, 13, false, false},  // answer
    {false, 13, true, true},    // answerSymbol
};

const LookStyle& styleOf(Look look) { return kLookStyles[static_cast<int>(look)]; }

// Places of the right half, in pixels of GroupBox3. The formula
//
//              ( n XLH/100 - 1/5 ) x Pn/PCH
//   In' = ------------------------------------------------ x In
//          n Za/100 + ( n XLH/100 - 1/5 ) x Pn/PCH
//
// has its main fraction bar at y kMainRow + 10, below the room that the
// general formula with its legend takes under the sentences. A bracket term
// is a row of texts with small fractions whose numerators stand 11 px above
// the row and whose denominators 12 px below it; it is drawn twice.
constexpr int kMainRow = 330;
constexpr int kMainBarLeft = 66;
constexpr int kMainBarRight = 386;
constexpr int kResultRow = 420;
constexpr int kAnswerRow = 460;
// The general formula with its legend, under the sentences.
constexpr int kGeneralFormulaLeft = 14;
constexpr int kGeneralFormulaTop = 122;

struct Origin {
    int x;
    int y;
};
constexpr Origin kNumerator = {115, kMainRow - 34};    // centred over the main bar
constexpr Origin kSystemTerm = {70, kMainRow + 34};    // "n Za/100 +" of the denominator
constexpr Origin kDenominator = {160, kMainRow + 34};  // the denominator's bracket term

// A fixed text at (x, y); with a width, centred over it (a numerator or
// denominator of a small fraction).
struct FixedText {
    int x;
    int y;
    Look look;
    const char16_t* text;
    int width = 0;
};

constexpr FixedText kFixedTexts[] = {
    {14, 64, Look::intro, texts::kPatternBScopeScreenAndWorkbook},
    {14, 84, Look::intro, texts::kPatternBCapacitorSentence},
    {14, 104, Look::intro, texts::kPatternBLeadInScreenAndWorkbook},
    {14, kMainRow, Look::resultSymbol, texts::kInPrime},
    {42, kMainRow, Look::formula, u"＝"},
    {kSystemTerm.x + 14, kSystemTerm.y + 12, Look::formula, texts::kPercentBase, 52},
    {kSystemTerm.x + 70, kSystemTerm.y, Look::formula, u"＋"},
    {kMainBarRight + 6, kMainRow, Look::formula, texts::kTimes},
    // In' = ratio x In (mA), then In' = its value (mA).
    {14, kResultRow, Look::resultSymbol, texts::kInPrime},
    {44, kResultRow, Look::result, u"＝"},
    {150, kResultRow, Look::result, texts::kTimes},
    {236, kResultRow, Look::result, texts::kMilliampere},
    {14, kAnswerRow, Look::answerSymbol, texts::kInPrime},
    {46, kAnswerRow, Look::answer, u"＝"},
    {154, kAnswerRow, Look::answer, texts::kMilliampere},
};

// The fixed texts of a bracket term, from its origin.
constexpr FixedText kBracketTexts[] = {
    {0, 0, Look::formula, u"（"},                      // bracket
    {30, 12, Look::formula, texts::kPercentBase, 52},  // under XLH
    {86, 0, Look::formula, texts::kMinus},             // minus
    {104, -11, Look::formula, texts::kOne, 20},        // 1 over the order
    {104, 12, Look::formula, texts::kOrderFive, 20},   // the order
    {128, 0, Look::formula, u"）×"},                   // bracket, times Pn/PCH
};

// A fraction bar from x1 to x2 at y.
struct Bar {
    int x1;
    int x2;
    int y;
};

constexpr Bar kBars[] = {
    {kMainBarLeft, kMainBarRight, kMainRow + 10},
    {kSystemTerm.x + 14, kSystemTerm.x + 66, kSystemTerm.y + 10},
};

// The bars of a bracket term (XLH/100, 1/5, Pn/PCH), from its origin.
constexpr Bar kBracketBars[] = {{30, 82, 10}, {104, 124, 10}, {162, 222, 10}};

// A label that shows one text of the filled-in formula.
struct ValueLabel {
    QLabel* TForm1::*member;
    const char* name;
    int x;
    int y;
    int width;
    Qt::Alignment alignment;
    Look look;
    const QString& (*shows)(const sheets::PatternBFormula&);
};

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

using Formula = sheets::PatternBFormula;
constexpr auto order = [](const Formula& f) -> const QString& { return f.order; };
constexpr auto za = [](const Formula& f) -> const QString& { return f.za.read; };
constexpr auto xlh = [](const Formula& f) -> const QString& { return f.xlh.read; };
constexpr auto pn = [](const Formula& f) -> const QString& { return f.pn.read; };
constexpr auto pch = [](const Formula& f) -> const QString& { return f.pch.read; };

// The screen shows every input as read.
constexpr ValueLabel kValueLabels[] = {
    {&TForm1::Label180, "Label180", kNumerator.x + 16, kNumerator.y, 14, kCentred, Look::formula, order},
    {&TForm1::Label181, "Label181", kNumerator.x + 30, kNumerator.y - 11, 52, kCentred, Look::formula, xlh},
    {&TForm1::Label188, "Label188", kNumerator.x + 162, kNumerator.y - 11, 60, kCentred, Look::formula, pn},
    {&TForm1::Label187, "Label187", kNumerator.x + 162, kNumerator.y + 12, 60, kCentred, Look::formula, pch},
    {&TForm1::Label216, "Label216", kSystemTerm.x, kSystemTerm.y, 14, kCentred, Look::formula, order},
    {&TForm1::Label198, "Label198", kSystemTerm.x + 14, kSystemTerm.y - 11, 52, kCentred, Look::formula, za},
    {&TForm1::Label190, "Label190", kDenominator.x + 16, kDenominator.y, 14, kCentred, Look::formula, order},
    {&TForm1::Label191, "Label191", kDenominator.x + 30, kDenominator.y - 11, 52, kCentred, Look::formula, xlh},
    {&TForm1::Label196, "Label196", kDenominator.x + 162, kDenominator.y - 11, 60, kCentred, Look::formula, pn},
    {&TForm1::Label197, "Label197", kDenominator.x + 162, kDenominator.y + 12, 60, kCentred, Look::formula, pch},
    {&TForm1::Label203, "Label203", kMainBarRight + 24, kMainRow, 90, kLeft, Look::formula,
     [](const Formula& f) -> const QString& { return f.in; }},
    {&TForm1::Label134, "Label134", 64, kResultRow, 82, kRight, Look::result,
     [](const Formula& f) -> const QString& { return f.ratio; }},
    {&TForm1::Label131, "Label131", 172, kResultRow, 82, kLeft, Look::result,
     [](const Formula& f) -> const QString& { return f.in; }},
    {&TForm1::Label206, "Label206", 68, kAnswerRow, 82, kRight, Look::answerSymbol,
     [](const Formula& f) -> const QString& { return f.reduced; }},
};

// A label of the formula in its look at (x, y). The formula stays hidden
// until pattern B is shown, so its labels take their sizes only then.
QLabel* textLabel(QWidget* parent, const QString& text, int x, int y, Look look) {
    const LookStyle& style = styleOf(look);
    QFont font = platform::widgetFont(style.proportional ? platform::kPMincho : platform::kMincho);
    font.setPointSize(style.pointSize);
    font.setBold(style.bold);
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    platform::setFontColour(l, style.navy ? kNavy : kBlack);
    l->move(x, y);
    return l;
}

// A fixed text fits its text; one given a width is centred in it. The bold
// 12-point "In'" before the formula and the first result inks a dot above
// its font's line, so its box reaches a dot further up and down, the text
// staying where it stands.
void placeText(QWidget* parent, const FixedText& t, Origin origin = {0, 0}) {
    QLabel* l = textLabel(parent, QString::fromUtf16(t.text), origin.x + t.x, origin.y + t.y, t.look);
    const int width = t.width;
    const bool reachesAbove = t.look == Look::resultSymbol;
    platform::fitWhenShown(l, [width, reachesAbove](QLabel& fitted) {
        fitted.adjustSize();
        if (reachesAbove) fitted.setGeometry(fitted.geometry().adjusted(0, -1, 0, 1));
        if (width > 0) {
            fitted.resize(width, fitted.height());
            fitted.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
    });
}

void placeBar(QWidget* parent, const Bar& b, Origin origin = {0, 0}) {
    colouredPanel(parent, nullptr, QRect(origin.x + b.x1, origin.y + b.y, b.x2 - b.x1, 1), kBlack);
}

// The text that a label of the results shows: nothing for a zero.
QString blankIfZero(const QString& text) { return text == u"0" ? QString() : text; }

}  // namespace

void TForm1::buildPatternB() {
    GroupBox3 = new QGroupBox(Panel45);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(700, 24, 568, 660);
    GroupBox3->setAutoFillBackground(true);
    platform::setColour(GroupBox3, QPalette::Window, kCream);

    for (const FixedText& t : kFixedTexts) placeText(GroupBox3, t);
    // The general formula and its legend, drawn once when first shown or
    // exported: the workbook inserts the same picture.
    auto* generalFormula = new platform::PictureLabel(GroupBox3, [this] { return QPixmap::fromImage(Image10()); });
    generalFormula->setObjectName(QStringLiteral("GeneralFormula"));
    generalFormula->setGeometry(kGeneralFormulaLeft, kGeneralFormulaTop, detail::kFormulaPictureWidth,
                                detail::kFormulaPictureHeight);
    for (const Bar& b : kBars) placeBar(GroupBox3, b);
    for (const Origin origin : {kNumerator, kDenominator}) {
        for (const FixedText& t : kBracketTexts) placeText(GroupBox3, t, origin);
        for (const Bar& b : kBracketBars) placeBar(GroupBox3, b, origin);
    }
    for (const ValueLabel& v : kValueLabels) {
        QLabel* l = textLabel(GroupBox3, QString(), v.x, v.y, v.look);
        l->setObjectName(QLatin1String(v.name));
        l->setAlignment(v.alignment);
        // As wide as the place of its value, a line of its font high.
        const int width = v.width;
        platform::fitWhenShown(l, [width](QLabel& fitted) {
            fitted.resize(width, QFontMetrics(fitted.font()).height() + 2);
        });
        this->*v.member = l;
    }

    // The detail panels of pattern A and of the 12-pulse case cover the
    // formula in those views; the 12-pulse one lies in front.
    for (Panel* p : {Panel82, Panel112}) {
        p->setParent(GroupBox3);
        p->move(6, 56);
        p->raise();
    }

    Button13 = stepButton("Button13", QStringLiteral("計算"), [this] { Button13Click(); });
    Button13->setParent(GroupBox3);

    Button14 = new QPushButton(QStringLiteral("計算"), Panel59);
    Button14->setObjectName(QStringLiteral("Button14"));
    Button14->setGeometry(110, 19, 46, 23);
    platform::onPress(Button14, [this] { Button14Click(); });
}

const QImage& TForm1::Image10() const {
    if (generalFormula_.isNull()) generalFormula_ = detail::patternBFormulaPicture();
    return generalFormula_;
}

void TForm1::showPatternBFormula() {
    for (const ValueLabel& v : kValueLabels) (this->*v.member)->setText(v.shows(patternBFormula));
}

void TForm1::Button13Click() {
    const bool hyouji57 = CheckBox6->isChecked();
    const auto cell = [this](int i, int row) { return StringGrid4->cell(colFirstOrder + i, row); };
    const auto setCell = [this](int i, int row, const QString& text) {
        StringGrid4->setCell(colFirstOrder + i, row, text);
    };
    // The run writes the formula in place; the labels show what it wrote,
    // however the run ends.
    sheets::PatternBFormula& formula = patternBFormula;
    struct ShowOnExit {
        TForm1* form;
        ~ShowOnExit() { form->showPatternBFormula(); }
    } show{this};

    int completed = 0;         // orders whose rows 1 and 3 are written
    bool order5Shown = false;  // the results of the 5th order are written
    try {
        for (int i = 0; i < orderCount; ++i) {
            const int n = kOrders[i];
            if (n == 5) formula.order = platform::formatFloat(QStringLiteral("#,##0"), n);

            // Each input is kept as typed and as read ("0" for an empty one),
            // then converted.
            const auto input = [](const QString& typed, sheets::PatternBInput& kept) {
                kept = {typed, patternBInputShown(typed)};
                return patternBInput(typed);
            };
            PatternBValues values;
            values.za = input(Edit11->text(), formula.za);
            values.xlh = input(Edit12->text(), formula.xlh);
            values.pn =
                input(pattern() == sheets::Pattern::A ? Edit14->text() : QString::fromUtf16(texts::kBaseCapacity),
                      formula.pn);
            values.pch = input(Edit13->text(), formula.pch);

            const QString inText = cell(i, rowSono1In);
            if (n == 5) formula.in = inText;
            const double in = patternBInput(platform::removeThousands(inText));

            const PatternBReduction reduction = reducePatternB(n, values, in);
            const double ratio = reduction.ratio;
            const double reduced = reduction.reduced;
            if (n == 5) {
                formula.ratio = blankIfZero(platform::formatFloat(QStringLiteral("#,##0.###"), ratio));
                formula.reduced = blankIfZero(platform::formatFloat(QStringLiteral("#,##0"), reduced));
                order5Shown = true;
            }

            // No verdict is given from a current that could not be computed:
            // an undefined reduction (no capacitor), or a current or limit
            // that sheet 1 left empty.
            const QString limitText = cell(i, rowJougen);
            const bool computed = reduction.computed() && !notComputed(inText) && !notComputed(limitText);
            setCell(i, rowTeigengoIn, computed ? platform::formatFloat(QStringLiteral("#,##0"), reduced) : QString());
            if (hyouji57 && n > 7) {
                setCell(i, rowSono1In, QString());
                setCell(i, rowTeigengoIn, QString());
            }
            QString judged = computed ? verdict(reduced, readResultCell(limitText)) : QString();
            if (hyouji57 && n > 7) judged.clear();
            setCell(i, rowTaisakuYouhi, judged);
            completed = i + 1;
        }
    } catch (const platform::ConversionError&) {
        // A text that is not a number ends the run. What it did not complete
        // shows nothing rather than the results of an earlier run.
        for (int i = completed; i < orderCount; ++i) {
            setCell(i, rowTeigengoIn, QString());
            setCell(i, rowTaisakuYouhi, QString());
        }
        if (!order5Shown) {
            for (QString* text : {&formula.in, &formula.ratio, &formula.reduced}) text->clear();
        }
    }
}

void TForm1::Button14Click() {
    // The dialog writes Zs itself when the user registers.
    platform::execModal(Form4);
    if (pattern() == sheets::Pattern::B) Button13Click();
}
