// Start-up of the main window: defaults, the era date, the command-line open,
// the fixed window size, and a picture of sheet 1 for a person to look at.
#include "dialogs/KARENDER.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "dialogs/Unit7.h"
#include "support/program_fixture.h"

#include "mainwindow/project_record.h"
#include "platform/events.h"
#include "platform/system.h"
#include "platform/textfile.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

// Each actual value is read when the array is built, straight after the fixture's start-up. The
// label is streamed with any failure so it can be found.
TEST_F(ProgramTest, FreshStartHoldsTheDefaultsOfTheRecord) {
    struct Case {
        const char* what;
        QString actual;
        QString expected;
    };
    const Case cases[] = {
        {"caption", Form1->windowTitle(), QStringLiteral("Selvane_Ver1.00")},
        {"juden", Form1->ComboBox1->currentText(), QStringLiteral("6.6kV")},
        {"keiyaku", Form1->Edit3->text(), QString()},
        {"beta", Form1->Edit4->text(), QString()},
        {"Is", Form1->Edit10->text(), QStringLiteral("12.5")},
        {"L1", Form1->Edit12->text(), QStringLiteral("6")},
        {"L2", Form1->Edit18->text(), QStringLiteral("6")},
        {"Vc1", Form1->Edit15->text(), QStringLiteral("7.02")},
        {"Vc2", Form1->Edit17->text(), QStringLiteral("7.02")},
        {"Zs", Form1->Edit11->text(), QString()},
        {"ganyuuritu 1", Form7->Edit1->text(), QStringLiteral("2.0")},
        {"ganyuuritu 2", Form7->Edit2->text(), QStringLiteral("1.0")},
        {"ganyuuritu 3", Form7->Edit3->text(), QStringLiteral("1.0")},
        {"ganyuuritu 4", Form7->Edit4->text(), QStringLiteral("0.5")},
        {"cableSize", Form4->ComboBox1->currentText(), QStringLiteral("38sq")},
        {"cableKyori", Form4->Edit1->text(), QStringLiteral("0")},
        {"judentenZ", Form4->Edit2->text(), QStringLiteral("0")},
        {"row 20 number", Form1->StringGrid1->cell(0, 19), QStringLiteral("20")},
        {"totals caption", Form1->StringGrid2->cell(0, 0), QStringLiteral("⑧ =∑⑦　　　　　　　　合計 Po")},
        {"limit caption", Form1->StringGrid3->cell(0, 0), QStringLiteral("上限値 [mA]")},
        {"sheet-2 caption", Form1->StringGrid4->cell(0, 3), QStringLiteral("対策要否判定")},
        {"Po empty", Form1->StringGrid2->cell(1, 0), QString()},
        {"judgement empty", Form1->Label102->text(), QString()},
        {"sheet toggle", Form1->Button5->text(), QStringLiteral("計算書その２")},
    };
    // Each label is printed with its own failing comparison, so one run reports every differing
    // default.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;

    EXPECT_TRUE(Form1->CheckBox1->isChecked());
    EXPECT_TRUE(Form1->CheckBox3->isChecked());
    EXPECT_TRUE(Form1->CheckBox2->isChecked());
    EXPECT_FALSE(Form1->CheckBox4->isChecked());
    EXPECT_TRUE(Form1->CheckBox5->isChecked());
    EXPECT_TRUE(Form1->CheckBox6->isChecked());
    EXPECT_FALSE(Form1->CheckBox7->isChecked());
    EXPECT_TRUE(Form1->RadioButton1->isChecked());
    EXPECT_TRUE(Form1->RadioButton6->isChecked());
    EXPECT_TRUE(Form6->RadioButton1->isChecked());
    // No pattern and no calculation mode are selected at start.
    EXPECT_EQ(Form1->patarn, 0);
    EXPECT_EQ(Form1->KEISAN_AB, 0);
    EXPECT_FALSE(platform::isShown(Form1->Panel45));
    EXPECT_FALSE(platform::isShown(Form1->Panel44));
    EXPECT_TRUE(Form1->Button5->isEnabled());
    EXPECT_TRUE(platform::isShown(Form1->Panel82));
    EXPECT_FALSE(platform::isShown(Form1->StringGrid5));
    // The result grids park their cursor on the hidden column.
    EXPECT_EQ(Form1->StringGrid2->col(), 11);
    EXPECT_EQ(Form1->StringGrid3->col(), 9);
    EXPECT_EQ(Form1->StringGrid4->col(), 9);
    EXPECT_EQ(Form1->StringGrid1->colWidth(32), -1);
    // The default path for file dialogs starts as the program's folder.
    EXPECT_EQ(Form1->strFilePath, platform::programFolder());
}

