/*
 * Shows reference %X values of transformers by capacity for one of nine kinds, and hands a picked
 * pair back to one of three field pairs of the main window. Each kind's radio button, and each
 * activation, refills the grid from trafoXTable through the hidden Button1's handler. A release on
 * a %X cell puts that value into Edit1 and the row's capacity into Label6. OK, or a double-click,
 * sets p and closes through done(), whose FormClose writes the pair into the main window according
 * to point, or clears Edit1 when p is not 1.
 */
#include "dialogs/Unit8.h"

#include "app/forms.h"
#include "dialogs/trafo_x_table.h"
#include "mainwindow/BREVALD.h"
#include "platform/colours.h"
#include "platform/events.h"
#include "platform/system.h"
#include "platform/widgets.h"

#include <QPainter>

using namespace platform::colours;

namespace {

// The caption row and the capacity column of the table.
const QColor kFixedColour(24, 84, 154);

constexpr int kColumns = 3;
// One caption row followed by up to 14 capacity rows of the chosen kind.
constexpr int kRows = 15;
constexpr int kColumnWidth = 75;
constexpr int kRowHeight = 23;
constexpr int kColKva = 0;
constexpr int kCaptionRow = 0;

constexpr const char16_t* kCaptions[kColumns] = {u"[kVA]", u"50Hz [％]", u"60Hz [％]"};

constexpr const char16_t* kNotes[] = {
    u"※新設などで％Ｚが不明の場合は変圧器容量に該当する％Ｘを用いて計算しても良い。",
    u" \u3000ただし、この参考ﾃﾞｰﾀｰは比較的低い％Ｘを持つ変圧器であるため、高調波流出電流は",
    u"\u3000\u3000大きめに算出する傾向になる事をご理解ください。",
};

// The text Label6 holds until a capacity is picked for the first time.
const QString kLabel6Initial = QStringLiteral("Label6");

QLabel* label(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->adjustSize();
    l->move(x, y);
    return l;
}

}  // namespace

