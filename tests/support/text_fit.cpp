#include "support/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <climits>
#include <optional>

namespace textfit {

namespace {

// What of the control is on view: its rectangle cut by each parent's up to
// the window, in the control's coordinates.
QRect onView(const QWidget* control, const QWidget* window) {
    QRect seen = control->rect();
    QPoint offset(0, 0);  // the control's origin in the parent looked at
    for (const QWidget* w = control; w != window && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        seen &= w->parentWidget()->rect().translated(-offset);
    }
    return seen;
}

// Whether a shown, opaque sibling in front of the control or of one of its
// parents covers all of the control that the parent shows.
bool coveredInFront(const QWidget* control, const QWidget* window) {
    QRect place = control->rect();  // the control in the parent looked at
    for (const QWidget* w = control; w != window && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        place = place.translated(w->pos()) & parent->rect();
        if (place.isEmpty()) return false;
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* s = qobject_cast<const QWidget*>(siblings[i]);
            if (s && !s->isWindow() && !s->isHidden() && s->autoFillBackground() && s->geometry().contains(place))
                return true;
        }
    }
    return false;
}

// The rectangle a label draws its text into, as the label lays it out: its
// contents less its margin, and an indent on the aligned sides (half an "x"
// where the label has a frame and no indent of its own).
QRect labelTextArea(const QLabel* label) {
    QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight) area.setRight(area.right() - indent);
        if (align & Qt::AlignTop) area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
    }
    return area;
}

QStyleOptionButton buttonOption(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
        if (push->menu()) option.features |= QStyleOptionButton::HasMenu;
        if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

// A dot of black text on white paper counts as inked when it is at least
// half covered: the faint edge of a smoothed glyph is no part of the text
// a reader sees.
constexpr int kInked = 128;

// The dots the text inks when drawn into `area` with `flags` in `font`, as
// the style draws it but without cutting it at the area: the box of every
// inked dot, in the control's coordinates.
QRect inkedBox(const QString& text, const QFont& font, const QRect& area, int flags) {
    const QFontMetrics metrics(font);
    const int em = std::max(1, metrics.height());
    // Room of an em around what the face says the text takes, for glyphs that ink outside it.
    const QRect room = (metrics.boundingRect(area, flags, text) | area).adjusted(-em, -em, em, em);
    QImage image(room.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-room.topLeft());
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(area, flags | Qt::TextDontClip, text);
    }
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) >= kInked) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(room.topLeft());
}

// The text drawn into `area` with `flags`. The style cuts it at that area
// only where the face says the text does not fit there; otherwise only the
// control's own edges (and its parents') cut it.
Placed inArea(const QWidget* control, const QString& text, const QRect& area, int flags, const QWidget* window) {
    const QRectF cell = QFontMetricsF(control->font()).boundingRect(QRectF(area), flags, text);
    const QRect cut = QRectF(area).contains(cell) ? control->rect() : area;
    return {control,
            text,
            inkedBox(text, control->font(), area, flags),
            cut & onView(control, window),
            cell.toAlignedRect(),
            coveredInFront(control, window)};
}

// A shown control's text where it shows, or nothing for a control that
// shows no text of its own (a picture, an empty caption, another kind).
std::optional<Placed> placed(const QWidget* control, const QWidget* window) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) return std::nullopt;
        const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())) |
                          (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        return inArea(control, label->text(), labelTextArea(label), flags, window);
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button || button->text().isEmpty()) return std::nullopt;
    const QStyleOptionButton option = buttonOption(button);
    QStyle::SubElement contents;
    int flags = Qt::TextShowMnemonic;
    if (qobject_cast<const QPushButton*>(button)) {
        contents = QStyle::SE_PushButtonContents;
        flags |= Qt::AlignCenter;
    } else if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        // The text starts after the indicator and its spacing.
        contents =
            qobject_cast<const QCheckBox*>(button) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        flags |= int(QStyle::visualAlignment(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter));
    } else {
        return std::nullopt;
    }
    return inArea(control, button->text(), button->style()->subElementRect(contents, &option, button), flags, window);
}

void collect(const QWidget* widget, const QWidget* window, std::vector<Placed>& found) {
    for (const QObject* child : widget->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || w->isWindow() || w->isHidden()) continue;
        if (auto p = placed(w, window)) found.push_back(*p);
        collect(w, window, found);
    }
}

}  // namespace

std::vector<Placed> placedTexts(const QWidget* window) {
    std::vector<Placed> found;
    collect(window, window, found);
    return found;
}

QString name(const QWidget* control) {
    // A control without a name of its own is named by the nearest named parent.
    QString path;
    const QWidget* w = control;
    while (w && w->objectName().isEmpty()) {
        path.prepend(QLatin1Char('/') + QLatin1String(w->metaObject()->className()));
        w = w->parentWidget();
    }
    if (w && w != control->window()) path.prepend(w->objectName());
    return control->window()->objectName() + QLatin1Char('.') +
           (path.startsWith(QLatin1Char('/')) ? path.mid(1) : path);
}

QString describe(const Placed& p) {
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QString text = p.text;
    text.replace(QLatin1Char('\n'), QStringLiteral("⏎"));
    return QStringLiteral("%1 \"%2\": inks %3, has %4 (its cell %5)")
        .arg(name(p.control), text, rect(p.taken), rect(p.box), rect(p.cell));
}

}  // namespace textfit
