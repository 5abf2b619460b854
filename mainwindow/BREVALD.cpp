// Construction of the main window: its controls at their pixel positions in
// the client area, the main menu, the hidden step buttons, and the steps that
// run when the window is created, activated and resized.
#include "mainwindow/BREVALD.h"

#include "printing/kiki_columns.h"
#include "printing/shared_texts.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "platform/widgets.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QShowEvent>

using namespace platform::colours;

namespace {

constexpr int kClientWidthAtCreation = 1275;
constexpr int kClientWidth = 1276;
constexpr int kWindowHeight = 888;
constexpr int kGridRowHeight = 19;

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w = -1, int h = -1) {
    auto* l = new QLabel(text, parent);
    // A label given both its width and its height is not measured: measuring
    // lays its text out and loads the glyphs of its font for nothing.
    if (w <= 0 || h <= 0) l->adjustSize();
    l->setGeometry(x, y, w > 0 ? w : l->width(), h > 0 ? h : l->height());
    return l;
}

// A fixed caption of a panel that is hidden at start: it takes the size of
// its text when first shown, so that its glyphs are loaded only then.
void caption(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    platform::fitWhenShown(l);
}

QLineEdit* edit(QWidget* parent, const char* name, int x, int y, int w, int h = 21) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(x, y, w, h);
    return e;
}

Panel* panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* p = new Panel(parent);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(x, y, w, h);
    return p;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, int x, int y, int w) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(x, y, w, 18);
    return c;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, int x, int y, int w) {
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QLatin1String(name));
    r->setGeometry(x, y, w, 18);
    return r;
}

platform::StringGrid* grid(QWidget* parent, const char* name, int cols, int rows, QRect place) {
    auto* g = new platform::StringGrid(cols, rows, parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(place);
    g->setDefaultRowHeight(kGridRowHeight);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

// The widths of the equipment grid's columns; -1 hides a column. The
// captions above the grid are placed by the same widths.
// clang-format off
constexpr int kGrid1Widths[kiki::colCount] = {
    29, 240, 91, 91, 29, 55, 29, 55, 49, 36, 56, 55, 41,  // No. .. ⑩
    50, 49, 49, 49, 49, 49, 49, 49,                        // ⑪, orders 5 .. 25
    56, 56, 56, 56, 56, 56, 56, 56,                        // rates, orders 5 .. 25
    56, 56, 10, -1, -1, -1,
};
// clang-format on

// A column caption above the equipment grid: its lines centred over the column.
struct ColumnCaption {
    int firstCol;
    int lastCol;
    const char16_t* text;
};

// The captions of the equipment grid's visible columns, as the paper form has them.
constexpr ColumnCaption kColumnCaptions[] = {
    {0, 0, u"No."},
    {1, 1, u"機器名称"},
    {2, 2, u"製造業者"},
    {3, 3, u"形式"},
    {4, 4, u"相数"},
    {5, 5, u"②\n定格入力\n容量\n[kVA]"},
    {6, 6, u"③\n台数"},
    {7, 7, u"④=②x③"},
    {8, 8, u"⑤\n回路\n種別No."},
    {9, 9, u"⑥\n換算\n係数\nKi"},
    {10, 10, u"⑦=④x⑥\nKi x Pi"},
    {11, 11, u"⑨\n定格入力\n電流\n[mA]\n(受電電圧\n換算値)"},
    {12, 12, u"⑩\n最大\n稼働率\nk\n[%]"},
    {13, 20, u"⑪=⑨x高調波発生量x⑩"},
};

constexpr const char16_t* kOrderCaptions[] = {u"5次", u"7次", u"11次", u"13次", u"17次", u"19次", u"23次", u"25次"};

// The equipment grid is as wide as its frame and its columns up to the 25th
// order, each with its grid line: that column shows whole, and the columns
// of the rates behind it stay out of sight.
int equipmentGridWidth(const platform::StringGrid& grid) {
    int width = 2 * grid.frameWidth();
    for (int col = 0; col < kiki::colRyusyutsu + kiki::orderCount; ++col) width += grid.colWidth(col) + 1;
    return width;
}

}  // namespace

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

Panel* colouredPanel(QWidget* parent, const char* name, const QRect& place, const QColor& colour) {
    auto* p = new Panel(parent);
    if (name) p->setObjectName(QLatin1String(name));
    p->setGeometry(place);
    platform::setColour(p, QPalette::Window, colour);
    return p;
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Selvane_Ver1.00"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QFont base = platform::widgetFont(platform::kGothic);
    base.setPointSize(9);
    setFont(base);
    setCentralWidget(client_);
    buildMenu();
    buildSheet1();
    buildSheet2();
    buildStepButtons();
    FormCreate();
    buildRowEntry();
    setupGridEditing();
    setupGridDrawing();
    buildPictures();
    buildPatternB();
    buildPatternA();
    buildTwelvePulse();
    buildViews();
    buildDiagrams();
    buildDetailPages();
    buildTwelvePulseDrawings();
    buildPrinting();
    buildInputEvents();
    buildUsageOverlay();
    buildExport();
}

void TForm1::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル"));
    N3 = file->addAction(QStringLiteral("開く"));
    N4 = file->addAction(QStringLiteral("保存"));
    file->addSeparator();
    N5 = file->addAction(QStringLiteral("終了"));
    QMenu* print = menuBar()->addMenu(QStringLiteral("印刷"));
    N7 = print->addAction(QStringLiteral("印刷実行"));
    QMenu* excel = menuBar()->addMenu(QStringLiteral("EXxcel変換"));
    Excel1 = excel->addAction(QStringLiteral("Excel変換"));
    QMenu* settings = menuBar()->addMenu(QStringLiteral("設定"));
    N10 = settings->addAction(QStringLiteral("作成者情報の保存"));
    N14 = settings->addAction(QStringLiteral("基本情報の設定"));
    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("HELP"));
    N17 = helpMenu->addAction(QStringLiteral("取り扱い説明"));

    platform::onSignal(N3, &QAction::triggered, [this](bool) { N3Click(); });
    platform::onSignal(N4, &QAction::triggered, [this](bool) { N4Click(); });
    platform::onSignal(N5, &QAction::triggered, [this](bool) { N5Click(); });
    platform::onSignal(N7, &QAction::triggered, [this](bool) { N7Click(); });
    platform::onSignal(Excel1, &QAction::triggered, [this](bool) { Excel1Click(); });
    platform::onSignal(N10, &QAction::triggered, [this](bool) { N10Click(); });
    platform::onSignal(N14, &QAction::triggered, [this](bool) { N14Click(); });
    platform::onSignal(N17, &QAction::triggered, [this](bool) { N17Click(); });
}

