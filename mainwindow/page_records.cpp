/*
 * Copies the main window's fields, check boxes and grids into plain record values, without
 * changing the form. Each grid is flattened row by row into a text list by one helper. The
 * per-part builders read only the form, so they can run in any order, and the workbook builder
 * joins their results into one record.
 */
#include "mainwindow/page_records.h"

#include "mainwindow/BREVALD.h"

namespace {

// Cells are stored row by row, so cell (col, row) is at index row * cols + col; in a 3-column
// grid, cell (2, 1) is at index 5. A grid with no rows or columns gives an empty list.
sheets::TextGrid textGrid(const platform::StringGrid& grid) {
    sheets::TextGrid texts{grid.colCount(), grid.rowCount(), {}};
    texts.texts.reserve(std::size_t(texts.cols) * std::size_t(texts.rows));
    for (int row = 0; row < texts.rows; ++row)
        for (int col = 0; col < texts.cols; ++col) texts.texts.push_back(grid.cell(col, row));
    return texts;
}

}  // namespace

sheets::SheetHeader sheetHeaderRecord(const TForm1& form) {
    return {.kyakusama = form.Edit1->text(),
            .gyousyu = form.ComboBox2->currentText(),
            .juden = form.ComboBox1->currentText(),
            .keiyaku = form.Edit3->text(),
            .beta = form.Edit4->text(),
            .mousikomiBi = form.Edit5->text(),
            .uketukeNo = form.Edit6->text(),
            .uketukeBi = form.Edit7->text()};
}

// The condition flags do not follow the box numbers: conditionII is read from CheckBox3 and
// conditionIII from CheckBox2.
sheets::Sheet1Table sheet1TableRecord(const TForm1& form) {
    return {.appliances = textGrid(*form.StringGrid1),
            .totals = textGrid(*form.StringGrid2),
            .upperLimits = textGrid(*form.StringGrid3),
            .conditionI = form.CheckBox1->isChecked(),
            .conditionII = form.CheckBox3->isChecked(),
            .conditionIII = form.CheckBox2->isChecked(),
            .conditionIV = form.CheckBox4->isChecked(),
            .conditionV = form.CheckBox5->isChecked(),
            .author1 = form.Edit8->text(),
            .author2 = form.Edit9->text()};
}

sheets::ResultTable resultTableRecord(const TForm1& form) {
    // Only one result grid is stored. It is StringGrid5 for the twelve-pulse configuration and
    // StringGrid4 for any other, and the twelvePulse flag records which one was taken.
    const bool twelvePulse = form.configuration() == sheets::Configuration::TwelvePulse;
    return {.grid = textGrid(*(twelvePulse ? form.StringGrid5 : form.StringGrid4)),
            .twelvePulse = twelvePulse,
            .only5and7 = form.CheckBox6->isChecked(),
            .twelvePulseComplete = form.twelvePulseComplete};
}

sheets::CircuitData circuitDataRecord(const TForm1& form) {
    return {.configuration = form.configuration(),
            .pattern = form.pattern(),
            .keisanAB = form.KEISAN_AB,
            .is = form.Edit10->text(),
            .zs = form.Edit11->text(),
            .l1 = form.Edit12->text(),
            .qc1 = form.Edit13->text(),
            .pt = form.Edit14->text(),
            .vc1 = form.Edit15->text(),
            .qc2 = form.Edit16->text(),
            .vc2 = form.Edit17->text(),
            .l2 = form.Edit18->text(),
            .xt = form.Edit19->text(),
            .pt1 = form.Edit20->text(),
            .xt1 = form.Edit21->text(),
            .pt2 = form.Edit22->text(),
            .xt2 = form.Edit23->text(),
            .load1 = form.Edit24->text(),
            .load2 = form.Edit25->text()};
}

sheets::PatternBFormula patternBFormulaRecord(const TForm1& form) {
    sheets::PatternBFormula formula = form.patternBFormula;
    // The inputs as their fields hold them now: they may have changed since
    // the calculation last ran, which a pattern-A view does not run. The base
    // capacity stays as the calculation read it.
    formula.za.typed = form.Edit11->text();
    formula.xlh.typed = form.Edit12->text();
    formula.pch.typed = form.Edit13->text();
    return formula;
}

// Every part is read from the form as it is at call time, so the record only shows calculated
// values if the calculations ran before this call.
excel::WorkbookRecord workbookRecord(const TForm1& form) {
    return {.header = sheetHeaderRecord(form),
            .sheet1 = sheet1TableRecord(form),
            .sheet2Required = form.sheet2Required(),
            .circuit = circuitDataRecord(form),
            .results = resultTableRecord(form),
            .patternB = patternBFormulaRecord(form)};
}
