// Editing of the equipment table by mouse and clipboard: the grid cursor
// fields that the mouse handlers keep, the red rule that follows the pointer,
// the grid's pop-up menu, and the block copy, row copy, paste and row delete.
// Rows travel through the clipboard as a spreadsheet writes them: cells
// joined by TAB, one line per row, each line ended by CR LF.
#include "mainwindow/BREVALD.h"

#include "printing/kiki_columns.h"
#include "platform/events.h"
#include "platform/system.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

namespace {

bool insideTable(int col, int row) { return col >= 0 && col < kiki::colCount && row >= 0 && row < kiki::rowCount; }

// The cells of a block, one line per row, cells joined by TAB, each line
// ended by CR LF.
QString blockText(const platform::StringGrid& grid, int left, int top, int right, int bottom) {
    QString text;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            if (col > left) text += QLatin1Char('\t');
            text += grid.cell(col, row);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// The lines of a clipboard text: split at CR LF, a lone CR and a lone LF; a
// line end at the very end adds no line, empty lines between others stay.
QStringList clipboardLines(const QString& text) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // The piece after the last line end is a line only when it holds text.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

void TForm1::setupGridEditing() {
    // The grid's pop-up menu opens only through the release handler.
    StringGrid1->setContextMenuPolicy(Qt::PreventContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N9 = PopupMenu1->addAction(QStringLiteral("コピー【選択行】"));
    N1 = PopupMenu1->addAction(QStringLiteral("コピー【選択セル】"));
    PopupMenu1->addSeparator();
    N11 = PopupMenu1->addAction(QStringLiteral("貼り付け"));
    PopupMenu1->addSeparator();
    N12 = PopupMenu1->addAction(QStringLiteral("削除【選択行】"));
    platform::onSignal(N9, &QAction::triggered, [this](bool) { N9Click(); });
    platform::onSignal(N1, &QAction::triggered, [this](bool) { N1Click(); });
    platform::onSignal(N11, &QAction::triggered, [this](bool) { N11Click(); });
    platform::onSignal(N12, &QAction::triggered, [this](bool) { N12Click(); });

    Button8 = stepButton("Button8", QStringLiteral("コピー"), [this] { Button8Click(); });
    Button9 = stepButton("Button9", QStringLiteral("貼付"), [this] { Button9Click(); });
    Button9->setGeometry(client()->width() + 40, 8, 40, 22);  // beyond the window's right edge
    Button9->show();
    Button16 = stepButton("Button16", QStringLiteral("削除"), [this] { Button16Click(); });

    platform::onSignal(StringGrid1, &platform::StringGrid::mousePressed,
                       [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
                           StringGrid1MouseDown(button, shift, pos.x(), pos.y());
                       });
    platform::onSignal(StringGrid1, &platform::StringGrid::mouseMoved,
                       [this](Qt::MouseButtons, Qt::KeyboardModifiers shift, QPoint pos) {
                           StringGrid1MouseMove(shift, pos.x(), pos.y());
                       });
    platform::onSignal(StringGrid1, &platform::StringGrid::mouseReleased,
                       [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
                           StringGrid1MouseUp(button, shift, pos.x(), pos.y());
                       });

    // The grid starts with its first cell current and selected.
    StringGrid1->setCurrent(0, 0);
}

void TForm1::StringGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    int col, row;
    StringGrid1->mouseToCell(QPoint(x, y), col, row);
    if (button == Qt::LeftButton) {
        nx1 = col;
        ny1 = row;
    }
}

void TForm1::StringGrid1MouseMove(Qt::KeyboardModifiers, int, int y) {
    // The rule runs 17 pixels below the pointer and stops short of the
    // grid's top and bottom edges.
    if (y >= StringGrid1->defaultRowHeight() - 16 && y <= StringGrid1->height() - 21) {
        Panel43->move(Panel43->x(), StringGrid1->y() + y + 17);
    }
}

void TForm1::StringGrid1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    int col, row;
    StringGrid1->mouseToCell(QPoint(x, y), col, row);
    ux1 = col;
    uy1 = row;
    if (button == Qt::LeftButton) {
        ux1b = col;
        uy1b = row;
    }
    if (button == Qt::RightButton) {
        const QPoint at(x + this->x() + StringGrid1->x() + 20, y + this->y() + StringGrid1->y() + 40);
        PopupMenu1->popup(at);
    }
}

void TForm1::N1Click() { Button8Click(); }

void TForm1::Button8Click() {
    // A drag that began or ended on no cell gives no block.
    if (!insideTable(nx1, ny1) || !insideTable(ux1b, uy1b)) return;
    const int left = std::min(nx1, ux1b), right = std::max(nx1, ux1b);
    const int top = std::min(ny1, uy1b), bottom = std::max(ny1, uy1b);
    platform::setClipboardText(blockText(*StringGrid1, left, top, right, bottom));
}

void TForm1::N9Click() {
    // The rows run from the selection's left column to the end of the row,
    // hidden columns included.
    const QRect block = StringGrid1->selection();
    platform::setClipboardText(blockText(*StringGrid1, block.left(), block.top(), kiki::colCount - 1, block.bottom()));
}

void TForm1::N11Click() {
    Button9Click();
    Button12Click();
}

void TForm1::N12Click() {
    Button16Click();
    Button12Click();
}

namespace {

// Row numbers "1" to "20", then the row calculation of every row that holds a
// name, a maker or a model; the current row is given back afterwards.
void renumberAndRecalculate(TForm1& form) {
    for (int row = 0; row < kiki::rowCount; ++row)
        form.StringGrid1->setCell(kiki::colKikiNo, row, QString::number(row + 1));
    struct RestoreRow {
        TForm1& form;
        int row;
        ~RestoreRow() { form.uy1 = row; }
    } restore{form, form.uy1};
    for (int row = 0; row < kiki::rowCount; ++row) {
        const bool used = !form.StringGrid1->cell(kiki::colKikiMeisyou, row).isEmpty() ||
                          !form.StringGrid1->cell(kiki::colSeizouGyousya, row).isEmpty() ||
                          !form.StringGrid1->cell(kiki::colKeisiki, row).isEmpty();
        if (!used) continue;
        form.uy1 = row;
        form.Button7Click();
    }
}

}  // namespace

void TForm1::Button9Click() {
    // The height of the last left drag; a drag that began or ended on no cell
    // pastes nothing at all.
    if (!insideTable(0, ny1) || !insideTable(0, uy1b)) return;
    const int h = std::abs(uy1b - ny1);

    // Each line fills h + 1 rows from one row below the previous line's
    // start, so the last line also fills the h rows after the others.
    const QStringList lines = clipboardLines(platform::clipboardText());
    const int c0 = StringGrid1->col();
    const int r0 = StringGrid1->row();
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList pieces = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < pieces.size(); ++j) {
            const int col = c0 + j;
            if (col >= kiki::colCount) break;
            for (int k = 0; k <= h; ++k) {
                const int row = r0 + i + k;
                if (row >= kiki::rowCount) break;
                StringGrid1->setCell(col, row, pieces[j]);
                // The operating rate is kept twice: as shown and as entered.
                if (col == kiki::colK) StringGrid1->setCell(kiki::colKadou, row, pieces[j]);
            }
        }
    }

    renumberAndRecalculate(*this);
    Button12Click();
}

void TForm1::Button16Click() {
    if (!insideTable(0, ny1) || !insideTable(0, uy1b)) return;
    const int top = std::min(ny1, uy1b), bottom = std::max(ny1, uy1b);
    // The rows are blanked in place; nothing moves up.
    for (int row = top; row <= bottom; ++row) {
        for (int col = 0; col < kiki::colCount; ++col) StringGrid1->setCell(col, row, QString());
    }
    renumberAndRecalculate(*this);
}
