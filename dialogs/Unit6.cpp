/*
 * Shows a fixed table of standard capacitor ratings and hands one rated capacity back through
 * Edit1. fillTable writes the column pair for the chosen frequency into the grid, once at
 * construction and again on each radio change. A mouse release on a rating row copies that row's
 * rated capacity into Edit1 and the rated voltage into Edit2. OK, or a double-click, sets p before
 * accepting. The overridden done() then runs FormClose, which clears Edit1 unless p was set, and
 * FormActivate resets p on each opening.
 */
#include "dialogs/Unit6.h"

#include "platform/colours.h"
#include "platform/events.h"
#include "platform/widgets.h"

#include <QLabel>
#include <QPainter>

using namespace platform::colours;

namespace {

// Standard ratings: installed capacity and rated capacity [kvar] at 60 Hz and 50 Hz.
struct CondenserRow {
    const char* capacity60;
    const char* rated60;
    const char* capacity50;
    const char* rated50;
};

// Row i of this table fills grid row i + 1, because grid row 0 holds the captions.
constexpr CondenserRow condenserTable[14] = {
    {"12", "12.8", "10", "10.6"}, {"18", "19.1", "15", "16.0"}, {"24", "25.5", "20", "21.3"},
    {"30", "31.9", "25", "26.6"}, {"36", "38.3", "30", "31.9"}, {"50", "53.2", "50", "53.2"},
    {"75", "79.8", "75", "79.8"}, {"100", "106", "100", "106"}, {"150", "160", "150", "160"},
    {"200", "213", "200", "213"}, {"250", "266", "250", "266"}, {"300", "319", "300", "319"},
    {"400", "426", "400", "426"}, {"500", "532", "500", "532"},
};

constexpr const char16_t* kCaptions[4] = {u"回路電圧", u"定格電圧", u"定格設備容量", u"定格容量"};
// The capacity handed back is always taken from this column, whichever column of the row was
// clicked.
constexpr int kRatedColumn = 3;  // "定格容量": the capacity handed back
constexpr int kRowCount = 15;    // the caption row and the fourteen ratings
constexpr int kRowHeight = 18;

// Every rating is for a 6.6 kV circuit: capacitors rated 7.02 kV.
const QString kRatedVoltage = QStringLiteral("7.02");

const QColor kCaptionRow(39, 89, 192);

}  // namespace

