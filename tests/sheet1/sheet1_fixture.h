// A main window with helpers to fill rows of the equipment table and the
// header, and to read back the cells of sheet 1 as the user sees them.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <ostream>
#include <vector>

#include "mainwindow/BREVALD.h"
#include "support/qstring_text.h"

// One appliance as the entry dialog would leave it in the equipment table.
struct Appliance {
    QString name;
    QString capacity;                   // ②
    QString units;                      // ③
    QString klass;                      // ⑤
    QString kadou;                      // operating rate [%]
    QString ki = {};                    // ⑥, for class "10" only
    std::array<QString, 8> rates = {};  // for class "10" only
};

class Sheet1Test : public ::testing::Test {
protected:
    void put(int row, const Appliance& a) {
        auto* g = form.StringGrid1;
        g->setCell(1, row, a.name);
        g->setCell(5, row, a.capacity);
        g->setCell(6, row, a.units);
        g->setCell(8, row, a.klass);
        g->setCell(9, row, a.ki);
        for (int i = 0; i < 8; ++i) g->setCell(21 + i, row, a.rates[i]);
        g->setCell(30, row, a.kadou);
    }
    void clearTable() {
        for (int row = 0; row < 20; ++row)
            for (int col = 1; col < 35; ++col) form.StringGrid1->setCell(col, row, QString());
    }
    void header(const QString& juden, const QString& keiyaku, const QString& beta) {
        form.ComboBox1->setCurrentText(juden);
        form.Edit3->setText(keiyaku);
        form.Edit4->setText(beta);
    }
    // Computes one row as the paste and the continuous calculation do.
    void computeRow(int row) {
        form.uy1 = row;
        form.Button7Click();
    }

    QString kiki(int col, int row) const { return form.StringGrid1->cell(col, row); }
    // ⑪ of the order at position i (0 = 5th .. 7 = 25th).
    QString ryusyutsu(int i, int row = 0) const { return kiki(13 + i, row); }
    QString po() const { return form.StringGrid2->cell(1, 0); }
    QString poDash() const { return form.StringGrid2->cell(1, 1); }
    QString gendoti() const { return form.StringGrid2->cell(1, 2); }
    QString step2Youhi() const { return form.StringGrid2->cell(1, 3); }
    // StringGrid2 rows 0 (⑫), 1 (⑬), 2 (⑭), 3 (verdicts) of order position i.
    QString totals(int row, int i) const { return form.StringGrid2->cell(3 + i, row); }
    QString jougen(int i) const { return form.StringGrid3->cell(1 + i, 0); }
    QString sheet2(int row, int i) const { return form.StringGrid4->cell(1 + i, row); }

    std::vector<QString> totalsRow(int row) const {
        std::vector<QString> texts;
        for (int i = 0; i < 8; ++i) texts.push_back(totals(row, i));
        return texts;
    }
    std::vector<QString> jougenRow() const {
        std::vector<QString> texts;
        for (int i = 0; i < 8; ++i) texts.push_back(jougen(i));
        return texts;
    }
    std::vector<QString> sheet2Row(int row) const {
        std::vector<QString> texts;
        for (int i = 0; i < 8; ++i) texts.push_back(sheet2(row, i));
        return texts;
    }
    std::vector<QString> ryusyutsuRow(int row) const {
        std::vector<QString> texts;
        for (int i = 0; i < 8; ++i) texts.push_back(ryusyutsu(i, row));
        return texts;
    }

    TForm1 form;
};

inline std::vector<QString> texts(std::initializer_list<const char*> list) {
    std::vector<QString> result;
    for (const char* t : list) result.push_back(QString::fromUtf8(t));
    return result;
}

inline std::vector<QString> eight(const char* text) { return std::vector<QString>(8, QString::fromUtf8(text)); }