TForm8::TForm8(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("変圧器インピーダンス【参考値】"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    GroupBox1 = new QGroupBox(QStringLiteral("インピーダンス表"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 250, 250);
    QRadioButton** named[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5,
                              &RadioButton6, &RadioButton7, &RadioButton8, &RadioButton9};
    // Each button is stored twice: once under its named member and once in kindButtons, which
    // Button1Click scans to find the checked kind.
    for (std::size_t i = 0; i < kindButtons.size(); ++i) {
        auto* r = new QRadioButton(QString::fromUtf16(trafoXTable[i].name), GroupBox1);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        r->setGeometry(12, 24 + 25 * static_cast<int>(i), 230, 20);
        *named[i] = r;
        kindButtons[i] = r;
    }
    RadioButton1->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("ﾃﾞｰﾀｰの選別処理"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    platform::onPress(Button1, [this] { Button1Click(); });
    // Any kind click refills the grid. Edit1 and Label6 keep the previous pick until a new cell is
    // released.
    for (QRadioButton* r : kindButtons) platform::onClick(r, [this] { Button1Click(); });

    // The picked values and OK, under the kinds.
    Label6 = new QLabel(kLabel6Initial, this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(16, 290, 100, 26);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setFrameShape(QFrame::Panel);
    Label6->setFrameShadow(QFrame::Sunken);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(136, 290, 100, 26);
    Edit1->setAlignment(Qt::AlignCenter);
    QFont bold = Edit1->font();
    bold.setBold(true);
    Edit1->setFont(bold);
    platform::setFontColour(Edit1, kRed);
    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(16, 330, 220, 30);
    platform::onPress(Button2, [this] { Button2Click(); });

    // The table, with its headings above it.
    constexpr int gridLeft = 272;
    constexpr int gridTop = 30;
    QLabel* kvaHeading = label(this, QStringLiteral("変圧器容量"), gridLeft, gridTop - 18);
    kvaHeading->setGeometry(gridLeft + 2, gridTop - 18, kColumnWidth, 16);
    kvaHeading->setAlignment(Qt::AlignCenter);
    QLabel* xHeading = label(this, QStringLiteral("％Ｘ(自己容量ベース)"), gridLeft, gridTop - 18);
    xHeading->setGeometry(gridLeft + 2 + kColumnWidth + 1, gridTop - 18, 2 * kColumnWidth + 1, 16);
    xHeading->setAlignment(Qt::AlignCenter);

    StringGrid1 = new platform::StringGrid(kColumns, kRows, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setDefaultRowHeight(kRowHeight);
    const int frame = 2 * StringGrid1->frameWidth();
    // Each column and row adds one pixel of grid line. Traced: 3 × 76 = 228 and 15 × 24 = 360,
    // each plus both frame widths, so all fifteen rows show without scrolling.
    StringGrid1->setGeometry(gridLeft, gridTop, kColumns * (kColumnWidth + 1) + frame,
                             kRows * (kRowHeight + 1) + frame);
    StringGrid1->setCellPainter(
        [this](QPainter& canvas, const QRect& rect, int col, int row, platform::CellState state) {
            StringGrid1DrawCell(canvas, col, row, rect, state);
        });
    QObject::connect(StringGrid1, &platform::StringGrid::mouseReleased, this,
                     [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) {
                         int col, row;
                         StringGrid1->mouseToCell(pos, col, row);
                         platform::invokeStep([&] { StringGrid1MouseUp(col, row); });
                     });
    QObject::connect(StringGrid1, &platform::StringGrid::gridDoubleClicked, this,
                     [this] { platform::invokeStep([this] { StringGrid1DblClick(); }); });

    const int notesTop = gridTop + StringGrid1->height() + 10;
    for (int i = 0; i < 3; ++i) label(this, QString::fromUtf16(kNotes[i]), 16, notesTop + 18 * i);

    setFixedSize(gridLeft + StringGrid1->width() + 16, notesTop + 3 * 18 + 10);
    FormCreate();
}

void TForm8::FormCreate() {
    // The column widths are set only after the geometry above, which already assumed 75 px per
    // column.
    for (int c = 0; c < kColumns; ++c) StringGrid1->setColWidth(c, kColumnWidth);
}

void TForm8::FormActivate() {
    p = 0;
    // Activation refills the grid but leaves Edit1 and Label6 alone. After an earlier OK, pressing
    // OK again without a pick hands the same pair over once more.
    Button1Click();
}

void TForm8::Button1Click() {
    // Every cell is blanked first, so a kind with fewer rows leaves no rows behind from the kind
    // shown before.
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) StringGrid1->setCell(col, row, QString());
    for (int col = 0; col < kColumns; ++col) StringGrid1->setCell(col, kCaptionRow, QString::fromUtf16(kCaptions[col]));
    for (std::size_t kind = 0; kind < kindButtons.size(); ++kind) {
        if (!kindButtons[kind]->isChecked()) continue;
        int row = kCaptionRow + 1;
        // Rows start at 1 under the captions. Capacity goes to column 0, then the 50 Hz and 60 Hz
        // values go to columns 1 and 2.
        for (const TrafoXRow& r : trafoXTable[kind].rows) {
            StringGrid1->setCell(0, row, QLatin1String(r.kva));
            StringGrid1->setCell(1, row, QLatin1String(r.hz50));
            StringGrid1->setCell(2, row, QLatin1String(r.hz60));
            ++row;
        }
    }
}

void TForm8::StringGrid1MouseUp(int col, int row) {
    // A release beside the cells (col and row -1) takes nothing. Only a %X
    // cell of a transformer is a pick: the capacity column, the caption row
    // and the rows below the kind's last one give a beep instead.
    if (col >= 0 && row >= 0) {
        const QString x = StringGrid1->cell(col, row);
        const QString kva = StringGrid1->cell(kColKva, row);
        // A blank %X or capacity cell marks a row past the kind's data; such a release beeps
        // instead of picking.
        if (col == kColKva || row == kCaptionRow || x.isEmpty() || kva.isEmpty()) {
            platform::beep();
        } else {
            Edit1->setText(x);
            Label6->setText(kva);
        }
    }
    // OK gets the focus after every release, whether or not the release made a pick.
    Button2->setFocus();
}

void TForm8::StringGrid1DblClick() { Button2Click(); }

void TForm8::Button2Click() {
    // p must be 1 before done(), so that FormClose copies the pick instead of clearing Edit1.
    p = 1;
    done(QDialog::Accepted);
}

void TForm8::done(int result) {
    FormClose();
    platform::Form::done(result);
}

void TForm8::FormClose() {
    // A close other than by OK clears Edit1 and returns early, so Label6 keeps its text and the
    // main window is left unchanged.
    if (p != 1) {
        Edit1->clear();
        return;
    }
    // Nothing picked yet in this run: there is no value to hand over, and the
    // placeholder must not end up in a capacity field.
    const QString x = Edit1->text();
    const QString kva = Label6->text();
    if (x.isEmpty() || kva.isEmpty() || kva == kLabel6Initial || !Form1) return;
    // point selects which main-window pair receives the pick. For example, point 2 sends %X to
    // Edit21 and the capacity to Edit20. Any value other than 1, 2 or 3 writes nothing.
    switch (point) {
        case 1:
            Form1->Edit19->setText(x);
            Form1->Edit14->setText(kva);
            break;
        case 2:
            Form1->Edit21->setText(x);
            Form1->Edit20->setText(kva);
            break;
        case 3:
            Form1->Edit23->setText(x);
            Form1->Edit22->setText(kva);
            break;
        default:
            break;
    }
}

void TForm8::StringGrid1DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state) {
    // The capacity column and the caption row are drawn in the fixed colour with white text even
    // when selected. Only %X cells show the selection highlight.
    const bool fixed = col == kColKva || row == kCaptionRow;
    const QPalette& pal = StringGrid1->palette();
    QColor fill = pal.color(QPalette::Base);
    QColor text = pal.color(QPalette::Text);
    if (fixed) {
        fill = kFixedColour;
        text = kWhite;
    } else if (state.selected) {
        fill = pal.color(QPalette::Highlight);
        text = pal.color(QPalette::HighlightedText);
    }
    canvas.fillRect(rect, fill);
    QFont f = StringGrid1->font();
    f.setPointSize(10);
    canvas.setFont(f);
    canvas.setPen(text);
    canvas.drawText(rect.adjusted(3, 0, 0, 0), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                    StringGrid1->cell(col, row));
}
