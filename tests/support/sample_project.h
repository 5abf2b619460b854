// The sample project that the tests and the benchmarks fill in: the header of
// sheet 1, appliance rows typed into the equipment grid, and the sheet-2
// inputs of a complete high-voltage project. Only the program's own headers
// are used, so that the benchmarks can include it too.
#pragma once

#include "mainwindow/BREVALD.h"
#include "platform/stringgrid.h"
#include "platform/system.h"

#include <QString>

namespace sample {

// The header of sheet 1 as a user fills it in: the customer, `industry`,
// 6.6 kV, 300 kW, β 1, the dates and the reception number, and the author's
// two lines unless they are left out.
inline void fillHeader(TForm1& f, const QString& industry, bool withAuthor = true) {
    f.Edit1->setText(QStringLiteral("株式会社　見本製作所"));
    f.ComboBox2->setCurrentText(industry);
    f.ComboBox1->setCurrentText(QStringLiteral("6.6kV"));
    f.Edit3->setText(QStringLiteral("300"));
    f.Edit4->setText(QStringLiteral("1"));
    f.Edit5->setText(QStringLiteral("2024/04/01"));
    f.Edit6->setText(QStringLiteral("123"));
    f.Edit7->setText(QStringLiteral("2024/04/10"));
    if (withAuthor) {
        f.Edit8->setText(QStringLiteral("見本電気設計事務所"));
        f.Edit9->setText(QStringLiteral("TEL 000-000-0000"));
    }
}

// One row of the equipment grid as the user types it; an empty text is not
// typed, and its cell stays as it is.
struct Appliance {
    QString name;
    QString maker;
    QString model;
    QString phases;
    QString kva;
    QString units;
    QString klass;  // the circuit class
    QString kadou;  // the operating rate [%]
};

inline void setAppliance(platform::StringGrid* grid, int row, const Appliance& a) {
    const auto type = [&](int col, const QString& text) {
        if (!text.isEmpty()) grid->setCell(col, row, text);
    };
    type(1, a.name);
    type(2, a.maker);
    type(3, a.model);
    type(4, a.phases);
    type(5, a.kva);
    type(6, a.units);
    type(8, a.klass);
    type(30, a.kadou);
}

// The four appliances of the sample project: three three-phase ones and the
// single-phase lighting.
inline const Appliance kFourAppliances[] = {
    {QStringLiteral("空調機（インバータ）"), QStringLiteral("見本電機"), QStringLiteral("AC-50"), QStringLiteral("3"),
     QStringLiteral("50"), QStringLiteral("2"), QStringLiteral("31"), QStringLiteral("55")},
    {QStringLiteral("エレベーター"), QStringLiteral("見本昇降機"), QStringLiteral("EV-22"), QStringLiteral("3"),
     QStringLiteral("22.5"), QStringLiteral("1"), QStringLiteral("41"), QStringLiteral("25")},
    {QStringLiteral("無停電電源装置"), QStringLiteral("見本電源"), QStringLiteral("UPS-1"), QStringLiteral("3"),
     QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("33"), QStringLiteral("100")},
    {QStringLiteral("照明（インバータ）"), QStringLiteral("見本照明"), QStringLiteral("LT"), QStringLiteral("1"),
     QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("72"), QStringLiteral("80")},
};

// Sheet 1 as a user leaves it after pasting three appliance rows copied from
// a spreadsheet: the customer, 300 kW and β 1, the rows pasted at the top of
// the grid, and the rows, totals and verdicts computed.
inline void pasteThreeAppliances(TForm1& f) {
    f.Edit1->setText(QStringLiteral("株式会社サンプル工業"));
    f.Edit3->setText(QStringLiteral("300"));
    f.Edit4->setText(QStringLiteral("1"));
    platform::setClipboardText(
        QStringLiteral("1\tインバータエアコン\tサンプル電機\tRXY-100\t3\t100\t2\t\t31\t\t\t\t60\r\n"
                       "2\tエレベーター\tサンプル昇降機\tEV-15\t3\t15\t1\t\t41\t\t\t\t25\r\n"
                       "3\t無停電電源装置\tサンプル電源\tUPS-30\t3\t30\t1\t\t33\t\t\t\t80\r\n"));
    f.nx1 = f.ny1 = f.ux1b = f.uy1b = 0;
    f.StringGrid1->setCurrent(0, 0);
    f.N11Click();
}

// The sheet-2 inputs of a complete project of the high-voltage
// configurations: 6.6 kV, two capacitors, and the currents and upper limits
// of orders 5 and 7 that sheet 1 hands over.
inline void fillHighVoltageSheet2(TForm1& f) {
    f.ComboBox1->setCurrentText(QStringLiteral("6.6kV"));
    f.Edit10->setText(QStringLiteral("12.5"));
    f.Edit12->setText(QStringLiteral("6"));
    f.Edit13->setText(QStringLiteral("50"));
    f.Edit15->setText(QStringLiteral("7.02"));
    f.Edit18->setText(QStringLiteral("6"));
    f.Edit16->setText(QStringLiteral("30"));
    f.Edit17->setText(QStringLiteral("7.02"));
    f.StringGrid4->setCell(1, 0, QStringLiteral("2500.0"));
    f.StringGrid4->setCell(1, 2, QStringLiteral("1750.0"));
    f.StringGrid4->setCell(2, 0, QStringLiteral("1500.0"));
    f.StringGrid4->setCell(2, 2, QStringLiteral("1250.0"));
    f.st2_II5 = QStringLiteral("2500.0");
    f.st2_II7 = QStringLiteral("1500.0");
}

}  // namespace sample