void TForm1::buildSheet1() {
    QWidget* c = client_;

    // Header bar: the title, the project header and the sheet toggle.
    Panel1 = panel(c, "Panel1", 0, 0, kClientWidth + 200, 28);
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* title = new QLabel(QStringLiteral("高調波流出電流計算書（その１）"), Panel1);
    QFont titleFont = platform::widgetFont(platform::kPMincho);
    titleFont.setPointSize(11);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->adjustSize();
    title->move(6, 5);
    platform::setFontColour(title, kNavy);

    label(Panel1, QStringLiteral("お客さま名"), 246, 7);
    Edit1 = edit(Panel1, "Edit1", 306, 3, 200);
    label(Panel1, QStringLiteral("業種"), 516, 7);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->addItems({QStringLiteral("工場"), QStringLiteral("ビル"), QStringLiteral("事務所"),
                         QStringLiteral("店舗"), QStringLiteral("大型店舗"), QStringLiteral("スーパー"),
                         QStringLiteral("コンビニ")});
    ComboBox2->setCurrentText(QString());
    ComboBox2->setGeometry(544, 3, 96, 21);
    label(Panel1, QStringLiteral("受電電圧"), 650, 7);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(
        {QStringLiteral("3.3kV"), QStringLiteral("6.6kV"), QStringLiteral("22kV"), QStringLiteral("66kV")});
    ComboBox1->setCurrentText(QStringLiteral("6.6kV"));
    ComboBox1->setGeometry(702, 3, 70, 21);
    label(Panel1, QStringLiteral("①契約電力相当値"), 782, 7);
    Edit3 = edit(Panel1, "Edit3", 876, 3, 60);
    Edit3->setAlignment(Qt::AlignRight);
    label(Panel1, QStringLiteral("[kW]"), 939, 7);
    label(Panel1, QStringLiteral("補正率β ※1"), 972, 7);
    Edit4 = edit(Panel1, "Edit4", 1044, 3, 48);
    Edit4->setAlignment(Qt::AlignRight);

    Panel44 = colouredPanel(Panel1, "Panel44", QRect(1150, 1, 122, 26), kRed);
    Panel44->hide();
    Button5 = new QPushButton(QStringLiteral("計算書その２"), Panel1);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setGeometry(1153, 3, 116, 22);
    platform::onPress(Button5, [this] { Button5Click(); });

    // Column captions above the equipment grid.
    auto colLeft = [](int col) {
        int x = 1 + 2;  // the grid's left edge and its frame
        for (int i = 0; i < col; ++i) x += kGrid1Widths[i] + 1;
        return x;
    };
    QFont captionFont = platform::widgetFont(platform::kPMincho);
    captionFont.setPointSize(8);
    for (const ColumnCaption& cap : kColumnCaptions) {
        const int x = colLeft(cap.firstCol);
        const int w = colLeft(cap.lastCol + 1) - x - 1;
        const bool orders = cap.firstCol == kiki::colRyusyutsu;
        QLabel* l = label(c, QString::fromUtf16(cap.text), x, 30, w, orders ? 52 : 69);
        QFont f = captionFont;
        // Six lines over a narrow column, and five whose last, "[%]", would
        // lose the feet of its brackets at the bottom of the box.
        if (cap.firstCol == kiki::colTeikakuDenryu || cap.firstCol == kiki::colK) f.setPointSize(7);
        l->setFont(f);
        l->setAlignment(Qt::AlignHCenter | (orders ? Qt::AlignVCenter : Qt::AlignBottom));
        l->setFrameShape(QFrame::Box);
        platform::setFontColour(l, kNavy);
    }
    for (int i = 0; i < kiki::orderCount; ++i) {
        const int x = colLeft(kiki::colRyusyutsu + i);
        QLabel* l =
            label(c, QString::fromUtf16(kOrderCaptions[i]), x, 82, colLeft(kiki::colRyusyutsu + i + 1) - x - 1, 17);
        l->setFont(captionFont);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        platform::setFontColour(l, kNavy);
    }

    // The equipment table.
    StringGrid1 = grid(c, "StringGrid1", kiki::colCount, kiki::rowCount, QRect(1, 100, kClientWidth - 18, 404));
    // The vertical scroll bar shows only when the rows do not fit, and the
    // twenty rows fit: it would cover the column of the 25th order.
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid1->setRangeSelect(true);
    QFont mincho = platform::widgetFont(platform::kMincho);
    mincho.setPointSize(9);
    StringGrid1->setFont(mincho);
    Panel43 = colouredPanel(c, "Panel43", QRect(1, 100, StringGrid1->width(), 3), kRed);

    // Notes area under the grid: totals, limits, conditions, judgement, dates, author.
    Panel27 = panel(c, "Panel27", 0, 504, kClientWidth + 200 - 19, 334);
    QFont pmincho = platform::widgetFont(platform::kPMincho);
    pmincho.setPointSize(9);
    StringGrid2 = grid(Panel27, "StringGrid2", 12, 4, QRect(485, 1, 788, 84));
    StringGrid2->setFont(pmincho);
    platform::setFontColour(StringGrid2, kNavy);
    StringGrid3 = grid(Panel27, "StringGrid3", 10, 1, QRect(770, 165, 503, 24));
    StringGrid3->setFont(pmincho);
    StringGrid3->setStyleSheet(QString());

    // Captions of the orders over the upper limits.
    for (int i = 0; i < 8; ++i) {
        const int x = 770 + 2 + 100 + i * 50;
        QLabel* l = label(Panel27, QString::fromUtf16(kOrderCaptions[i]), x, 146, 49, 17);
        l->setFont(captionFont);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        platform::setFontColour(l, kNavy);
    }
    QLabel* limitNote =
        label(Panel27, QStringLiteral("⑮ 高調波流出電流の上限値 = 契約電力相当値① × 1kW当たりの上限値"), 770, 126);
    limitNote->setFont(captionFont);
    platform::setFontColour(limitNote, kNavy);

    // The reception box.
    label(Panel27, QStringLiteral("申込年月日"), 8, 6);
    Edit5 = edit(Panel27, "Edit5", 78, 2, 90);
    label(Panel27, QStringLiteral("受付No."), 184, 6);
    Edit6 = edit(Panel27, "Edit6", 236, 2, 90);
    label(Panel27, QStringLiteral("受付年月日"), 8, 32);
    Edit7 = edit(Panel27, "Edit7", 78, 28, 90);

    // The conditions of the guideline, ticked as they apply.
    QLabel* condHead = label(Panel27, QStringLiteral("【該当条件】"), 8, 92);
    platform::setFontColour(condHead, kNavy);
    CheckBox1 = checkBox(Panel27, "CheckBox1", QStringLiteral("Ⅰ．高圧受電"), 16, 112, 200);
    CheckBox3 = checkBox(Panel27, "CheckBox3", QStringLiteral("Ⅱ．ビル"), 16, 132, 200);
    CheckBox2 = checkBox(Panel27, "CheckBox2", QStringLiteral("Ⅲ．進相コンデンサが全て直列リアクトル付"), 16, 152, 420);
    CheckBox4 = checkBox(Panel27, "CheckBox4", QStringLiteral("Ⅳ．換算係数Ki=1.8を超過する機器なし"), 16, 172, 420);
    CheckBox5 = checkBox(Panel27, "CheckBox5", QStringLiteral("Ⅴ．高調波発生機器比率35％以下（④の合計値／①×100≦35％）"),
                         16, 192, 560);
    CheckBox1->setChecked(true);
    CheckBox3->setChecked(true);
    CheckBox2->setChecked(true);
    CheckBox5->setChecked(true);
    platform::onClick(CheckBox3, [this] { CheckBox3Click(); });
    platform::onClick(CheckBox5, [this] { CheckBox3Click(); });

    // The judgement.
    Label102 = new QLabel(Panel27);
    Label102->setObjectName(QStringLiteral("Label102"));
    Label102->setGeometry(16, 222, 740, 24);
    QFont judgementFont = platform::widgetFont(platform::kPMincho);
    judgementFont.setPointSize(12);
    judgementFont.setBold(true);
    Label102->setFont(judgementFont);

    QLabel* note = label(Panel27, QStringLiteral("※1 補正率βは契約電力相当値から求めます（表202-3-3）"), 16, 254);
    note->setFont(captionFont);

    // The author box.
    Label165 = label(Panel27, QString(), 1010, 204, 240, 16);
    Panel41 = panel(Panel27, "Panel41", 1000, 222, 270, 56);
    Panel41->setFrameShape(QFrame::Box);
    label(Panel41, QStringLiteral("作成者"), 6, 18);
    Edit8 = edit(Panel41, "Edit8", 50, 4, 170);
    Edit9 = edit(Panel41, "Edit9", 50, 30, 170);
    Button17 = new QPushButton(QStringLiteral("保存"), Panel41);
    Button17->setObjectName(QStringLiteral("Button17"));
    Button17->setGeometry(224, 16, 40, 24);
    platform::onPress(Button17, [this] { Button17Click(); });
}

