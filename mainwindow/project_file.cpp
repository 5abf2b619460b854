// The project file commands of the main window: "開く" and "保存" of the file
// menu, the open itself (also run for a project named on the command line) and
// the save. A file is read and checked whole before anything changes, so a
// file that cannot be used never costs the user the project on the screen.
#include "mainwindow/BREVALD.h"

#include "app/forms.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "dialogs/Unit7.h"
#include "mainwindow/lossy_lines.h"
#include "mainwindow/project_record.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QFileDialog>
#include <QFileInfo>

#include <array>
#include <exception>

namespace {

const QString kFilter = QStringLiteral("bvd (*.bvd)");
const QString kCannotOpen = QStringLiteral("ファイル %1 を開けません。");
const QString kOverwrite = QStringLiteral("%1 は既に存在します。上書きしますか？");

// The holder of one text line: an edit, or the edit text of a combo box.
struct TextHolder {
    QLineEdit* edit = nullptr;
    QComboBox* combo = nullptr;

    QString text() const { return edit ? edit->text() : combo->currentText(); }
    // Setting a text from code runs no step of the control.
    void setText(const QString& text) const { edit ? edit->setText(text) : combo->setCurrentText(text); }
};

std::array<TextHolder, project::headerLineCount> headerHolders(TForm1& f) {
    return {{
        {f.Edit1, nullptr},      {nullptr, f.ComboBox2}, {nullptr, f.ComboBox1},      {f.Edit3, nullptr},
        {f.Edit4, nullptr},      {f.Edit5, nullptr},     {f.Edit6, nullptr},          {f.Edit7, nullptr},
        {f.Edit8, nullptr},      {f.Edit9, nullptr},     {f.Edit10, nullptr},         {f.Edit11, nullptr},
        {f.Edit12, nullptr},     {f.Edit13, nullptr},    {f.Edit14, nullptr},         {f.Edit19, nullptr},
        {f.Edit15, nullptr},     {f.Edit16, nullptr},    {nullptr, Form4->ComboBox1}, {Form4->Edit1, nullptr},
        {Form4->Edit2, nullptr},
    }};
}

// The check boxes of the condition lines, in file order.
std::array<QCheckBox*, project::conditionLineCount> conditionBoxes(TForm1& f) {
    return {f.CheckBox1, f.CheckBox2, f.CheckBox3, f.CheckBox4, f.CheckBox5, f.CheckBox6};
}

std::array<QLineEdit*, project::kContentLines> contentEdits() {
    return {Form7->Edit1, Form7->Edit2, Form7->Edit3, Form7->Edit4};
}

std::array<QLineEdit*, project::kTwelvePulseLines> twelvePulseEdits(TForm1& f) {
    return {f.Edit20, f.Edit21, f.Edit22, f.Edit23, f.Edit24, f.Edit25};
}

std::array<QRadioButton*, 5> configurationRadios(TForm1& f) {
    return {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5};
}

std::array<QRadioButton*, 4> bridgeRadios(TForm1& f) {
    return {f.RadioButton6, f.RadioButton7, f.RadioButton8, f.RadioButton9};
}

// 1 + the index of the checked radio button, 0 when none is checked.
template <std::size_t N>
int checkedNumber(const std::array<QRadioButton*, N>& radios) {
    for (std::size_t i = 0; i < N; ++i) {
        if (radios[i]->isChecked()) return static_cast<int>(i) + 1;
    }
    return 0;
}

// Checks the radio button a code names (1 to N) without its click step; any
// other code leaves the group as it was.
template <std::size_t N>
void checkNumbered(const std::array<QRadioButton*, N>& radios, int code) {
    if (code >= 1 && code <= static_cast<int>(N))
        platform::checkWithoutStep(radios[static_cast<std::size_t>(code - 1)]);
}

// Runs one step of the open; its failure is shown and the open goes on.
template <typename Step>
void reported(Step step) {
    try {
        step();
    } catch (...) {
        platform::showRuntimeError(std::current_exception());
    }
}

project::ProjectRecord recordOfWindow(TForm1& f) {
    project::ProjectRecord r;
    const auto holders = headerHolders(f);
    for (int i = 0; i < project::headerLineCount; ++i) r.header[i] = holders[i].text();
    r.keisanAB = f.KEISAN_AB;
    platform::StringGrid* grid = f.StringGrid1;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < project::kColumns; ++col) cells.append(grid->cell(col, row));
        r.rows.append(cells);
    }
    const auto boxes = conditionBoxes(f);
    for (int i = 0; i < project::conditionLineCount; ++i) r.conditions[i] = boxes[i]->isChecked();
    r.patarn = f.patarn;
    const auto contents = contentEdits();
    for (int i = 0; i < project::kContentLines; ++i) r.ganyuuritu[i] = contents[i]->text();
    r.fiftyHertz = !Form6->RadioButton1->isChecked();
    const auto loads = twelvePulseEdits(f);
    for (int i = 0; i < project::kTwelvePulseLines; ++i) r.twelvePulse[i] = loads[i]->text();
    r.kairo = f.kairo;
    return r;
}

