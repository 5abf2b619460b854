#include "dialogs/KARENDER.h"

#include "app/forms.h"
#include "dialogs/wareki.h"
#include "mainwindow/BREVALD.h"
#include "platform/colours.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/system.h"
#include "platform/widgets.h"

#include <QLocale>
#include <QRegularExpression>

#include <utility>

using namespace platform::colours;

namespace {

const QColor kBackground(0, 128, 192);

// What "閉じる" leaves in the era line: the bare frame of a date.
constexpr const char16_t* kEmptyEraLine = u"        年    月     日";

QLabel* boldItalic(QWidget* parent, const char* name, const QRect& place, int pixels, const QColor& colour) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = platform::widgetFont(platform::kGothic);
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setItalic(true);
    l->setFont(f);
    platform::setColour(l, QPalette::WindowText, colour);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

// 2026/3/5: the form of the opening and of "今日".
QString plainDate(const QDate& date) {
    return QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}

// 2026/03/05: the form of a picked day.
QString paddedDate(const QDate& date) {
    return QStringLiteral("%1/%2/%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

}  // namespace

std::optional<QDate> readDateText(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

Tkarender1::Tkarender1(QWidget* parent, const QDate& startDay) : platform::Form(parent) {
    setObjectName(QStringLiteral("karender1"));
    setWindowTitle(QStringLiteral("カレンダー"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(470, 286);

    Panel70 = colouredPanel(this, "Panel70", QRect(0, 0, 470, 286), kBackground);
    Panel71 = colouredPanel(Panel70, "Panel71", QRect(6, 5, 465, 265), kCream);

    Label80 = boldItalic(Panel71, "Label80", QRect(8, 9, 226, 21), 21, kGreen);
    Button66 = button(Panel71, "Button66", QStringLiteral("<"), QRect(204, 5, 60, 33));
    Button65 = button(Panel71, "Button65", QStringLiteral("今日"), QRect(266, 5, 70, 33));
    Button67 = button(Panel71, "Button67", QStringLiteral(">"), QRect(338, 5, 60, 33));
    Button78 = button(Panel71, "Button78", QStringLiteral("閉じる"), QRect(404, 5, 60, 33));

    // The month calendar alone: the dialog's own buttons move the month, so
    // the calendar shows neither its navigation bar nor week numbers.
    Calendar1 = new QCalendarWidget(Panel71);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGeometry(0, 40, 464, 217);
    Calendar1->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
    Calendar1->setNavigationBarVisible(false);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    Calendar1->setGridVisible(true);
    Calendar1->setCursor(Qt::PointingHandCursor);
    // No day before the era form's first one can be shown.
    Calendar1->setMinimumDate(QDate(kFirstWarekiYear, kFirstWarekiMonth, kFirstWarekiDay));
    Calendar1->setSelectedDate(startDay);

    Label1 = boldItalic(Panel70, "Label1", QRect(6, 271, 226, 21), 16, kWhite);

    platform::onPress(Button65, [this] { Button65Click(); });
    platform::onPress(Button66, [this] { Button66Click(); });
    platform::onPress(Button67, [this] { Button67Click(); });
    platform::onPress(Button78, [this] { Button78Click(); });
    platform::onSignal(Calendar1, &QCalendarWidget::clicked, [this](const QDate& day) { Calendar1Click(day); });
    // Keyboard moves inside the calendar change its date too; the era line follows.
    platform::onSignal(Calendar1, &QCalendarWidget::selectionChanged, [this] { showEra(); });
}

void Tkarender1::showEra() { Label80->setText(WarekiText(Calendar1->selectedDate())); }

void Tkarender1::FormActivate() {
    const std::optional<QString> handed = std::exchange(fieldText, std::nullopt);
    if (handed) {
        // A date the calendar cannot show leaves it where it was.
        const std::optional<QDate> date = readDateText(*handed);
        if (date && *date >= Calendar1->minimumDate() && *date <= Calendar1->maximumDate())
            Calendar1->setSelectedDate(*date);
        Label1->setText(*handed);
    } else {
        Label1->setText(plainDate(Calendar1->selectedDate()));
    }
    showEra();
}

void Tkarender1::Button65Click() {
    // The whole date at once, so no day is ever tried in a month that lacks it.
    const QDate today = platform::today();
    Calendar1->setSelectedDate(today);
    Label80->setText(WarekiText(today));
    Label1->setText(plainDate(today));
}

void Tkarender1::moveMonths(int months) {
    // The day stays, or becomes the last day of a shorter month.
    Calendar1->setSelectedDate(Calendar1->selectedDate().addMonths(months));
    showEra();
}

void Tkarender1::Button66Click() { moveMonths(-1); }
void Tkarender1::Button67Click() { moveMonths(1); }

void Tkarender1::Calendar1Click(const QDate& day) {
    Calendar1->setSelectedDate(day);
    Label80->setText(WarekiText(day));
    Label1->setText(paddedDate(day));
    accept();
}

void Tkarender1::Button78Click() {
    Label80->setText(QString::fromUtf16(kEmptyEraLine));
    accept();
}

std::optional<QString> askDate(const QString& fieldText) {
    Tkarender1* picker = karender1;
    if (!picker) return std::nullopt;
    picker->fieldText = fieldText;
    const int result = platform::execModal(picker);
    picker->fieldText.reset();
    if (result != QDialog::Accepted) return std::nullopt;
    return picker->Label1->text();
}
