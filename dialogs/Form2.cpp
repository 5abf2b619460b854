/*
 * Builds the circuit-classification dialog over a picture of the class table: nineteen buttons for
 * fixed classes, a class-10 button with a one-row grid for values typed in by the user, and a
 * hidden line edit that moves over the grid cell being typed. A fixed class takes Ki and eight
 * rates from syogenTable at the button's index, while class 10 takes them from grid columns 0..8.
 * Both pass through apply into the entry dialog inp and the main window's rates, and then the
 * dialog closes. ux1 and uy1 carry the edited cell between the mouse handler, the editor's Enter
 * step and placeEditor.
 */
#include "dialogs/Form2.h"

#include "app/forms.h"
#include "dialogs/Input.h"
#include "dialogs/syogen_layout.h"
#include "mainwindow/BREVALD.h"
#include "mainwindow/syogen_table.h"
#include "platform/colours.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/widgets.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

using namespace platform::colours;

namespace {

namespace sl = syogen_layout;

const QColor kBackground(24, 83, 154);
const QColor kSubtitle(208, 224, 253);

// The classes that ask before they are applied: their calculation on sheet 2
// assumes a plain three-phase bridge.
struct ClassQuestion {
    // Compared as text with the class number of the row that was clicked.
    const char* kairoSyubetu;
    const char16_t* text;
};
// Only classes 11, 12 and 13 ask; any answer but Yes leaves the dialog open and writes nothing.
constexpr ClassQuestion kQuestions[] = {
    {"11", u"三相ブリッジ回路での計算でよろしいですか？"},
    {"12",
     u"三相ブリッジ回路での計算でよろしいですか？　　　 　　　　※12パルスの場合「計算書２」は自作でお願いします。"},
    {"13",
     u"三相ブリッジ回路での計算でよろしいですか？　　　 　　　　※24パルスの場合「計算書２」は自作でお願いします。"},
};

constexpr const char16_t* kUserClassNotice =
    u"※機器メーカーに「高調波発生機器製造業者申請書」を頂き、電力申請時に添付が必要となります。";

// The class-10 grid: Ki and the eight rates in columns 0..8; column 9 is
// hidden and parks the selection so that no visible cell shows selected.
constexpr int kGridCells = 9;
// Edit1KeyPress advances ux1 up to this column, and reaching it means that the last rate has been
// entered.
constexpr int kParkColumn = 9;
constexpr int kGridColumnWidth = 53;
constexpr int kEditorLeft = 512;
// One column width plus one, so the editor sits at x = 512 + 54 × col; column 3 puts it at x =
// 674.
constexpr int kEditorPitch = 54;
constexpr int kEditorTop = 597;

// The font starts from the parent's, so only the size and weight change; the label is sized to its
// text before it is placed.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, const QColor& colour, int pixels,
              bool bold) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f = parent->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    l->setFont(f);
    platform::setColour(l, QPalette::WindowText, colour);
    l->adjustSize();
    l->move(x, y);
    return l;
}

