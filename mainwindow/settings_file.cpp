// The settings file brevald.ini beside the executable: the creator's two
// lines, the four harmonic voltage contents and the supply frequency, written
// on request and read again at every activation of the main window.
#include "mainwindow/BREVALD.h"

#include "app/forms.h"
#include "dialogs/Unit6.h"
#include "dialogs/Unit7.h"
#include "mainwindow/lossy_lines.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace {

const QString kSettingsName = QStringLiteral("brevald.ini");

}  // namespace

void TForm1::Button79Click() {
    const QString path = platform::programFolder() + kSettingsName;
    const QStringList lines = {
        Edit8->text(),
        Edit9->text(),
        Form7->Edit1->text(),
        Form7->Edit2->text(),
        Form7->Edit3->text(),
        Form7->Edit4->text(),
        Form6->RadioButton1->isChecked() ? QStringLiteral("0") : QStringLiteral("1"),
    };
    reportLossyLines(path, platform::writeLines(path, lines));
}

void TForm1::Button80Click() {
    const QString path = strFilePath + kSettingsName;
    if (!QFileInfo::exists(path)) return;
    // An unreadable file is reported with its name; nothing is applied.
    const QStringList lines = platform::readLines(path);
    // A short file applies the lines it has and leaves the rest as they are.
    QLineEdit* texts[] = {Edit8, Edit9, Form7->Edit1, Form7->Edit2, Form7->Edit3, Form7->Edit4};
    for (int i = 0; i < 6 && i < lines.size(); ++i) texts[i]->setText(lines[i]);
    if (lines.size() >= 7) {
        if (lines[6] == QLatin1String("0"))
            platform::setChecked(Form6->RadioButton1, true);
        else if (lines[6] == QLatin1String("1"))
            platform::setChecked(Form6->RadioButton2, true);
    }
}

void TForm1::Button17Click() {
    Button79Click();
    platform::beep();
}

void TForm1::N10Click() { Button17Click(); }

void TForm1::N14Click() { platform::execModal(Form7); }