void TForm1::buildSheet2() {
    Panel45 = panel(client_, "Panel45", 0, 28, kClientWidth, 810);
    Panel45->hide();
    QWidget* p = Panel45;

    auto* title = new QLabel(QStringLiteral("高調波流出電流計算書（その２）"), p);
    QFont titleFont = platform::widgetFont(platform::kPMincho);
    titleFont.setPointSize(11);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->move(6, 4);
    platform::fitWhenShown(title);
    platform::setFontColour(title, kNavy);

    // Left half: configuration, circuit pictures and circuit inputs. Its
    // panels take the half's colour.
    GroupBox1 = new QGroupBox(p);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(4, 24, 692, 660);
    GroupBox1->setAutoFillBackground(true);
    platform::setColour(GroupBox1, QPalette::Window, kCream);
    QWidget* g = GroupBox1;

    Panel91 = panel(g, "Panel91", 8, 20, 676, 46);
    Panel91->setFrameShape(QFrame::StyledPanel);
    caption(Panel91, QStringLiteral("回路構成"), 4, 2);
    RadioButton1 = radio(Panel91, "RadioButton1", QStringLiteral("高圧側(L1-C1)"), 4, 22, 110);
    RadioButton2 = radio(Panel91, "RadioButton2", QStringLiteral("高圧側(L2-C2)"), 116, 22, 110);
    RadioButton3 = radio(Panel91, "RadioButton3", QStringLiteral("高圧側(L1-C2)"), 228, 22, 110);
    RadioButton4 = radio(Panel91, "RadioButton4", QStringLiteral("低圧側(L1-C1)"), 340, 22, 110);
    RadioButton5 = radio(Panel91, "RadioButton5", QString(), 452, 22, 18);
    caption(Panel91, QStringLiteral("12パルス効果"), 472, 24);
    RadioButton1->setChecked(true);

    // The 12-pulse circuit panel lies in front of the single-line diagram's.
    Panel67 = panel(g, "Panel67", 13, 95, 410, 560);
    Panel100 = panel(g, "Panel100", 13, 95, 410, 560);
    Panel100->hide();
    // The load entries cover the value cells of the load boxes that the
    // circuit picture draws at its foot, inside the cells' frame lines, so
    // that the value drawn there for the workbook's copy stays hidden.
    Edit24 = edit(Panel100, "Edit24", 12, 322, 43, 19);
    Edit25 = edit(Panel100, "Edit25", 152, 322, 43, 19);

    // Circuit inputs, one panel per input, right of the pictures. A symbol
    // label stands after each caption; the configuration view relabels it.
    constexpr int x = 431;
    constexpr int w = 250;
    constexpr int symbolX = 100;
    Panel57 = panel(g, "Panel57", x, 95, w, 46);
    caption(Panel57, QStringLiteral("遮断容量"), 4, 2);
    Edit10 = edit(Panel57, "Edit10", 4, 20, 80);
    caption(Panel57, QStringLiteral("[kA]"), 88, 24);

    Panel59 = panel(g, "Panel59", x, 143, w, 46);
    // "Z" with its subscript after the caption, then the pattern-B note.
    const QLabel* zsCaption = label(Panel59, QStringLiteral("系統側ｲﾝﾋﾟｰﾀﾞﾝｽ"), 4, 2);
    const QLabel* z = label(Panel59, QStringLiteral("Z"), zsCaption->geometry().right() + 4, 2);
    Label215 = label(Panel59, QStringLiteral("s"), z->geometry().right() + 1, 7);
    QFont subscript = Label215->font();
    subscript.setPointSize(7);
    Label215->setFont(subscript);
    Label215->setObjectName(QStringLiteral("Label215"));
    Label215->resize(12, 12);
    Edit11 = edit(Panel59, "Edit11", 4, 20, 70);
    caption(Panel59, QStringLiteral("[%]"), 78, 24);
    Panel59->hide();
    // Shown in pattern B only, in a size of its own: sized when first shown.
    Label217 = new QLabel(QStringLiteral("※電力に問い合わせ推奨"), g);
    Label217->setObjectName(QStringLiteral("Label217"));
    QFont note = Label217->font();
    note.setPointSize(8);
    Label217->setFont(note);
    Label217->move(x + Label215->geometry().right() + 8, 146);
    platform::fitWhenShown(Label217);
    Label217->hide();

    Panel65 = panel(g, "Panel65", x, 195, w, 80);
    caption(Panel65, QStringLiteral("動力変圧器"), 4, 2);
    Edit14 = edit(Panel65, "Edit14", 4, 20, 80);
    caption(Panel65, QStringLiteral("Ｐ [kVA]"), 88, 24);
    Edit19 = edit(Panel65, "Edit19", 4, 49, 80);
    caption(Panel65, QStringLiteral("％Ｘ"), 88, 53);
    Panel65->hide();

    Panel61 = panel(g, "Panel61", x, 195, w, 46);
    Label144 = label(Panel61, QStringLiteral("リアクトル"), 4, 2, 94);
    Label144->setObjectName(QStringLiteral("Label144"));
    Label210 = label(Panel61, QStringLiteral("％L"), symbolX, 2, 60);
    Label210->setObjectName(QStringLiteral("Label210"));
    Edit12 = edit(Panel61, "Edit12", 4, 20, 80);
    caption(Panel61, QStringLiteral("[%]"), 88, 24);

    // The inner panel holds the capacity and voltage rows; until pattern A
    // is first chosen it is one row high, and only the capacity shows.
    Panel63 = panel(g, "Panel63", x, 243, w, 51);
    Label146 = label(Panel63, QStringLiteral("コンデンサ"), 4, 2, 94);
    Label146->setObjectName(QStringLiteral("Label146"));
    Label208 = label(Panel63, QStringLiteral("Ｑc,Ｖc"), symbolX, 2, 60);
    Label208->setObjectName(QStringLiteral("Label208"));
    Panel64 = panel(Panel63, "Panel64", 0, 20, w, 29);
    Edit13 = edit(Panel64, "Edit13", 4, 0, 80);
    caption(Panel64, QStringLiteral("[kvar]"), 88, 4);
    Edit15 = edit(Panel64, "Edit15", 4, 29, 80);
    caption(Panel64, QStringLiteral("[kV]"), 88, 33);

    Panel93 = panel(g, "Panel93", x, 328, w, 46);
    caption(Panel93, QStringLiteral("No.2 リアクトル"), 4, 2);
    caption(Panel93, QStringLiteral("％L"), symbolX, 2);
    Edit18 = edit(Panel93, "Edit18", 4, 20, 80);
    caption(Panel93, QStringLiteral("[%]"), 88, 24);
    Panel93->hide();

    Panel86 = panel(g, "Panel86", x, 376, w, 80);
    caption(Panel86, QStringLiteral("No.2 コンデンサ"), 4, 2);
    caption(Panel86, QStringLiteral("Ｑc,Ｖc"), symbolX, 2);
    Edit16 = edit(Panel86, "Edit16", 4, 20, 80);
    caption(Panel86, QStringLiteral("[kvar]"), 88, 24);
    Edit17 = edit(Panel86, "Edit17", 4, 49, 80);
    caption(Panel86, QStringLiteral("[kV]"), 88, 53);
    Panel86->hide();

    // 12-pulse transformer data, in front of the power-transformer panel that
    // the 12-pulse view also shows.
    Panel101 = panel(g, "Panel101", x, 193, w + 5, 200);
    Panel101->hide();
    caption(Panel101, QStringLiteral("No.1動力変圧器"), 4, 2);
    Edit20 = edit(Panel101, "Edit20", 4, 20, 64);
    caption(Panel101, QStringLiteral("Ｐ1 [kVA]"), 72, 24);
    Edit21 = edit(Panel101, "Edit21", 130, 20, 40);
    caption(Panel101, QStringLiteral("％Ｘ"), 174, 24);
    caption(Panel101, QStringLiteral("No.2動力変圧器"), 4, 48);
    Edit22 = edit(Panel101, "Edit22", 4, 66, 64);
    caption(Panel101, QStringLiteral("Ｐ2 [kVA]"), 72, 70);
    Edit23 = edit(Panel101, "Edit23", 130, 66, 40);
    caption(Panel101, QStringLiteral("％Ｘ"), 174, 70);
    caption(Panel101, QStringLiteral("三相ブリッジ回路構成"), 4, 98);
    RadioButton6 = radio(Panel101, "RadioButton6", QStringLiteral("【Δ-Δ,Δ-Ｙ】"), 4, 116, 200);
    RadioButton7 = radio(Panel101, "RadioButton7", QStringLiteral("【Δ-Δ,Ｙ-Δ】"), 4, 136, 200);
    RadioButton8 = radio(Panel101, "RadioButton8", QStringLiteral("【Ｙ-Ｙ,Δ-Ｙ】"), 4, 156, 200);
    RadioButton9 = radio(Panel101, "RadioButton9", QStringLiteral("【Ｙ-Ｙ,Ｙ-Δ】"), 4, 176, 200);
    RadioButton6->setChecked(true);

    // Right half: the detailed calculation (the pattern-B unit builds the
    // half itself and moves these two panels into it).
    Panel82 = panel(p, "Panel82", 700 + 6, 56, 556, 600);
    Panel112 = panel(p, "Panel112", 700 + 6, 56, 556, 600);
    Panel112->hide();

    CheckBox6 = checkBox(p, "CheckBox6", QStringLiteral("5次と7次のみを表示する"), 580, 664, 200);
    CheckBox6->setChecked(true);
    CheckBox6->hide();
    CheckBox7 = checkBox(p, "CheckBox7", QStringLiteral("計算方式変更"), 800, 664, 200);
    CheckBox7->hide();

    // The 12-pulse results lie over the results of the other configurations.
    StringGrid4 = grid(p, "StringGrid4", 10, 4, QRect(580, 686, 686, 84));
    StringGrid5 = grid(p, "StringGrid5", 10, 4, QRect(580, 686, 686, 84));
    QFont pmincho = platform::widgetFont(platform::kPMincho);
    pmincho.setPointSize(9);
    for (platform::StringGrid* sg : {StringGrid4, StringGrid5}) {
        sg->setFont(pmincho);
        platform::setFontColour(sg, QColor(24, 84, 154));
    }
    StringGrid5->hide();

    Label126 = label(p, QStringLiteral("（注）本様式により難い場合は，別の様式を用いてもよい。"), 8, 776);

    Panel97 = panel(client_, "Panel97", 0, 0, 300, 80);
    Panel97->hide();

    Edit10->setText(QStringLiteral("12.5"));
    Edit12->setText(QStringLiteral("6"));
    Edit15->setText(QStringLiteral("7.02"));
    Edit17->setText(QStringLiteral("7.02"));
    Edit18->setText(QStringLiteral("6"));
}

