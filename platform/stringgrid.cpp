#include "platform/stringgrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

CellModel::CellModel(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent), cols_(colCount), rows_(rowCount),
      cells_(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount)) {}

QString CellModel::cell(int col, int row) const {
    if (!inside(col, row)) return {};
    return cells_[static_cast<std::size_t>(row) * cols_ + col];
}

void CellModel::setCell(int col, int row, const QString& text) {
    if (!inside(col, row)) return;
    QString& slot = cells_[static_cast<std::size_t>(row) * cols_ + col];
    if (slot == text) return;
    slot = text;
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at, {Qt::DisplayRole});
}

int CellModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int CellModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant CellModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return cell(index.column(), index.row());
}

class StringGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        CellState state;
        state.selected = option.state & QStyle::State_Selected;
        state.focused = (option.state & QStyle::State_HasFocus) && grid_->hasFocus();
        // The cell proper leaves out the grid line at its right and bottom.
        const QRect rect = option.rect.adjusted(0, 0, -1, -1);
        painter->save();
        painter->setClipRect(rect);
        painter->setFont(grid_->font());
        if (grid_->painter_) {
            grid_->painter_(*painter, rect, index.column(), index.row(), state);
        } else {
            grid_->drawDefaultCell(*painter, rect, index.column(), index.row(), state);
        }
        painter->restore();
    }

private:
    StringGrid* grid_;
};

StringGrid::StringGrid(int colCount, int rowCount, QWidget* parent)
    : QTableView(parent), model_(new CellModel(colCount, rowCount, this)),
      widths_(static_cast<std::size_t>(colCount), 64) {
    setModel(model_);
    setItemDelegate(new Delegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setGridStyle(Qt::SolidLine);
    setDefaultRowHeight(rowHeight_);
    for (int c = 0; c < colCount; ++c) setColWidth(c, 64);
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= colCount()) return;
    widths_[static_cast<std::size_t>(col)] = width;
    if (width < 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    // One pixel of grid line follows every cell.
    setColumnWidth(col, width + 1);
}

int StringGrid::colWidth(int col) const {
    if (col < 0 || col >= colCount()) return 0;
    return widths_[static_cast<std::size_t>(col)];
}

void StringGrid::setDefaultRowHeight(int height) {
    rowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height + 1);
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, height + 1);
}

int StringGrid::col() const { return currentIndex().isValid() ? currentIndex().column() : 0; }
int StringGrid::row() const { return currentIndex().isValid() ? currentIndex().row() : 0; }

void StringGrid::setCurrent(int col, int row) {
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount()) return;
    selectionModel()->setCurrentIndex(model_->index(row, col), QItemSelectionModel::ClearAndSelect);
}

QRect StringGrid::selection() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return QRect(QPoint(col(), row()), QPoint(col(), row()));
    }
    int left = selected.front().column(), right = left;
    int top = selected.front().row(), bottom = top;
    for (const QModelIndex& i : selected) {
        left = std::min(left, i.column());
        right = std::max(right, i.column());
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void StringGrid::setSelection(const QRect& cells) {
    const QItemSelection block(model_->index(cells.top(), cells.left()), model_->index(cells.bottom(), cells.right()));
    selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
}

void StringGrid::setRangeSelect(bool on) {
    setSelectionMode(on ? QAbstractItemView::ContiguousSelection : QAbstractItemView::SingleSelection);
}

bool StringGrid::mouseToCell(const QPoint& viewportPos, int& col, int& row) const {
    const QModelIndex at = indexAt(viewportPos);
    if (!at.isValid()) {
        col = -1;
        row = -1;
        return false;
    }
    col = at.column();
    row = at.row();
    return true;
}

void StringGrid::drawDefaultCell(QPainter& painter, const QRect& rect, int col, int row, CellState state) const {
    const QPalette& pal = palette();
    painter.fillRect(rect, state.selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    painter.setPen(state.selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cell(col, row));
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    emit mouseMoved(event->buttons(), event->modifiers(), event->position().toPoint());
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    int c, r;
    if (event->button() == Qt::LeftButton && mouseToCell(event->position().toPoint(), c, r)) emit gridClicked();
    emit mouseReleased(event->button(), event->modifiers(), event->position().toPoint());
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit gridDoubleClicked();
    // The second press of a double click is a press like any other.
    QTableView::mousePressEvent(event);
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

}  // namespace platform