// The caption is the class number itself, which FormActivate compares with the entry dialog's
// class.
QPushButton* classButton(QWidget* parent, const sl::ClassRow& row, const QRect& place) {
    auto* b = new QPushButton(QString::fromLatin1(row.kairoSyubetu), parent);
    b->setObjectName(QLatin1String(row.buttonName));
    b->setGeometry(place);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

Tsyogen::Tsyogen(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("syogen"));
    setWindowTitle(QStringLiteral("回路種別フォーム"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont base = platform::widgetFont(platform::kGothic);
    base.setPixelSize(12);
    setFont(base);

    Panel1 = colouredPanel(this, "Panel1", QRect(0, 0, 1020, 640), kBackground);
    Label2 = label(Panel1, "Label2", QStringLiteral("高調波発生機器からの高調波流出電流計算諸元表"), 16, 2, Qt::yellow,
                   19, true);
    Label1 = label(Panel1, "Label1", QStringLiteral("[機器明細・発生量算定計算諸元]"), 16, 28, kSubtitle, 12, false);

    Panel6 = colouredPanel(Panel1, "Panel6", QRect(450, 3, 557, 40), kCream);
    GroupBox1 = new QGroupBox(Panel6);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(2, 0, 553, 38);
    Label11 = label(GroupBox1, "Label11", QStringLiteral("※回路分類の番号を選んでください"), 0, 0, kGreen, 24, true);
    Label11->setGeometry(0, 3, 553, 32);
    Label11->setAlignment(Qt::AlignCenter);

    // The table picture is decoded when the dialog is first shown.
    Image1 = new platform::PictureLabel(Panel1, [] { return QPixmap(QStringLiteral(":/pictures/syogen_table.jpg")); });
    Image1->setObjectName(QStringLiteral("Image1"));
    // Only the size is set here; FormCreate moves the picture into place.
    Image1->resize(sl::kPictureWidth, sl::kPictureHeight);

    // The nineteen fixed classes over the picture's class-number column.
    QPushButton** named[] = {&Button1,  &Button2,  &Button3,  &Button4,  &Button5,  &Button6,  &Button7,
                             &Button8,  &Button9,  &Button10, &Button11, &Button12, &Button13, &Button14,
                             &Button15, &Button16, &Button17, &Button18, &Button19};
    // Button i takes its caption, name and rectangle from kClassRows[i], and its handler index i
    // also selects syogenTable[i] in ClassButtonClick, so the two tables must share their order.
    for (int i = 0; i < 19; ++i) {
        const sl::ClassRow& row = sl::kClassRows[static_cast<std::size_t>(i)];
        *named[i] = classButton(Panel1, row, row.button);
        // classButtons keeps the same order, so FormActivate and the Enter filter can walk every
        // class button.
        classButtons[static_cast<std::size_t>(i)] = *named[i];
        platform::onPress(*named[i], [this, i] { ClassButtonClick(i); });
    }

    // Class "10": its button on the green panel, the grid on the navy frame.
    Panel11 = colouredPanel(Panel1, "Panel11", sl::kPanel11, kLeafGreen);
    // The last row of kClassRows is class 10.
    const sl::ClassRow& userRow = sl::kClassRows.back();
    // Row rectangles are in Panel1 coordinates; subtracting Panel11's top-left puts the button on
    // the same spot inside the green panel.
    Button20 = classButton(Panel11, userRow, userRow.button.translated(-sl::kPanel11.topLeft()));
    classButtons.back() = Button20;
    platform::onPress(Button20, [this] { Button20Click(); });

    Panel2 = colouredPanel(Panel1, "Panel2", sl::kPanel2, kNavy);
    // Ten columns and one row: Ki, the eight rates and the park column.
    StringGrid1 = new platform::StringGrid(10, 1, Panel1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(sl::kStringGrid1);
    StringGrid1->setFrameShape(QFrame::NoFrame);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setDefaultRowHeight(20);
    // The cell state is ignored, so a current or selected cell is drawn like any other.
    StringGrid1->setCellPainter([this](QPainter& canvas, const QRect& rect, int col, int row, platform::CellState) {
        StringGrid1DrawCell(canvas, col, row, rect);
    });
    QObject::connect(StringGrid1, &platform::StringGrid::mouseReleased, this,
                     [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) {
                         int col, row;
                         // Releases outside every cell are ignored.
                         if (!StringGrid1->mouseToCell(pos, col, row)) return;
                         platform::invokeStep([&] { StringGrid1MouseUp(col, row); });
                     });

    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(kEditorLeft, kEditorTop, 50, 21);
    Edit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Hidden until a grid cell is clicked; eventFilter catches its Enter.
    Edit1->hide();
    Edit1->installEventFilter(this);

    Button21 = new QPushButton(QStringLiteral("All Clear"), Panel1);
    Button21->setObjectName(QStringLiteral("Button21"));
    Button21->setGeometry(sl::kButton21);
    Button21->setCursor(Qt::PointingHandCursor);
    platform::onPress(Button21, [this] { Button21Click(); });

    // No button is a default: Enter presses only the button that has the focus.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // With no default button, eventFilter turns Enter on these buttons into a click.
    for (QPushButton* b : classButtons) b->installEventFilter(this);
    Button21->installEventFilter(this);

    setFixedSize(1020, 640);
    FormCreate();
}

void Tsyogen::FormCreate() {
    Image1->move(sl::kPictureLeft, sl::kPictureTop);
    for (int c = 0; c < kGridCells; ++c) StringGrid1->setColWidth(c, kGridColumnWidth);
    StringGrid1->setColWidth(kParkColumn, -1);
    StringGrid1->setCurrent(kParkColumn, 0);
}

void Tsyogen::FormActivate() {
    Edit1->hide();
    // Without an entry dialog the captions are compared with an empty string.
    const QString current = inp ? inp->Edit7->text() : QString();
    // Used when no button's caption matches the entry dialog's class.
    QPushButton* target = Button7;
    for (QPushButton* b : classButtons) {
        if (b->text() == current) {
            target = b;
            break;
        }
    }
    target->setFocus();
}

void Tsyogen::apply(const QString& kairoSyubetu, const QString& Ki, const std::array<QString, 8>& rates) {
    // Without the entry dialog nothing is written, not even the main window's rates.
    if (!inp) return;
    inp->Edit7->setText(kairoSyubetu);
    inp->Edit8->setText(Ki);
    // Eight pointers into the main window; rates[i] is written through the i-th one.
    const std::array<QString*, 8> targets = Form1->rates();
    for (std::size_t i = 0; i < targets.size(); ++i) *targets[i] = rates[i];
}

void Tsyogen::ClassButtonClick(int index) {
    // index is the button's position, 0..18, used directly as the row of syogenTable.
    const TSyogenRow& row = syogenTable[static_cast<std::size_t>(index)];
    const QString kairoSyubetu = QString::fromLatin1(row.kairoSyubetu);
    for (const ClassQuestion& q : kQuestions) {
        if (kairoSyubetu != QLatin1String(q.kairoSyubetu)) continue;
        const int answer = platform::showMessage(platform::MessageKind::Information, QString::fromUtf16(q.text),
                                                 platform::ButtonYes | platform::ButtonNo);
        if (answer != platform::ButtonYes) return;
    }
    std::array<QString, 8> rates;
    for (std::size_t i = 0; i < rates.size(); ++i) rates[i] = QString::fromLatin1(row.hasseiryou[i]);
    apply(kairoSyubetu, QString::fromLatin1(row.Ki), rates);
    accept();
}

void Tsyogen::Button20Click() {
    // The notice appears every time, before the grid values are applied.
    platform::showMessage(platform::MessageKind::Information, QString::fromUtf16(kUserClassNotice), platform::ButtonOk);
    std::array<QString, 8> rates;
    // Columns 1..8 are the rates and column 0 is Ki; empty cells are passed on as empty strings.
    for (std::size_t i = 0; i < rates.size(); ++i) rates[i] = StringGrid1->cell(static_cast<int>(i) + 1, 0);
    apply(QString::fromLatin1(syogenUserClass), StringGrid1->cell(0, 0), rates);
    accept();
}

void Tsyogen::Button21Click() {
    // The park column, 9, is not cleared.
    for (int c = 0; c < kGridCells; ++c) StringGrid1->setCell(c, 0, QString());
}

void Tsyogen::placeEditor(int col) {
    Edit1->setText(StringGrid1->cell(col, uy1));
    // For the park column only the text is loaded; the editor keeps its last position.
    if (col < kParkColumn) Edit1->move(kEditorLeft + kEditorPitch * col, kEditorTop);
}

void Tsyogen::StringGrid1MouseUp(int col, int row) {
    // Remembered for Edit1KeyPress, which writes the editor's text back into this cell.
    ux1 = col;
    uy1 = row;
    placeEditor(ux1);
    Edit1->show();
    Edit1->setFocus();
}

void Tsyogen::Edit1KeyPress() {
    // The text is stored before moving on, even when it is empty.
    StringGrid1->setCell(ux1, uy1, Edit1->text());
    // Advancing from column 8 reaches the park column, where placeEditor does not move the editor.
    if (ux1 < kParkColumn) {
        ++ux1;
        StringGrid1->setCurrent(ux1, uy1);
        placeEditor(ux1);
    }
    // With every cell filled but 2 and 5, the scan below stops at 5; once 5 is filled, Enter steps
    // through 6, 7 and 8 before the scan finds 2.
    if (ux1 < kParkColumn) return;
    // Past the last rate: back to the rightmost cell still empty, or on to
    // the button "10" when every cell is filled.
    for (int c = kGridCells - 1; c >= 0; --c) {
        if (!StringGrid1->cell(c, uy1).isEmpty()) continue;
        ux1 = c;
        StringGrid1->setCurrent(ux1, uy1);
        placeEditor(ux1);
        Edit1->show();
        Edit1->setFocus();
        return;
    }
    // Every cell is filled: the editor hides, and Enter on the focused button 10 then applies the
    // grid through eventFilter.
    Edit1->hide();
    Button20->setFocus();
}

void Tsyogen::StringGrid1DrawCell(QPainter& canvas, int col, int row, const QRect& rect) {
    try {
        // The background is painted first, so the text replaces whatever was drawn before.
        canvas.fillRect(rect, StringGrid1->palette().brush(QPalette::Base));
        QFont f = StringGrid1->font();
        f.setPointSize(10);
        canvas.setFont(f);
        canvas.setPen(StringGrid1->palette().color(QPalette::Text));
        // Right-aligned on one line, with a 2 px margin from the cell's right edge.
        canvas.drawText(rect.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                        StringGrid1->cell(col, row));
    } catch (...) {
        // A cell that cannot be drawn stays as drawn so far.
    }
}

bool Tsyogen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter in the editor runs Edit1KeyPress and is consumed, so it reaches no button.
        if (enter && watched == Edit1) {
            platform::invokeStep([this] { Edit1KeyPress(); });
            return true;
        }
        // A focused button is pressed with Enter, as with a click.
        if (enter) {
            // Only the widgets with this filter installed get here: the class buttons and
            // Button21.
            if (auto* b = qobject_cast<QPushButton*>(watched)) {
                platform::userClick(b);
                return true;
            }
        }
    }
    return platform::Form::eventFilter(watched, event);
}