// Copies a checked record into the window and the dialogs, in file order. The
// radio buttons change without their steps, so no view, question or dialog
// runs while the record is only half applied; the check boxes and the
// frequency run their click steps.
void applyRecord(TForm1& f, const project::ProjectRecord& r) {
    platform::StringGrid* grid = f.StringGrid1;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int col = 0; col < grid->colCount(); ++col) grid->setCell(col, row, QString());
    }

    const auto holders = headerHolders(f);
    for (int i = 0; i < project::headerLineCount; ++i) holders[i].setText(r.header[i]);
    if (r.keisanAB) f.KEISAN_AB = *r.keisanAB;

    // The grid keeps its twenty rows; a row the file does not hold keeps its number.
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (row < r.rows.size()) {
            const QStringList& cells = r.rows.at(row);
            for (int col = 0; col < project::kColumns && col < grid->colCount(); ++col)
                grid->setCell(col, row, cells.at(col));
        } else {
            grid->setCell(0, row, QString::number(row + 1));
        }
    }

    const auto boxes = conditionBoxes(f);
    for (int i = 0; i < project::conditionLineCount; ++i) {
        if (r.conditions[i]) reported([&] { platform::setChecked(boxes[i], *r.conditions[i]); });
    }
    f.patarn = r.patarn;
    checkNumbered(configurationRadios(f), r.patarn);

    const auto contents = contentEdits();
    for (int i = 0; i < project::kContentLines; ++i) contents[i]->setText(r.ganyuuritu[i]);
    if (r.fiftyHertz) {
        reported([&] { platform::setChecked(*r.fiftyHertz ? Form6->RadioButton2 : Form6->RadioButton1, true); });
    }

    const auto loads = twelvePulseEdits(f);
    for (int i = 0; i < project::kTwelvePulseLines; ++i) loads[i]->setText(r.twelvePulse[i]);
    f.kairo = r.kairo;
    checkNumbered(bridgeRadios(f), r.kairo);
}

// An empty item of a row line was held as one space; now every such cell is
// empty again (a cell that was one space when saved ends empty too).
void emptyPlaceholders(platform::StringGrid* grid) {
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int col = 0; col < grid->colCount(); ++col) {
            if (grid->cell(col, row) == u" ") grid->setCell(col, row, QString());
        }
    }
}

// The open and save dialogs: the program's own (not the desktop's), one
// filter, starting in the folder of the current project.
void prepareFileDialog(QFileDialog& dialog, const char* name, const QString& fileName) {
    dialog.setObjectName(QLatin1String(name));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(kFilter);
    if (!fileName.isEmpty()) dialog.setDirectory(QFileInfo(fileName).absolutePath());
}

// The file the user picked, or nothing when the dialog was cancelled.
QString pickedFile(QFileDialog& dialog) {
    if (platform::execModal(&dialog) != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

}  // namespace

bool TForm1::openProject(const QString& path) {
    std::optional<project::ProjectRecord> record;
    try {
        record = project::fromLines(platform::readLines(path));
    } catch (const platform::Error&) {
        // Unreadable and malformed files are told alike below.
    }
    if (!record) {
        platform::showMessage(platform::MessageKind::Warning, kCannotOpen.arg(path), platform::ButtonOk);
        return false;
    }

    applyRecord(*this, *record);
    FileName = path;
    setWindowTitle(project::windowCaption(path));

    // Everything is in place: recompute and redraw as the project now stands,
    // and show it on sheet 1.
    emptyPlaceholders(StringGrid1);
    reported([this] { Button12Click(); });
    reported([this] { configurationView(true); });
    reported([this] {
        if (KEISAN_AB == 0) Button20Click();
        if (KEISAN_AB == 1) Button18Click();
    });
    if (platform::isShown(Panel45)) reported([this] { Button5Click(); });
    return true;
}

void TForm1::Button1Click() { openProject(FileName); }

void TForm1::N3Click() {
    QFileDialog dialog(this);
    prepareFileDialog(dialog, "OpenDialog1", FileName);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString chosen = pickedFile(dialog);
    if (chosen.isEmpty()) return;
    openProject(chosen);
}

void TForm1::Button2Click() {
    QFileDialog dialog(this);
    prepareFileDialog(dialog, "SaveDialog1", FileName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program asks itself, naming the file it really writes.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QString chosen = pickedFile(dialog);
    if (chosen.isEmpty()) return;
    const QString path = project::savedPath(chosen);

    patarn = static_cast<int>(configuration());  // 0 when no configuration is checked
    kairo = checkedNumber(bridgeRadios(*this));
    const QStringList lines = project::toLines(recordOfWindow(*this));
    // A project too large to be opened again is refused before anything is
    // asked or written.
    platform::checkTextFileSize(path, lines);

    if (QFileInfo::exists(path) &&
        platform::showMessage(platform::MessageKind::Question, kOverwrite.arg(path),
                              platform::ButtonYes | platform::ButtonNo) != platform::ButtonYes)
        return;

    FileName = chosen;
    reportLossyLines(path, platform::writeLines(path, lines));
}