QPushButton* TForm1::stepButton(const char* name, const QString& caption, std::function<void()> step) {
    auto* b = new QPushButton(caption, client_);
    b->setObjectName(QLatin1String(name));
    b->hide();
    platform::onPress(b, std::move(step));
    return b;
}

void TForm1::buildStepButtons() {
    Button1 = stepButton("Button1", QStringLiteral("開く"), [this] { Button1Click(); });
    Button2 = stepButton("Button2", QStringLiteral("保存"), [this] { Button2Click(); });
    Button7 = stepButton("Button7", QStringLiteral("①　 高調波電流計算"), [this] { Button7Click(); });
    Button10 = stepButton("Button10", QStringLiteral("①-1 高調波電流発生率の再書込"), [this] { Button10Click(); });
    Button11 = stepButton("Button11", QStringLiteral("①-2 高調波流出電流の合計"), [this] { Button11Click(); });
    Button12 = stepButton("Button12", QStringLiteral("連続計算"), [this] { Button12Click(); });
    Button30 = stepButton("Button30", QStringLiteral("最終確認　判定"), [this] { Button30Click(); });
    Button46 = stepButton("Button46", QStringLiteral("HELPの取り消し"), [this] { Button46Click(); });
    Button79 = stepButton("Button79", QStringLiteral("保存"), [this] { Button79Click(); });
    Button80 = stepButton("Button80", QStringLiteral("読込"), [this] { Button80Click(); });
}