// A plain TEST that constructs its own TForm1 under a fixed clock. 2019-05-01 is the era's first
// year, written 元. 2026 gives year 8 and 2030 gives 12. The label leaves the month and day
// unpadded, while both fields pad them to two digits.
TEST(EraDate, TodayIsWrittenWithTheEraAndTwoDigitFields) {
    struct Case {
        QDate today;
        QString label;
        QString field;
    };
    const Case cases[] = {
        {QDate(2019, 5, 1), QStringLiteral("令和元年5月1日"), QStringLiteral("2019/05/01")},
        {QDate(2026, 1, 5), QStringLiteral("令和8年1月5日"), QStringLiteral("2026/01/05")},
        {QDate(2026, 12, 15), QStringLiteral("令和8年12月15日"), QStringLiteral("2026/12/15")},
        {QDate(2030, 10, 31), QStringLiteral("令和12年10月31日"), QStringLiteral("2030/10/31")},
    };
    for (const Case& c : cases) {
        platform::setClockForTesting(QDateTime(c.today, QTime(9, 0)));
        TForm1 form;
        EXPECT_EQ(form.Label165->text(), c.label);
        EXPECT_EQ(form.hizuke, c.label);
        EXPECT_EQ(form.Edit5->text(), c.field);
        EXPECT_EQ(form.Edit7->text(), c.field);
        EXPECT_EQ(form.gengou, QStringLiteral("令和"));
    }
    // Restores the real clock so later tests do not run on a fixed date.
    platform::setClockForTesting(std::nullopt);
}

TEST_F(ProgramTest, CommandLineProjectIsNamedAtTheFirstActivationOnly) {
    // A project of twenty rows that holds only their numbers.
    project::ProjectRecord plain;
    // kMaxRows rows of kColumns cells, each holding only its 1-based row number in column 0.
    for (int row = 0; row < project::kMaxRows; ++row) {
        QStringList cells(project::kColumns);
        cells[0] = QString::number(row + 1);
        plain.rows.append(cells);
    }
    const QString path = inFolder(QStringLiteral("工場A.bvd"));
    platform::writeLines(path, project::toLines(plain));
    platform::setArgumentsForTesting(QStringList{path});
    Form1->FormActivate();
    EXPECT_EQ(Form1->FileName, path);
    // The title takes the file's base name without ".bvd" between the brackets.
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Selvane  / 【工場A】"));

    // A later activation keeps whatever name a save chose since.
    Form1->FileName = QStringLiteral("/data/projects/other.bvd");
    Form1->setWindowTitle(QStringLiteral("Selvane  / 【other】"));
    // Showing and closing a message box activates the main window again. This second activation
    // must not reopen the command-line project over the later name.
    platform::showMessage(platform::MessageKind::Information, QStringLiteral("x"), platform::ButtonOk);
    EXPECT_EQ(Form1->FileName, QStringLiteral("/data/projects/other.bvd"));
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Selvane  / 【other】"));
}

TEST_F(ProgramTest, WithoutArgumentsNoProjectIsNamed) {
    Form1->FormActivate();
    EXPECT_EQ(Form1->FileName, QString());
    // With no argument, the caption stays the version caption set at start.
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Selvane_Ver1.00"));
}

TEST_F(ProgramTest, ActivationSetsHyouji57Again) {
    Form1->CheckBox6->setChecked(false);
    // Each activation checks CheckBox6 again, whatever the user left it at.
    Form1->FormActivate();
    EXPECT_TRUE(Form1->CheckBox6->isChecked());
}

TEST_F(ProgramTest, WindowSizeIsFixed) {
    Form1->show();
    // The requested 800 x 600 is ignored: the height stays 888 and the client width stays 1276.
    Form1->resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form1->height(), 888);
    EXPECT_EQ(Form1->client()->width(), 1276);
    EXPECT_EQ(Form1->Panel43->width(), Form1->StringGrid1->width());
    // Without a maximize button the fixed size cannot be changed from the title bar.
    EXPECT_FALSE(Form1->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// All twenty rows and the eight orders show whole, with no scroll bar over
// the 25th order, and the rates behind it stay out of sight.
TEST_F(ProgramTest, EquipmentGridShowsEveryRowAndOrderWhole) {
    Form1->show();
    QCoreApplication::processEvents();
    const platform::StringGrid* grid = Form1->StringGrid1;
    // A grid height of 404 is what lets all twenty rows fit without a vertical scroll bar.
    EXPECT_EQ(grid->height(), 404);
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_EQ(grid->rowViewportPosition(0), 0);
    EXPECT_LE(grid->rowViewportPosition(19) + grid->rowHeight(19), grid->viewport()->height());
    EXPECT_EQ(grid->columnViewportPosition(0), 0);
    // Column 20 ends exactly at the viewport's right edge, so nothing to its right is visible.
    EXPECT_EQ(grid->columnViewportPosition(20) + grid->columnWidth(20), grid->viewport()->width());
    EXPECT_LE(grid->geometry().right(), Form1->client()->width() - 1);
}

// Each dialog's destroyed handler checks that Form1 still casts to a TForm1, which is true only if
// the dialogs are freed before the main window.
TEST_F(ProgramTest, DialogsAreFreedWhileTheMainWindowIsStillWhole) {
    int freed = 0;
    for (QObject* dialog : {static_cast<QObject*>(Form7), static_cast<QObject*>(Form6), static_cast<QObject*>(Form4)}) {
        QObject::connect(dialog, &QObject::destroyed, [&freed] {
            ++freed;
            EXPECT_NE(qobject_cast<TForm1*>(Form1), nullptr);
        });
    }
    app::destroyForms();
    EXPECT_EQ(freed, 3);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form7, nullptr);
}

