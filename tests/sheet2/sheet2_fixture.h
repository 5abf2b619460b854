// The program's forms with helpers for sheet 2: the branch panels of a
// circuit configuration, the currents and limits that sheet 1 hands over, and
// the result table read back as the user sees it.
#pragma once

#include "dialogs/Unit7.h"
#include "mainwindow/BREVALD.h"
#include "platform/events.h"
#include "support/program_fixture.h"

#include <QSignalBlocker>
#include <QString>
#include <ostream>
#include <vector>

// Readable failure output for texts.
static inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline QString operator""_q(const char* text, std::size_t size) {
    return QString::fromUtf8(text, static_cast<qsizetype>(size));
}

inline std::vector<QString> texts(std::initializer_list<const char*> list) {
    std::vector<QString> result;
    for (const char* t : list) result.push_back(QString::fromUtf8(t));
    return result;
}

enum class Configuration { HvL1C1, HvL2C2, HvL1C2, LvL1C1, TwelvePulse };

class Sheet2Test : public ProgramTest {
public:
    // Checks the configuration's radio button without running its view, and
    // shows its input panels as the view does: the calculation alone is tested.
    void configure(Configuration c) {
        TForm1& f = *Form1;
        QRadioButton* radios[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5};
        {
            QSignalBlocker quiet(radios[static_cast<int>(c)]);
            radios[static_cast<int>(c)]->setChecked(true);
        }
        const bool twelve = c == Configuration::TwelvePulse;
        f.Panel61->setVisible(!twelve);
        f.Panel63->setVisible(!twelve);
        f.Panel93->setVisible(c == Configuration::HvL2C2);
        f.Panel86->setVisible(c == Configuration::HvL2C2 || c == Configuration::HvL1C2);
        f.Panel65->setVisible(c == Configuration::LvL1C1 || twelve);
    }
    // Row 0 (the current of sheet 1) and row 2 (the upper limit) of the
    // order at position i, and the copies of orders 5 and 7.
    void handOver(int i, const QString& current, const QString& limit) {
        Form1->StringGrid4->setCell(1 + i, 0, current);
        Form1->StringGrid4->setCell(1 + i, 2, limit);
        if (i == 0) Form1->st2_II5 = current;
        if (i == 1) Form1->st2_II7 = current;
    }
    QString cell(int i, int row) const { return Form1->StringGrid4->cell(1 + i, row); }
    std::vector<QString> resultRow(int row) const {
        std::vector<QString> cells;
        for (int i = 0; i < 8; ++i) cells.push_back(cell(i, row));
        return cells;
    }
    void fillRow(int row, const QString& text) {
        for (int i = 0; i < 8; ++i) Form1->StringGrid4->setCell(1 + i, row, text);
    }
};