TForm6::TForm6(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("コンデンサ選定フォーム"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    RadioButton1 = new QRadioButton(QStringLiteral("60Hz"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(16, 10, 70, 20);
    RadioButton2 = new QRadioButton(QStringLiteral("50Hz"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(96, 10, 70, 20);
    RadioButton1->setChecked(true);

    StringGrid1 = new platform::StringGrid(4, kRowCount, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setDefaultRowHeight(kRowHeight);
    static constexpr int widths[4] = {75, 75, 105, 75};
    // Each column adds one pixel of grid line to its width. Traced: 2 + (75+1) + (75+1) + (105+1)
    // + (75+1) = 336 wide, and the height is 2 + 15 × 19 = 287, so every row shows without a
    // scroll bar.
    int gridWidth = 2;  // the frame
    for (int c = 0; c < 4; ++c) {
        StringGrid1->setColWidth(c, widths[c]);
        gridWidth += widths[c] + 1;
    }
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setGeometry(16, 36, gridWidth, 2 + kRowCount * (kRowHeight + 1));
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setCellPainter([this](QPainter& canvas, const QRect& rect, int col, int row, platform::CellState) {
        StringGrid1DrawCell(canvas, col, row, rect);
    });

    // QRect::right() is left + width − 1, so the controls start 14 px past the grid: 16 + 336 − 1
    // + 14 = 365.
    const int right = StringGrid1->geometry().right() + 14;
    auto* hint = new QLabel(QStringLiteral("※直接書込みもOK"), this);
    hint->setGeometry(right, 44, 110, 18);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(right, 64, 96, 28);
    Edit1->setAlignment(Qt::AlignCenter);
    QFont bold = Edit1->font();
    bold.setBold(true);
    bold.setPixelSize(15);
    Edit1->setFont(bold);
    platform::setColour(Edit1, QPalette::Text, kRed);
    // The hidden Edit2 carries the rated voltage back to the caller. It is set again on every pick
    // and on OK, so it always holds 7.02 when read.
    Edit2 = new QLineEdit(kRatedVoltage, this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->hide();
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(right, 104, 96, 32);
    setFixedSize(right + 96 + 16, StringGrid1->geometry().bottom() + 12);

    // The 60 Hz table is filled here to match RadioButton1, which starts checked.
    fillTable(false);
    platform::onClick(RadioButton1, [this] { RadioButton1Click(); });
    platform::onClick(RadioButton2, [this] { RadioButton2Click(); });
    platform::onPress(Button1, [this] { Button1Click(); });

    // The caption row is a fixed row: a press or release on it, or beside
    // the cells, leaves the highlight on the rating last picked.
    auto keepHighlight = [this](const QPoint& pos) {
        int col, row;
        // mouseToCell fails for a point outside the cells; the caption row (0) is treated the same
        // way. In both cases the current cell goes back to the row last picked. That is row 0
        // before any pick, and the painter never highlights row 0.
        if (!StringGrid1->mouseToCell(pos, col, row) || row < 1)
            StringGrid1->setCurrent(StringGrid1->col(), pickedRow_);
    };
    QObject::connect(StringGrid1, &platform::StringGrid::mousePressed, this,
                     [keepHighlight](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) { keepHighlight(pos); });
    // On release, the highlight is corrected first, and only then is the cell under the pointer
    // resolved and the pick handled.
    QObject::connect(StringGrid1, &platform::StringGrid::mouseReleased, this,
                     [this, keepHighlight](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) {
                         keepHighlight(pos);
                         int col, row;
                         StringGrid1->mouseToCell(pos, col, row);
                         platform::invokeStep([&] { StringGrid1MouseUp(col, row); });
                     });
    QObject::connect(StringGrid1, &platform::StringGrid::gridDoubleClicked, this,
                     [this] { platform::invokeStep([this] { StringGrid1DblClick(); }); });
}

// Only p is reset here. Edit1 keeps whatever it held at the last close.
void TForm6::FormActivate() { p = 0; }

void TForm6::RadioButton1Click() {
    // The click handler checks the state, so a click on the already-checked button rebuilds the
    // same table and nothing else.
    if (RadioButton1->isChecked()) fillTable(false);
}

void TForm6::RadioButton2Click() {
    if (RadioButton2->isChecked()) fillTable(true);
}

void TForm6::fillTable(bool fiftyHertz) {
    for (int c = 0; c < 4; ++c) StringGrid1->setCell(c, 0, QString::fromUtf16(kCaptions[c]));
    for (int i = 0; i < 14; ++i) {
        const CondenserRow& r = condenserTable[i];
        // Every rating is for a 6600 V circuit with 7020 V capacitors, so these two columns are
        // the same at both frequencies.
        StringGrid1->setCell(0, i + 1, QStringLiteral("6600V"));
        StringGrid1->setCell(1, i + 1, QStringLiteral("7020"));
        StringGrid1->setCell(2, i + 1, QLatin1String(fiftyHertz ? r.capacity50 : r.capacity60));
        StringGrid1->setCell(3, i + 1, QLatin1String(fiftyHertz ? r.rated50 : r.rated60));
    }
}

void TForm6::StringGrid1MouseUp(int col, int row) {
    // Only a rating row is a pick: the caption row and the space below the
    // last row hand back nothing.
    if (row < 1 || row >= kRowCount) return;
    pickedRow_ = row;
    // A row hit with no column (col −1) falls back to column 0, so a current cell exists and the
    // painter highlights the row.
    StringGrid1->setCurrent(col < 0 ? 0 : col, row);
    // Edit1 can also be typed into directly; a later pick overwrites whatever was typed.
    Edit1->setText(StringGrid1->cell(kRatedColumn, row));
    Edit2->setText(kRatedVoltage);
}

void TForm6::StringGrid1DblClick() { Button1->click(); }

void TForm6::Button1Click() {
    // p must be set before accept(), because accept() reaches done() and FormClose, which would
    // otherwise clear Edit1.
    p = 1;
    Edit2->setText(kRatedVoltage);
    accept();
}

void TForm6::FormClose() {
    // Closed other than by OK: the caller finds no capacity and changes nothing.
    if (p == 0) Edit1->clear();
}

void TForm6::done(int result) {
    // FormClose runs before the base class closes the dialog, so Edit1 is already cleared or kept
    // by the time the caller's exec() returns.
    FormClose();
    platform::Form::done(result);
}

void TForm6::StringGrid1DrawCell(QPainter& canvas, int col, int row, const QRect& rect) {
    const QPalette& pal = StringGrid1->palette();
    const bool caption = row == 0;
    // Only the current row counts as picked, and only when the grid has a valid current index. The
    // caption row is never highlighted.
    const bool picked = !caption && StringGrid1->currentIndex().isValid() && row == StringGrid1->row();
    canvas.fillRect(rect, caption ? kCaptionRow : picked ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    QFont f = StringGrid1->font();
    f.setPointSize(10);
    canvas.setFont(f);
    canvas.setPen(caption ? kWhite : picked ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    // Text is inset 3 px on the left and centred in what remains, in a 10-point copy of the grid's
    // font.
    canvas.drawText(rect.adjusted(3, 0, 0, 0), Qt::AlignCenter | Qt::TextSingleLine, StringGrid1->cell(col, row));
}