// The lambda counts how many of the eleven lazily made dialogs exist. Using Form4 as a pointer
// makes it on first use, parented to Form1 and named after itself. get() returns that same object
// afterwards, and even after makeEveryDialog.
TEST_F(ProgramTest, ADialogIsMadeWhenFirstReachedAndOnlyOnce) {
    const auto dialogsMade = [] {
        int made = 0;
        for (bool m : {HOSEI.made(), inp.made(), Form4.made(), syogen.made(), BIRU.made(), dentakukun.made(),
                       Form5.made(), Form6.made(), Form7.made(), Form8.made(), karender1.made()})
            made += m;
        return made;
    };
    EXPECT_EQ(dialogsMade(), 0);
    const QWidget* first = Form4;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Form4.made());
    EXPECT_EQ(first->parentWidget(), Form1);
    EXPECT_EQ(Form4.get(), first);
    EXPECT_EQ(Form4->objectName(), QStringLiteral("Form4"));
    EXPECT_EQ(dialogsMade(), 1);
    makeEveryDialog();
    EXPECT_EQ(dialogsMade(), 11);
    EXPECT_EQ(Form4.get(), first);
}

// After destroyForms, reading Form5 yields null without making it. createForms makes dialogs
// available again.
TEST_F(ProgramTest, NoDialogIsMadeOnceTheFormsAreFreed) {
    QPointer<QWidget> made = Form6.get();
    app::destroyForms();
    EXPECT_TRUE(made.isNull());
    EXPECT_EQ(Form6, nullptr);
    EXPECT_EQ(Form5, nullptr);
    EXPECT_FALSE(Form5.made());
    app::createForms();
    ASSERT_NE(Form1, nullptr);
    EXPECT_NE(Form5, nullptr);
}

// The calendar opens on the day the program started, however late it is made.
TEST_F(ProgramTest, ACalendarMadeLateStillOpensOnTheStartDay) {
    // The calendar's start day is taken when the forms are created. The clock moves to the next
    // day before karender1 is first reached, yet it still selects March 31.
    app::destroyForms();
    platform::setClockForTesting(QDateTime(QDate(2026, 3, 31), QTime(23, 59)));
    app::createForms();
    platform::setClockForTesting(QDateTime(QDate(2026, 4, 1), QTime(0, 1)));
    EXPECT_FALSE(karender1.made());
    EXPECT_EQ(karender1->Calendar1->selectedDate(), QDate(2026, 3, 31));
}

// Saves a picture of sheet 1 where SELVANE_SCREENSHOTS names a folder.
TEST_F(ProgramTest, PictureOfSheet1) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    // Skipped unless the environment variable names a folder, so normal runs write no files.
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    Form1->Edit1->setText(QStringLiteral("株式会社サンプル工業"));
    Form1->Edit3->setText(QStringLiteral("500"));
    Form1->Edit4->setText(QStringLiteral("0.95"));
    Form1->StringGrid1->setCell(1, 0, QStringLiteral("インバータエアコン"));
    Form1->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form1->grab().save(QDir(dir).filePath(QStringLiteral("sheet1.png"))));
    // Showing Panel45 puts sheet 2 on screen for the second picture.
    Form1->Panel45->show();
    EXPECT_TRUE(Form1->grab().save(QDir(dir).filePath(QStringLiteral("sheet2.png"))));
}

// Every single-line field and editable combo box of the program, as the
// forms are made at start, keeps one line and takes long texts whole.
TEST_F(ProgramTest, EveryTextFieldOfTheProgramKeepsOneLine) {
    makeEveryDialog();
    int fields = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        // Line edits inside spin boxes are skipped.
        if (!edit || qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) continue;
        SCOPED_TRACE((edit->window()->objectName() + QLatin1Char('.') + edit->objectName()).toStdString());
        ++fields;
        edit->setText(QStringLiteral("一行目\r\n二行目"));
        EXPECT_EQ(edit->text(), QStringLiteral("一行目"));
        // 40000 characters exceeds QLineEdit's default maximum length of 32767, so each field must
        // have its limit raised to keep the whole text.
        edit->setText(QString(40000, QLatin1Char('9')));
        EXPECT_EQ(edit->text().size(), 40000);
    }
    // A floor on the count catches a run in which the dialogs were not made and few fields were
    // checked.
    EXPECT_GE(fields, 30);
}
