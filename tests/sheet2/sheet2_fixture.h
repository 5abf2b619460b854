// The program's forms with helpers for sheet 2: the branch panels of a
// circuit configuration, the currents and limits that sheet 1 hands over, and
// the result table read back as the user sees it.
#pragma once

#include "dialogs/Unit7.h"
#include "mainwindow/BREVALD.h"
#include "platform/events.h"
#include "support/configuration.h"
#include "support/program_fixture.h"
#include "support/qstring_text.h"

#include <QString>
#include <ostream>
#include <vector>

inline std::vector<QString> texts(std::initializer_list<const char*> list) {
    std::vector<QString> result;
    for (const char* t : list) result.push_back(QString::fromUtf8(t));
    return result;
}

class Sheet2Test : public ProgramTest {
public:
    // Checks the configuration's radio button without running its view, and
    // shows its input panels as the view does: the calculation alone is tested.
    void configure(Configuration c) {
        platform::checkWithoutStep(configurationRadio(*Form1, c));
        showInputPanels(*Form1, c);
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
