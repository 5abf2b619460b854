// The capacitor selection dialog: the ratings of both frequencies, a rating
// picked from the grid and confirmed with OK (or a double click), a typed
// capacity, the closing without OK that empties the hand-back, the releases
// that pick nothing, and the caption row's drawing.
#include "dialogs/Unit6.h"
#include "support/program_fixture.h"

#include "platform/events.h"
#include "support/qstring_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>

#include <set>

namespace {

// The centre of a cell, in the grid's viewport.
QPoint cellCentre(int col, int row) {
    return Form6->StringGrid1->visualRect(Form6->StringGrid1->model()->index(row, col)).center();
}

void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* viewport = Form6->StringGrid1->viewport();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

// A click of the user on a cell: press and release.
void clickCell(int col, int row, Qt::MouseButton button = Qt::LeftButton) {
    mouse(QEvent::MouseButtonPress, cellCentre(col, row), button);
    mouse(QEvent::MouseButtonRelease, cellCentre(col, row), button);
}

// What the main window does after the dialog: the capacity, or nothing.
struct HandBack {
    int result;
    QString capacity;
    QString voltage;
};

class CapacitorDialogTest : public ProgramTest {
protected:
    HandBack run(platform::ScriptedResponder::DialogScript script) {
        responder.script(std::move(script));
        const int result = platform::execModal(Form6);
        return {result, Form6->Edit1->text(), Form6->Edit2->text()};
    }
    static int pressOk() {
        platform::userClick(Form6->Button1);
        return Form6->result();
    }
};

// The ratings per frequency as "installed: rated" rows, written out separately
// from the program's own table.
const char* const kExpectedRatings60 =
    "12: 12.8; 18: 19.1; 24: 25.5; 30: 31.9; 36: 38.3; 50: 53.2; 75: 79.8; 100: 106; 150: 160; 200: 213; "
    "250: 266; 300: 319; 400: 426; 500: 532";
const char* const kExpectedRatings50 =
    "10: 10.6; 15: 16.0; 20: 21.3; 25: 26.6; 30: 31.9; 50: 53.2; 75: 79.8; 100: 106; 150: 160; 200: 213; "
    "250: 266; 300: 319; 400: 426; 500: 532";

TEST_F(CapacitorDialogTest, EveryRatingOfBothFrequenciesIsShownAndHandedBack) {
    struct Case {
        QRadioButton* TForm6::*radio;
        const char* ratings;
    };
    const Case cases[] = {{&TForm6::RadioButton2, kExpectedRatings50}, {&TForm6::RadioButton1, kExpectedRatings60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratings);
        platform::userClick(Form6->*c.radio);
        EXPECT_EQ(Form6->StringGrid1->cell(0, 0), QStringLiteral("回路電圧"));
        EXPECT_EQ(Form6->StringGrid1->cell(1, 0), QStringLiteral("定格電圧"));
        EXPECT_EQ(Form6->StringGrid1->cell(2, 0), QStringLiteral("定格設備容量"));
        EXPECT_EQ(Form6->StringGrid1->cell(3, 0), QStringLiteral("定格容量"));
        // Each row as the grid shows it, and what a release on it hands back.
        QStringList shownRows, handedBack;
        for (int row = 1; row < 15; ++row) {
            EXPECT_EQ(Form6->StringGrid1->cell(0, row), QStringLiteral("6600V")) << row;
            EXPECT_EQ(Form6->StringGrid1->cell(1, row), QStringLiteral("7020")) << row;
            shownRows << Form6->StringGrid1->cell(2, row) + QStringLiteral(": ") + Form6->StringGrid1->cell(3, row);
            clickCell(1, row);
            handedBack << Form6->StringGrid1->cell(2, row) + QStringLiteral(": ") + Form6->Edit1->text();
        }
        EXPECT_EQ(shownRows.join(QStringLiteral("; ")), QString::fromUtf8(c.ratings));
        EXPECT_EQ(handedBack.join(QStringLiteral("; ")), QString::fromUtf8(c.ratings));
    }
}

TEST_F(CapacitorDialogTest, PickedRatingIsHandedBackWithOk) {
    platform::setChecked(Form6->RadioButton2, true);  // 50 Hz
    const HandBack back = run([](QDialog*) {
        clickCell(0, 6);  // "6600V" "7020" "50" "53.2"
        EXPECT_EQ(Form6->StringGrid1->cell(2, 6), QStringLiteral("50"));
        EXPECT_EQ(Form6->Edit1->text(), QStringLiteral("53.2"));
        // Switching the frequency redraws the grid and keeps the pick.
        platform::userClick(Form6->RadioButton1);
        EXPECT_EQ(Form6->StringGrid1->cell(3, 1), QStringLiteral("12.8"));
        EXPECT_EQ(Form6->Edit1->text(), QStringLiteral("53.2"));
        return pressOk();
    });
    EXPECT_EQ(back.result, QDialog::Accepted);
    EXPECT_EQ(back.capacity, QStringLiteral("53.2"));
    EXPECT_EQ(back.voltage, QStringLiteral("7.02"));
}

TEST_F(CapacitorDialogTest, TypedCapacityAndDoubleClick) {
    HandBack back = run([](QDialog*) {
        Form6->Edit1->setText(QStringLiteral("45"));
        Form6->Edit2->setText(QStringLiteral("stale"));
        return pressOk();
    });
    EXPECT_EQ(back.result, QDialog::Accepted);
    EXPECT_EQ(back.capacity, QStringLiteral("45"));
    EXPECT_EQ(back.voltage, QStringLiteral("7.02"));

    // A double click on a rating picks it and confirms it at once (60 Hz).
    back = run([](QDialog*) {
        clickCell(3, 14);
        mouse(QEvent::MouseButtonDblClick, cellCentre(3, 14));
        mouse(QEvent::MouseButtonRelease, cellCentre(3, 14));
        return Form6->result();
    });
    EXPECT_EQ(back.result, QDialog::Accepted);
    EXPECT_EQ(back.capacity, QStringLiteral("532"));
}

TEST_F(CapacitorDialogTest, ClosingWithoutOkHandsBackNothing) {
    // A pick followed by the window's close box, in the real modal run.
    platform::setResponder(nullptr);
    QTimer::singleShot(0, Form6, [] {
        clickCell(1, 3);
        EXPECT_EQ(Form6->Edit1->text(), QStringLiteral("25.5"));
        Form6->close();
    });
    const int result = Form6->exec();
    platform::setResponder(&responder);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(Form6->Edit1->text(), QString());

    // OK once, then a later opening closed by reject(): the earlier OK does not count.
    EXPECT_EQ(run([](QDialog*) {
                  clickCell(1, 2);
                  return pressOk();
              }).capacity,
              QStringLiteral("19.1"));
    const HandBack back = run([](QDialog* d) {
        EXPECT_EQ(Form6->Edit1->text(), QStringLiteral("19.1"));  // kept between openings
        d->reject();
        return d->result();
    });
    EXPECT_EQ(back.result, QDialog::Rejected);
    EXPECT_EQ(back.capacity, QString());
}

TEST_F(CapacitorDialogTest, ReleasesOffTheRatingsPickNothing) {
    run([](QDialog*) {
        clickCell(2, 8);
        EXPECT_EQ(Form6->Edit1->text(), QStringLiteral("106"));
        Form6->Edit2->setText(QStringLiteral("marker"));

        // The caption row hands back nothing and keeps the highlight where it was.
        for (int col = 0; col < 4; ++col) clickCell(col, 0);
        EXPECT_EQ(Form6->Edit1->text(), QStringLiteral("106"));
        EXPECT_EQ(Form6->Edit2->text(), QStringLiteral("marker"));
        EXPECT_EQ(Form6->StringGrid1->row(), 8);

        // Below the last row (the grid reports no cell there) and past it.
        Form6->StringGrid1MouseUp(-1, -1);
        Form6->StringGrid1MouseUp(3, 15);
        EXPECT_EQ(Form6->Edit1->text(), QStringLiteral("106"));

        // A release of another button on a rating still picks it.
        clickCell(0, 1, Qt::RightButton);
        EXPECT_EQ(Form6->Edit1->text(), QStringLiteral("12.8"));
        EXPECT_EQ(Form6->Edit2->text(), QStringLiteral("7.02"));
        return pressOk();
    });
    EXPECT_EQ(Form6->Edit1->text(), QStringLiteral("12.8"));
}

TEST_F(CapacitorDialogTest, CaptionRowIsBlueWithWhiteText) {
    Form6->show();
    clickCell(0, 5);
    QCoreApplication::processEvents();
    const QImage picture = Form6->StringGrid1->viewport()->grab().toImage();
    auto colours = [&](int row) {
        const QRect cell = Form6->StringGrid1->visualRect(Form6->StringGrid1->model()->index(row, 3));
        std::set<QRgb> seen;
        for (int x = cell.left(); x < cell.right(); ++x)
            for (int y = cell.top(); y < cell.bottom(); ++y) seen.insert(picture.pixel(x, y) & 0xFFFFFF);
        return seen;
    };
    const std::set<QRgb> caption = colours(0);
    EXPECT_TRUE(caption.count(qRgb(39, 89, 192) & 0xFFFFFF));
    EXPECT_TRUE(caption.count(qRgb(255, 255, 255) & 0xFFFFFF));  // the text
    EXPECT_FALSE(caption.count(qRgb(0, 0, 0) & 0xFFFFFF));
    const std::set<QRgb> rating = colours(1);
    EXPECT_FALSE(rating.count(qRgb(39, 89, 192) & 0xFFFFFF));
    EXPECT_TRUE(rating.count(qRgb(255, 255, 255) & 0xFFFFFF));
    const QColor highlight = Form6->StringGrid1->palette().color(QPalette::Highlight);
    EXPECT_TRUE(colours(5).count(highlight.rgb() & 0xFFFFFF));  // the picked row
    EXPECT_FALSE(rating.count(highlight.rgb() & 0xFFFFFF));
    Form6->hide();
}

// Saves a picture of the dialog where SELVANE_SCREENSHOTS names a folder.
TEST_F(CapacitorDialogTest, PictureOfTheCapacitorDialog) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    platform::setChecked(Form6->RadioButton2, true);
    Form6->show();
    clickCell(3, 6);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form6->grab().save(QDir(dir).filePath(QStringLiteral("capacitor.png"))));
    Form6->hide();
}

}  // namespace
