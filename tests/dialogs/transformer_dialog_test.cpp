// The transformer impedance reference dialog: the nine tables, a pick by the
// mouse written by OK into the transformer that `point` names, the releases
// that pick nothing, the close box, and what stays between openings.
#include "dialogs/Unit8.h"
#include "support/program_fixture.h"

#include "platform/events.h"
#include "support/qstring_text.h"
#include "support/system_doubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTimer>

namespace {

// The reference values per kind as "kVA: 50 Hz / 60 Hz" rows, written out
// separately from the program's own table.
const char* const kExpectedTables[9] = {
    "20: 0.84 / 0.93; 30: 1.23 / 1.37; 50: 1.53 / 1.70; 75: 1.69 / 1.93; 100: 1.94 / 2.21; 150: 2.15 / 2.27; "
    "200: 2.35 / 2.77; 300: 2.80 / 3.11; 500: 3.18 / 3.82; 750: 3.24 / 4.03; 1000: 3.62 / 4.55; "
    "1500: 4.61 / 4.89; 2000: 4.89 / 5.69",
    "10: 0.91 / 1.02; 20: 1.17 / 1.34; 30: 1.45 / 1.62; 50: 1.22 / 1.46; 75: 1.35 / 1.54; 100: 1.97 / 2.25; "
    "150: 2.14 / 2.50; 200: 2.55 / 2.99; 300: 2.74 / 3.28; 500: 2.99 / 3.47",
    "1500: 4.16 / 4.61; 2000: 4.54 / 5.03",
    "20: 1.20 / 1.32; 30: 1.75 / 2.02; 50: 2.85 / 3.26; 75: 3.30 / 3.71; 100: 2.70 / 3.08; 150: 2.60 / 2.96; "
    "200: 2.82 / 3.16; 300: 4.05 / 4.49; 500: 4.10 / 4.71; 750: 4.93 / 5.74; 1000: 4.89 / 5.80; "
    "1500: 5.40 / 6.20; 2000: 5.50 / 5.90",
    "10: 1.24 / 1.48; 20: 2.17 / 2.41; 30: 2.50 / 3.00; 50: 2.57 / 2.92; 75: 2.30 / 2.55; 100: 2.56 / 3.02; "
    "150: 3.07 / 2.40; 200: 3.83 / 4.38; 300: 3.91 / 4.52; 500: 5.02 / 5.73",
    "1500: 4.16 / 5.17; 2000: 4.97 / 5.57",
    "1000: 5.0 / 5.0; 3000: 7.0 / 7.0; 5000: 7.5 / 7.5; 7500: 7.5 / 7.5; 10000: 7.5 / 7.5; 12500: 7.5 / 7.5; "
    "15000: 8.5 / 8.5; 20000: 8.5 / 8.5; 25000: 8.5 / 8.5; 30000: 8.5 / 8.5; 40000: 10.0 / 10.0",
    "1000: 5.0 / 5.0; 3000: 5.0 / 5.0; 5000: 6.5 / 6.5; 7500: 6.5 / 6.5; 10000: 6.5 / 6.5; 12500: 7.5 / 7.5; "
    "15000: 7.5 / 7.5; 20000: 7.5 / 7.5; 25000: 7.5 / 7.5; 30000: 9.0 / 9.0; 40000: 9.0 / 9.0",
    "1000: 5.0 / 5.0; 3000: 7.5 / 7.5; 5000: 8.0 / 8.0; 7500: 9.0 / 9.0; 10000: 9.0 / 9.0; 12500: 12.0 / 12.0",
};

const char16_t* const kKindNames[9] = {
    u"油入三相変圧器(6.6kV/210V)",     u"油入単相変圧器(6.6kV/210V)",     u"油入三相変圧器(6.6kV/400V級)",
    u"モールド三相変圧器(6.6kV/210V)", u"モールド単相変圧器(6.6kV/210V)", u"モールド三相変圧器(6.6kV/400V級)",
    u"油入三相変圧器(66kV/77kV)",      u"油入三相変圧器(22kV/33kV)",      u"モールド三相変圧器(22kV/33kV)",
};

// The grid's texts row by row, each row "kVA: 50 Hz / 60 Hz", "; " between.
QString gridText() {
    QStringList rows;
    for (int row = 1; row < 15; ++row) {
        const QString kva = Form8->StringGrid1->cell(0, row);
        if (kva.isEmpty()) break;
        rows << kva + QStringLiteral(": ") + Form8->StringGrid1->cell(1, row) + QStringLiteral(" / ") +
                    Form8->StringGrid1->cell(2, row);
    }
    return rows.join(QStringLiteral("; "));
}

// A release of the left button over cell (col, row) of the dialog's grid.
void releaseOnCell(int col, int row) {
    QWidget* viewport = Form8->StringGrid1->viewport();
    const QPoint at(col * 76 + 30, row * 24 + 10);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
}

class TransformerDialogTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        for (QLineEdit* e : fields()) e->setText(QStringLiteral("before"));
    }
    std::vector<QLineEdit*> fields() const {
        return {Form1->Edit14, Form1->Edit19, Form1->Edit20, Form1->Edit21, Form1->Edit22, Form1->Edit23};
    }
    std::vector<QString> fieldTexts() const {
        std::vector<QString> texts;
        for (QLineEdit* e : fields()) texts.push_back(e->text());
        return texts;
    }
    // Opens the dialog for `point` and does what `user` does inside it.
    int open(int point, std::function<void()> user) {
        Form8->point = point;
        responder.script([user = std::move(user)](QDialog* dialog) {
            user();
            return dialog->result();
        });
        return platform::execModal(Form8);
    }
    const std::vector<QString> untouched = std::vector<QString>(6, QStringLiteral("before"));
};

}  // namespace

