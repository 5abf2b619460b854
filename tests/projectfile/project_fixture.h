// The program's forms with helpers for the project file: answering the file
// dialogs, raw file bytes, the sample project of data/sample.bvd as the window
// holds it, and a snapshot of everything a project open may change.
#pragma once

#include "app/forms.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "dialogs/Unit7.h"
#include "mainwindow/BREVALD.h"
#include "platform/events.h"
#include "support/program_fixture.h"
#include "support/qstring_text.h"

#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include <ostream>

// A file that cannot be opened gives an empty array, the same as an empty file, so callers cannot
// tell the two apart.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// WriteOnly on a QFile truncates, so an existing file is replaced whole. The assertions end only
// this helper, and the calling test carries on after a fatal failure here.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // QFile::write returns -1 on error, so a failed write and a short write both fail this check.
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The source directory macro is pasted in front of the literal at compile time, so the sample is
// read from the source tree wherever the tests run.
inline QString samplePath() { return QStringLiteral(SELVANE_SOURCE_DIR "/tests/projectfile/data/sample.bvd"); }

// Adds to ProgramTest the file-dialog answers and the sample and snapshot helpers that the project
// file tests share.
class ProjectFileTest : public ProgramTest {
protected:
    // The next file dialog picks `path`; `seen` (when given) receives the dialog.
    void pickFile(const QString& path, QFileDialog** seen = nullptr) {
        // The handler answers the next dialog the responder sees. A QFileDialog gets `path`
        // selected and is accepted; any other dialog is rejected with 0 and leaves `*seen` null,
        // so a caller can tell that no file dialog came.
        responder.script([path, seen](QDialog* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            if (seen) *seen = dialog;
            if (!dialog) return 0;
            dialog->selectFile(path);
            return static_cast<int>(QDialog::Accepted);
        });
    }
    // The answer is scripted before N3Click because the dialog is raised inside that call.
    void openThroughMenu(const QString& path) {
        pickFile(path);
        Form1->N3Click();
    }
    // The save as the menu runs it: a write failure ends in the error box.
    void saveThroughMenu(const QString& path) {
        // Same order as the open: the answer is scripted first, then N4 is triggered.
        pickFile(path);
        Form1->N4->trigger();
    }

    // The window state that data/sample.bvd holds.
    void fillSample() {
        // The values mix texts the writer must quote with empty fields: a comma in Edit1, quotes
        // in Edit6, and empties in Edit11, Edit14, Edit16 and Edit19. The sample therefore
        // round-trips the hard cases.
        TForm1* f = Form1;
        f->Edit1->setText(QStringLiteral("株式会社 山田製作所, 第二工場"));
        f->ComboBox2->setCurrentText(QStringLiteral("工場"));
        f->ComboBox1->setCurrentText(QStringLiteral("6.6kV"));
        f->Edit3->setText(QStringLiteral("250"));
        f->Edit4->setText(QStringLiteral("0.95"));
        f->Edit5->setText(QStringLiteral("2026/01/05"));
        f->Edit6->setText(QStringLiteral("No.\"12\""));
        f->Edit7->setText(QStringLiteral("2026/01/20"));
        f->Edit8->setText(QStringLiteral("電気設計課"));
        f->Edit9->setText(QStringLiteral("山田 太郎"));
        f->Edit10->setText(QStringLiteral("12.5"));
        f->Edit11->setText(QString());
        f->Edit12->setText(QStringLiteral("6"));
        f->Edit13->setText(QStringLiteral("100"));
        f->Edit14->setText(QString());
        f->Edit19->setText(QString());
        f->Edit15->setText(QStringLiteral("7.02"));
        f->Edit16->setText(QString());
        Form4->ComboBox1->setCurrentText(QStringLiteral("60sq"));
        Form4->Edit1->setText(QStringLiteral("120"));
        Form4->Edit2->setText(QStringLiteral("0.35"));
        f->KEISAN_AB = 0;
        // These are row 0's first eleven cells; the comma, the quotes and the leading blanks here
        // all need quoting when written.
        const QStringList row0 = {
            QStringLiteral("1"),
            QStringLiteral("インバータ, 空調用"),
            QStringLiteral("\"A\"ソフト電機"),
            QStringLiteral("  VF-7"),
            QStringLiteral("3"),
            QStringLiteral("    30.00"),
            QStringLiteral("2"),
            QStringLiteral("60.00"),
            QStringLiteral("31"),
            QStringLiteral("1.8"),
            QStringLiteral("108.00"),
        };
        for (int col = 0; col < row0.size(); ++col) f->StringGrid1->setCell(col, 0, row0[col]);
        const QStringList rates = {QStringLiteral("30"),  QStringLiteral("13"),  QStringLiteral("8.4"),
                                   QStringLiteral("5"),   QStringLiteral("4.1"), QStringLiteral("3.2"),
                                   QStringLiteral("2.4"), QStringLiteral("2")};
        // The eight rates go to columns 21 to 28 of row 0, and 100 and 0 follow in columns 30 and
        // 31.
        for (int i = 0; i < 8; ++i) f->StringGrid1->setCell(21 + i, 0, rates[i]);
        f->StringGrid1->setCell(30, 0, QStringLiteral("100"));
        f->StringGrid1->setCell(31, 0, QStringLiteral("0"));
        f->StringGrid1->setCell(1, 1, QStringLiteral("照明 (LED)"));
        // A tab is a blank to the reader, so this cell only survives inside quotes.
        f->StringGrid1->setCell(3, 1, QStringLiteral("a\tb"));
        // A single space equals the placeholder the reader gives an empty item; joinCommaText
        // writes it as a quoted space.
        f->StringGrid1->setCell(30, 1, QStringLiteral(" "));
        platform::setChecked(f->CheckBox1, true);
        platform::setChecked(f->CheckBox2, false);
        platform::setChecked(f->CheckBox3, true);
        platform::setChecked(f->CheckBox4, false);
        platform::setChecked(f->CheckBox5, true);
        platform::setChecked(f->CheckBox6, true);
        platform::checkWithoutStep(f->RadioButton3);
        Form7->Edit1->setText(QStringLiteral("2.5"));
        Form7->Edit2->setText(QStringLiteral("1.0"));
        Form7->Edit3->setText(QStringLiteral("1.0"));
        Form7->Edit4->setText(QStringLiteral("0.5"));
        platform::setChecked(Form6->RadioButton2, true);
        f->Edit20->setText(QStringLiteral("500"));
        f->Edit21->setText(QStringLiteral("5.0"));
        f->Edit22->setText(QStringLiteral("300"));
        f->Edit23->setText(QStringLiteral("4.5"));
        f->Edit24->setText(QString());
        f->Edit25->setText(QStringLiteral("0"));
        platform::checkWithoutStep(f->RadioButton8);
    }

