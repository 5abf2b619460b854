// The date picker: a month calendar with the shown date in the Japanese era
// form, buttons for today, the previous and next month and closing. It hands
// the picked date back as text ("2026/03/05") for a date field of the header.
#pragma once

#include "platform/messages.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include <optional>

class Panel;

class Tkarender1 : public platform::Form {
    Q_OBJECT
public:
    // The calendar first shows `startDay`, the day the program started.
    Tkarender1(QWidget* parent, const QDate& startDay);

    void FormActivate() override;
    void Button65Click();                   // "今日"
    void Button66Click();                   // "<": previous month
    void Button67Click();                   // ">": next month
    void Button78Click();                   // "閉じる"
    void Calendar1Click(const QDate& day);  // a day clicked: the pick

    // The text of the date field the picker is opened for, set by the caller
    // before showing it and taken by the next activation: the calendar opens on
    // that date when the text reads as one, and Label1 starts with the text
    // itself, so "閉じる" hands back what the field had. Without it the
    // activation puts the calendar's own date into Label1.
    std::optional<QString> fieldText;

    Panel* Panel70;   // the blue background
    Panel* Panel71;   // the cream panel over it
    QLabel* Label80;  // era form of the calendar's date
    QPushButton* Button66;
    QPushButton* Button65;
    QPushButton* Button67;
    QPushButton* Button78;
    QCalendarWidget* Calendar1;
    QLabel* Label1;  // the date handed back, year/month/day

private:
    void moveMonths(int months);
    void showEra();
};

// Reads a date field's text: a four-digit year, the month and the day joined
// by "/", with or without leading zeros ("2026/3/5", "2026/03/05").
std::optional<QDate> readDateText(const QString& text);

// Runs the picker for a date field, the way a field's mouse release uses it:
//   if (auto date = askDate(Edit5->text())) Edit5->setText(*date);
// It hands the picker the field's text, runs it through platform::execModal
// and returns Label1 when a day click or "閉じる" closed it; the close box
// gives std::nullopt, and the field then stays as it was.
std::optional<QString> askDate(const QString& fieldText);