TEST_F(TransformerDialogTest, EveryKindShowsItsTable) {
    // The table is first shown when the dialog opens.
    EXPECT_EQ(Form8->StringGrid1->cell(0, 0), QString());
    Form8->FormActivate();
    for (int kind = 0; kind < 9; ++kind) {
        SCOPED_TRACE(kind + 1);
        QRadioButton* radio = Form8->kindButtons[static_cast<std::size_t>(kind)];
        EXPECT_EQ(radio->objectName(), QStringLiteral("RadioButton%1").arg(kind + 1));
        EXPECT_EQ(radio->text(), QString::fromUtf16(kKindNames[kind]));
        platform::userClick(radio);
        EXPECT_EQ(gridText(), QString::fromUtf8(kExpectedTables[kind]));
        // The captions stay, and the rows below the kind's last one are empty.
        EXPECT_EQ(Form8->StringGrid1->cell(0, 0), QStringLiteral("[kVA]"));
        EXPECT_EQ(Form8->StringGrid1->cell(1, 0), QStringLiteral("50Hz [％]"));
        EXPECT_EQ(Form8->StringGrid1->cell(2, 0), QStringLiteral("60Hz [％]"));
        const int used = static_cast<int>(gridText().count(QLatin1Char(';'))) + 1;
        for (int row = used + 1; row < 15; ++row)
            for (int col = 0; col < 3; ++col) EXPECT_EQ(Form8->StringGrid1->cell(col, row), QString());
    }
}