    // Everything of the window and the dialogs that an open writes, with the
    // file name and the caption: equal snapshots mean an untouched project.
    QStringList snapshot() const {
        // Each value has a fixed position, so two snapshots compare field by field. patarn and
        // kairo are taken too, although fillSample sets neither.
        TForm1* f = Form1;
        QStringList s = {f->FileName,
                         f->windowTitle(),
                         f->Edit1->text(),
                         f->ComboBox2->currentText(),
                         f->ComboBox1->currentText(),
                         f->Edit3->text(),
                         f->Edit4->text(),
                         f->Edit5->text(),
                         f->Edit6->text(),
                         f->Edit7->text(),
                         f->Edit8->text(),
                         f->Edit9->text(),
                         f->Edit10->text(),
                         f->Edit11->text(),
                         f->Edit12->text(),
                         f->Edit13->text(),
                         f->Edit14->text(),
                         f->Edit19->text(),
                         f->Edit15->text(),
                         f->Edit16->text(),
                         Form4->ComboBox1->currentText(),
                         Form4->Edit1->text(),
                         Form4->Edit2->text(),
                         QString::number(f->KEISAN_AB),
                         QString::number(f->patarn),
                         QString::number(f->kairo),
                         Form7->Edit1->text(),
                         Form7->Edit2->text(),
                         Form7->Edit3->text(),
                         Form7->Edit4->text(),
                         f->Edit20->text(),
                         f->Edit21->text(),
                         f->Edit22->text(),
                         f->Edit23->text(),
                         f->Edit24->text(),
                         f->Edit25->text()};
        // Seventeen buttons, including the two of Form6, are added in this order, each as "1" or
        // "0".
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 f->CheckBox1, f->CheckBox2, f->CheckBox3, f->CheckBox4, f->CheckBox5, f->CheckBox6, f->RadioButton1,
                 f->RadioButton2, f->RadioButton3, f->RadioButton4, f->RadioButton5, f->RadioButton6, f->RadioButton7,
                 f->RadioButton8, f->RadioButton9, Form6->RadioButton1, Form6->RadioButton2})
            s << (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        // The whole of StringGrid1 is added row by row, so a change in the grid's size changes the
        // snapshot's length.
        for (int row = 0; row < f->StringGrid1->rowCount(); ++row)
            for (int col = 0; col < f->StringGrid1->colCount(); ++col) s << f->StringGrid1->cell(col, row);
        return s;
    }
};
