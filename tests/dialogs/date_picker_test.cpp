// The date picker and the era form of dates: the era boundaries, the two
// forms of the handed-back date, "今日", the month moves with their shorter
// months, "閉じる", the opening on the field's own date and the close box.
#include "dialogs/KARENDER.h"
#include "dialogs/wareki.h"
#include "support/program_fixture.h"

#include "platform/events.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>

namespace {

TEST(WarekiText, EraBoundaries) {
    struct Case {
        QDate date;
        const char16_t* text;
    };
    const Case cases[] = {
        {QDate(2019, 4, 30), u"平成31年4月30日"},
        {QDate(2019, 5, 1), u"令和元年5月1日"},
        {QDate(2019, 12, 31), u"令和元年12月31日"},
        {QDate(2020, 1, 1), u"令和2年1月1日"},
        {QDate(2026, 3, 5), u"令和8年3月5日"},
        {QDate(2018, 11, 20), u"平成30年11月20日"},
        {QDate(1990, 6, 15), u"平成2年6月15日"},
        {QDate(1989, 1, 8), u"平成元年1月8日"},
        {QDate(1989, 1, 7), u"昭和64年1月7日"},
        {QDate(1926, 12, 25), u"昭和元年12月25日"},
        {QDate(1926, 12, 24), u""},
        {QDate(), u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WarekiText(c.date), QString::fromUtf16(c.text)) << c.date.toString(Qt::ISODate).toStdString();
    }
}

TEST(DateText, ReadsTheFieldForms) {
    struct Case {
        const char* text;
        QDate date;  // invalid: not a date
    };
    const Case cases[] = {
        {"2026/3/5", QDate(2026, 3, 5)},
        {"2026/03/05", QDate(2026, 3, 5)},
        {"2024/2/29", QDate(2024, 2, 29)},
        {"2026/2/29", QDate()},
        {"26/3/5", QDate()},
        {"2026-03-05", QDate()},
        {" 2026/3/5", QDate()},
        {"", QDate()},
        {"令和8年3月5日", QDate()},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> read = readDateText(QString::fromUtf8(c.text));
        EXPECT_EQ(read.value_or(QDate()), c.date) << '"' << c.text << '"';
    }
}

// Clicks a day of the month shown, on the calendar's own cell, as a user does.
void clickDay(int day) {
    auto* view = karender1->Calendar1->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    // Cells before the month's first day belong to the month before.
    bool inMonth = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int col = 0; col < model->columnCount(); ++col) {
            const QString text = model->index(row, col).data().toString();
            if (text == u"1") inMonth = true;
            if (!inMonth || text != QString::number(day)) continue;
            const QPoint at = view->visualRect(model->index(row, col)).center();
            QWidget* viewport = view->viewport();
            QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &press);
            QCoreApplication::sendEvent(viewport, &release);
            return;
        }
    }
    ADD_FAILURE() << "no cell for day " << day;
}