TEST_F(TransformerDialogTest, OkWritesThePickIntoTheTransformerOfPoint) {
    struct Case {
        int point;
        int kind;  // 0 = RadioButton1
        int col, row;
        QLineEdit* capacity;
        QLineEdit* reactance;
        const char* kva;
        const char* x;
    };
    const Case cases[] = {
        {1, 0, 2, 9, Form1->Edit14, Form1->Edit19, "500", "3.82"},  // 60 Hz
        {2, 4, 1, 7, Form1->Edit20, Form1->Edit21, "150", "3.07"},  // 50 Hz above 60 Hz
        {3, 4, 2, 7, Form1->Edit22, Form1->Edit23, "150", "2.40"},  // trailing zero kept
        {2, 6, 1, 11, Form1->Edit20, Form1->Edit21, "40000", "10.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        for (QLineEdit* e : fields()) e->setText(QStringLiteral("before"));
        platform::setChecked(Form8->kindButtons[static_cast<std::size_t>(c.kind)], true);
        int finished = 0;
        const auto connection = QObject::connect(Form8, &QDialog::finished, [&] { ++finished; });
        const int result = open(c.point, [&] {
            releaseOnCell(c.col, c.row);
            EXPECT_EQ(Form8->focusWidget(), Form8->Button2);
            platform::userClick(Form8->Button2);
        });
        QObject::disconnect(connection);
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(c.capacity->text(), QLatin1String(c.kva));
        EXPECT_EQ(c.reactance->text(), QLatin1String(c.x));
        // The other transformers' fields are untouched.
        int changed = 0;
        for (const QString& t : fieldTexts()) changed += t != u"before";
        EXPECT_EQ(changed, 2);
    }
}

TEST_F(TransformerDialogTest, DoubleClickIsOk) {
    open(2, [] {
        Form8->StringGrid1MouseUp(1, 2);  // the first release of the double click
        emit Form8->StringGrid1->gridDoubleClicked();
    });
    EXPECT_EQ(Form1->Edit20->text(), QStringLiteral("30"));
    EXPECT_EQ(Form1->Edit21->text(), QStringLiteral("1.23"));
    EXPECT_EQ(Form8->result(), QDialog::Accepted);
}

TEST_F(TransformerDialogTest, ReleasesThatPickNothing) {
    Form8->FormActivate();
    Form8->StringGrid1MouseUp(2, 3);  // 50 kVA at 60 Hz
    ASSERT_EQ(Form8->Edit1->text(), QStringLiteral("1.70"));
    ASSERT_EQ(Form8->Label6->text(), QStringLiteral("50"));
    struct Case {
        const char* what;
        int col, row;
        int beeps;
    };
    const Case cases[] = {
        {"capacity column", 0, 5, 1},    {"caption row", 2, 0, 1},
        {"caption corner", 0, 0, 1},     {"empty row below the table", 1, 14, 1},
        {"beside the cells", -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form8->Edit1->setFocus();
        const int before = platform::beepCount();
        Form8->StringGrid1MouseUp(c.col, c.row);
        EXPECT_EQ(platform::beepCount() - before, c.beeps);
        EXPECT_EQ(Form8->Edit1->text(), QStringLiteral("1.70"));
        EXPECT_EQ(Form8->Label6->text(), QStringLiteral("50"));
    }
    // A kind with two rows: its third row is empty.
    platform::userClick(Form8->RadioButton3);
    const int before = platform::beepCount();
    Form8->StringGrid1MouseUp(1, 3);
    EXPECT_EQ(platform::beepCount() - before, 1);
    EXPECT_EQ(Form8->Edit1->text(), QStringLiteral("1.70"));
}

TEST_F(TransformerDialogTest, OkBeforeAnyPickWritesNothing) {
    EXPECT_EQ(Form8->Label6->text(), QStringLiteral("Label6"));
    for (int point : {1, 2, 3}) {
        open(point, [] { platform::userClick(Form8->Button2); });
        EXPECT_EQ(fieldTexts(), untouched) << point;
    }
    // A %X typed by hand without a capacity picked is not written either.
    open(1, [] {
        Form8->Edit1->setText(QStringLiteral("4.0"));
        platform::userClick(Form8->Button2);
    });
    EXPECT_EQ(fieldTexts(), untouched);
}

TEST_F(TransformerDialogTest, TheCloseBoxWritesNothingAndEmptiesTheReactance) {
    // The real modal run, closed by its window's close box after a pick.
    platform::setResponder(nullptr);
    Form8->point = 1;
    QTimer::singleShot(0, Form8, [] {
        releaseOnCell(2, 9);
        Form8->close();
    });
    const int result = Form8->exec();
    platform::setResponder(&responder);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(fieldTexts(), untouched);
    EXPECT_EQ(Form8->Edit1->text(), QString());
    EXPECT_EQ(Form8->Label6->text(), QStringLiteral("500"));

    // With %X gone, OK at the next opening has nothing to write.
    open(1, [] { platform::userClick(Form8->Button2); });
    EXPECT_EQ(fieldTexts(), untouched);
}

TEST_F(TransformerDialogTest, KindAndAnAcceptedPickStayForTheNextOpening) {
    open(2, [] {
        platform::userClick(Form8->RadioButton8);
        Form8->StringGrid1MouseUp(1, 5);  // 10000 kVA
        platform::userClick(Form8->Button2);
    });
    EXPECT_EQ(Form1->Edit20->text(), QStringLiteral("10000"));
    EXPECT_EQ(Form1->Edit21->text(), QStringLiteral("6.5"));

    // The next opening shows the same kind, and OK alone writes the kept pick.
    QString shownKva;
    open(3, [&] {
        shownKva = Form8->StringGrid1->cell(0, 5);
        platform::userClick(Form8->Button2);
    });
    EXPECT_TRUE(Form8->RadioButton8->isChecked());
    EXPECT_EQ(shownKva, QStringLiteral("10000"));
    EXPECT_EQ(Form1->Edit22->text(), QStringLiteral("10000"));
    EXPECT_EQ(Form1->Edit23->text(), QStringLiteral("6.5"));
}

// Saves a picture of the dialog where SELVANE_SCREENSHOTS names a folder.
TEST_F(TransformerDialogTest, PictureOfTheTransformerDialog) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    Form8->show();
    Form8->StringGrid1->setCurrent(2, 9);
    Form8->StringGrid1MouseUp(2, 9);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form8->grab().save(QDir(dir).filePath(QStringLiteral("transformer.png"))));
    Form8->hide();
}