void TForm1::FormCreate() {
    strFileName = platform::programPath();
    strFilePath = platform::programFolder();

    // The window's size is fixed; the client area starts one pixel narrower
    // than the width every resize restores.
    client_->setFixedWidth(kClientWidthAtCreation);
    resize(kClientWidthAtCreation, kWindowHeight);

    patarn = 0;
    KEISAN_AB = 0;

    // Today's date with the Japanese era, as the sheet shows it.
    const QDate today = platform::today();
    gengou = QStringLiteral("令和");
    const int eraYear = today.year() - 2018;
    nen = eraYear == 1 ? QStringLiteral("元") : QString::number(eraYear);
    tuki = QString::number(today.month());
    niti = QString::number(today.day());
    hizuke = gengou + nen + QStringLiteral("年") + tuki + QStringLiteral("月") + niti + QStringLiteral("日");
    Label165->setText(hizuke);
    if (tuki.size() == 1) tuki.prepend(QLatin1Char('0'));
    if (niti.size() == 1) niti.prepend(QLatin1Char('0'));
    const QString todayText = QString::number(today.year()) + QLatin1Char('/') + tuki + QLatin1Char('/') + niti;
    if (Edit5->text().isEmpty()) Edit5->setText(todayText);
    if (Edit7->text().isEmpty()) Edit7->setText(todayText);

    // Column widths and fixed texts of the grids.
    for (int col = 0; col < kiki::colCount; ++col) StringGrid1->setColWidth(col, kGrid1Widths[col]);
    for (int row = 0; row < kiki::rowCount; ++row) StringGrid1->setCell(kiki::colKikiNo, row, QString::number(row + 1));

    static constexpr int grid2Widths[12] = {227, 56, 97, 50, 49, 49, 49, 49, 49, 49, 49, -1};
    for (int col = 0; col < 12; ++col) StringGrid2->setColWidth(col, grid2Widths[col]);
    namespace texts = sheets::texts;
    StringGrid2->setCell(0, 0, QString::fromUtf16(texts::kTotalsSumScreen));
    StringGrid2->setCell(0, 1, QString::fromUtf16(texts::kTotalsReduced));
    StringGrid2->setCell(0, 2, QString::fromUtf16(texts::kTotalsLimit));
    StringGrid2->setCell(0, 3, QString::fromUtf16(texts::kTotalsSecondStep));
    StringGrid2->setCell(2, 0, QString::fromUtf16(texts::kTotalsIn));
    StringGrid2->setCell(2, 1, QString::fromUtf16(texts::kTotalsInBeta));
    StringGrid2->setCell(2, 2, QString::fromUtf16(texts::kTotalsInGamma));
    StringGrid2->setCell(2, 3, QString::fromUtf16(texts::kTotalsVerdict));

    static constexpr int grid3Widths[10] = {99, 50, 49, 49, 49, 49, 49, 49, 48, -1};
    for (int col = 0; col < 10; ++col) StringGrid3->setColWidth(col, grid3Widths[col]);
    StringGrid3->setCell(0, 0, QStringLiteral("上限値 [mA]"));

    static constexpr int grid45Widths[10] = {284, 49, 49, 49, 49, 49, 49, 49, 47, -1};
    for (platform::StringGrid* g : {StringGrid4, StringGrid5}) {
        for (int col = 0; col < 10; ++col) g->setColWidth(col, grid45Widths[col]);
        g->setCell(0, 0, QStringLiteral("計算書(その1)の高調波流出電流 [mA]"));
        g->setCell(0, 1, QStringLiteral("低減後の高調波流出電流 [mA]"));
        g->setCell(0, 2, QStringLiteral("高調波流出電流の上限値 [mA]"));
        g->setCell(0, 3, QStringLiteral("対策要否判定"));
    }

    // No visible cell of the result grids is selected.
    StringGrid2->setCurrent(11, 0);
    StringGrid3->setCurrent(9, 0);
    StringGrid4->setCurrent(9, 0);
    StringGrid5->setCurrent(9, 0);

    FormResize();
    // Placed before it is first shown, so that the window system takes the
    // place as the frame's even where it learns the frame only later.
    platform::placeOnScreen(this);
}