class DatePickerTest : public ProgramTest {
protected:
    void SetUp() override {
        platform::setClockForTesting(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        ProgramTest::SetUp();
    }
    QDate shown() const { return karender1->Calendar1->selectedDate(); }
    QString era() const { return karender1->Label80->text(); }
    QString picked() const { return karender1->Label1->text(); }
    // The picker opened for a field holding `text`; `user` acts inside it.
    std::optional<QString> open(const QString& text, std::function<void()> user) {
        responder.script([user = std::move(user)](QDialog* d) {
            user();
            return d->result();
        });
        return askDate(text);
    }
};

TEST_F(DatePickerTest, DayClickPicksThePaddedDateAndCloses) {
    EXPECT_EQ(shown(), QDate(2026, 3, 5));  // the day the program started
    EXPECT_EQ(karender1->Calendar1->firstDayOfWeek(), Qt::Sunday);
    const std::optional<QString> back = open(QStringLiteral("2026/03/05"), [this] {
        EXPECT_EQ(era(), QStringLiteral("令和8年3月5日"));
        EXPECT_EQ(picked(), QStringLiteral("2026/03/05"));
        clickDay(9);
        EXPECT_EQ(karender1->result(), QDialog::Accepted);
    });
    EXPECT_EQ(back, QStringLiteral("2026/03/09"));
    EXPECT_EQ(era(), QStringLiteral("令和8年3月9日"));
    EXPECT_EQ(shown(), QDate(2026, 3, 9));

    // Both sides of the change of era.
    EXPECT_EQ(open(QStringLiteral("2019/4/1"),
                   [this] {
                       clickDay(30);
                       EXPECT_EQ(era(), QStringLiteral("平成31年4月30日"));
                   }),
              QStringLiteral("2019/04/30"));
    EXPECT_EQ(open(QStringLiteral("2019/5/20"),
                   [this] {
                       clickDay(1);
                       EXPECT_EQ(era(), QStringLiteral("令和元年5月1日"));
                   }),
              QStringLiteral("2019/05/01"));
}

TEST_F(DatePickerTest, TodayAndTheMonthMovesKeepTheDialogOpen) {
    const std::optional<QString> back = open(QStringLiteral("2018/7/4"), [this] {
        EXPECT_EQ(shown(), QDate(2018, 7, 4));
        EXPECT_EQ(era(), QStringLiteral("平成30年7月4日"));
        EXPECT_EQ(picked(), QStringLiteral("2018/7/4"));

        platform::userClick(karender1->Button65);  // "今日"
        EXPECT_EQ(shown(), QDate(2026, 3, 5));
        EXPECT_EQ(era(), QStringLiteral("令和8年3月5日"));
        EXPECT_EQ(picked(), QStringLiteral("2026/3/5"));
        EXPECT_EQ(karender1->result(), 0);

        // A month away and back: the shown day is no pick.
        platform::userClick(karender1->Button66);  // "<"
        EXPECT_EQ(shown(), QDate(2026, 2, 5));
        EXPECT_EQ(era(), QStringLiteral("令和8年2月5日"));
        platform::userClick(karender1->Button67);  // ">"
        platform::userClick(karender1->Button67);
        EXPECT_EQ(shown(), QDate(2026, 4, 5));
        EXPECT_EQ(karender1->Calendar1->monthShown(), 4);
        EXPECT_EQ(picked(), QStringLiteral("2026/3/5"));
        EXPECT_EQ(karender1->result(), 0);

        platform::userClick(karender1->Button78);  // "閉じる"
    });
    // "閉じる" hands back what "今日" put there, not the month moved to.
    EXPECT_EQ(back, QStringLiteral("2026/3/5"));
    EXPECT_EQ(era(), QStringLiteral("        年    月     日"));

    // Today is set as a whole date: from 31 January straight to 5 February.
    platform::setClockForTesting(QDateTime(QDate(2026, 2, 5), QTime(9, 0)));
    EXPECT_EQ(open(QStringLiteral("2026/01/31"),
                   [this] {
                       platform::userClick(karender1->Button65);
                       EXPECT_EQ(shown(), QDate(2026, 2, 5));
                       platform::userClick(karender1->Button78);
                   }),
              QStringLiteral("2026/2/5"));
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(DatePickerTest, MonthStepsEndOnTheLastDayOfAShorterMonth) {
    struct Case {
        QDate from;
        QPushButton* Tkarender1::*button;
        QDate to;
    };
    const Case cases[] = {
        {QDate(2026, 1, 31), &Tkarender1::Button67, QDate(2026, 2, 28)},
        {QDate(2028, 1, 31), &Tkarender1::Button67, QDate(2028, 2, 29)},
        {QDate(2026, 3, 31), &Tkarender1::Button66, QDate(2026, 2, 28)},
        {QDate(2026, 5, 31), &Tkarender1::Button67, QDate(2026, 6, 30)},
        {QDate(2026, 12, 15), &Tkarender1::Button67, QDate(2027, 1, 15)},
    };
    for (const Case& c : cases) {
        const QString field = c.from.toString(QStringLiteral("yyyy/MM/dd"));
        SCOPED_TRACE(field.toStdString());
        const std::optional<QString> back = open(field, [&] {
            platform::userClick(karender1->*c.button);
            EXPECT_EQ(shown(), c.to);
            EXPECT_EQ(era(), WarekiText(c.to));
            EXPECT_EQ(picked(), field);
            platform::userClick(karender1->Button78);
        });
        // "閉じる" hands back the field's own text: nothing changes.
        EXPECT_EQ(back, field);
    }
}

TEST_F(DatePickerTest, OpeningWithoutADateInTheField) {
    // A text that is no date leaves the calendar where it was; "閉じる" gives the text back.
    open(QStringLiteral("2019/6/10"), [] { clickDay(10); });
    EXPECT_EQ(open(QStringLiteral("未定"),
                   [this] {
                       EXPECT_EQ(shown(), QDate(2019, 6, 10));
                       EXPECT_EQ(era(), QStringLiteral("令和元年6月10日"));
                       EXPECT_EQ(picked(), QStringLiteral("未定"));
                       platform::userClick(karender1->Button78);
                   }),
              QStringLiteral("未定"));
    // A day before the calendar's first one is no date it can show.
    open(QStringLiteral("1900/1/1"), [this] {
        EXPECT_EQ(shown(), QDate(2019, 6, 10));
        platform::userClick(karender1->Button78);
    });

    // Shown without a field's text: the calendar's date in the plain form.
    responder.script([](QDialog* d) { return d->result(); });
    platform::execModal(karender1);
    EXPECT_EQ(picked(), QStringLiteral("2019/6/10"));
    EXPECT_EQ(era(), QStringLiteral("令和元年6月10日"));
}

TEST_F(DatePickerTest, TheCloseBoxHandsBackNothing) {
    // The real modal run, closed by the window's close box after a month move.
    platform::setResponder(nullptr);
    QString seen;
    QTimer::singleShot(0, karender1, [&] {
        seen = picked();
        platform::userClick(karender1->Button67);
        karender1->close();
    });
    const std::optional<QString> back = askDate(QStringLiteral("2026/01/20"));
    platform::setResponder(&responder);
    EXPECT_EQ(seen, QStringLiteral("2026/01/20"));
    EXPECT_EQ(back, std::nullopt);
    EXPECT_FALSE(karender1->isVisible());

    // The same by a script: reject() is the close box.
    EXPECT_EQ(open(QStringLiteral("2026/01/20"), [] { karender1->reject(); }), std::nullopt);
}

// Saves a picture of the picker where SELVANE_SCREENSHOTS names a folder.
TEST_F(DatePickerTest, PictureOfTheDatePicker) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    karender1->fieldText = QStringLiteral("2026/03/05");
    karender1->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(karender1->grab().save(QDir(dir).filePath(QStringLiteral("date_picker.png"))));
    karender1->hide();
}

}  // namespace