void TForm1::FormActivate() {
    platform::setChecked(CheckBox6, true);
    try {
        Button80Click();
    } catch (const platform::FileError&) {
        // An unreadable settings file is reported once; the activation goes on.
        platform::showRuntimeError(std::current_exception());
    }
    if (!firstActivationDone_) {
        firstActivationDone_ = true;
        const QStringList args = platform::arguments();
        if (!args.isEmpty()) {
            // The caption and FileName follow the file only once it has opened.
            openProject(args.front());
            show();
        }
    }
}

void TForm1::FormResize() {
    if (resizing_) return;
    resizing_ = true;
    client_->setFixedWidth(kClientWidth);
    setFixedSize(kClientWidth, kWindowHeight);
    Panel1->setFixedWidth(width() + 200);
    StringGrid1->resize(equipmentGridWidth(*StringGrid1), StringGrid1->height());
    Panel27->move(Panel27->x(), StringGrid1->geometry().bottom() + 1);
    Panel27->setFixedWidth(Panel1->width() - 19);
    Panel43->setFixedWidth(StringGrid1->width());
    resizing_ = false;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

// The window opens centred on the screen's available area; on a screen too
// small for it, its top-left corner stays on the screen, so that the menu and
// the header fields can be reached. Where the window system knows the frame
// when the window is first shown, the window is placed again by its real
// frame; it is not moved on later.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_ || event->spontaneous()) return;
    placed_ = true;
    if (frameGeometry().size() != size()) platform::placeOnScreen(this);
}

void TForm1::closeEvent(QCloseEvent* event) { event->accept(); }

void TForm1::N5Click() { close(); }
