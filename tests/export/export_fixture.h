// The program's forms with a project to export, the desktop replaced (a
// private documents folder, an opener that records what it is asked to open),
// a fixed clock, and the written workbook read back as its user sees it.
#pragma once

#include "support/program_fixture.h"
#include "support/sample_project.h"

#include "mainwindow/BREVALD.h"
#include "platform/events.h"
#include "support/qstring_text.h"
#include "support/system_doubles.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

// An exported workbook as read back.
struct ExportedBook {
    QJsonObject root;

    int sheetCount() const { return int(root[QStringLiteral("sheets")].toArray().size()); }
    QJsonObject sheet(int index) const { return root[QStringLiteral("sheets")].toArray()[index - 1].toObject(); }
    int activeIndex() const { return root[QStringLiteral("active")].toInt() + 1; }
    QString name(int index) const { return sheet(index)[QStringLiteral("name")].toString(); }
    QJsonObject values(int index) const { return sheet(index)[QStringLiteral("values")].toObject(); }
    QString value(int index, const char* cell) const {
        return values(index)[QLatin1String(cell)].toVariant().toString();
    }
    bool gridlines(int index) const { return sheet(index)[QStringLiteral("gridlines")].toBool(); }
    QString activeCell(int index) const { return sheet(index)[QStringLiteral("activeCell")].toString(); }
    QJsonArray pictures(int index) const { return sheet(index)[QStringLiteral("pictures")].toArray(); }
};

class ExportTest : public ProgramTest {
protected:
    enum class Case { HvL1C1, HvL2C2, HvL1C2, LvL1C1, PatternB, TwelvePulse };

    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(documents.isValid());
        platform::setDocumentsFolderForTesting(documents.path());
        platform::setOpenerForTesting([this](const QString& path) {
            opened.push_back(path);
            return openerWorks;
        });
        platform::setClockForTesting(QDateTime(QDate(2024, 4, 1), QTime(9, 5, 7)));
        Form1->Panel44->setVisible(false);
    }
    void TearDown() override {
        platform::setOpenerForTesting({});
        platform::setDocumentsFolderForTesting(std::nullopt);
        ProgramTest::TearDown();
    }

    // A project as the user leaves it: the header, four appliances, computed.
    void fillProject() {
        TForm1& f = *Form1;
        sample::fillHeader(f, QStringLiteral("工場"));
        // The four sample appliances, every one three-phase and without maker or model.
        for (int r = 0; r < int(std::size(sample::kFourAppliances)); ++r) {
            sample::Appliance a = sample::kFourAppliances[r];
            a.maker.clear();
            a.model.clear();
            a.phases = QStringLiteral("3");
            sample::setAppliance(f.StringGrid1, r, a);
        }
        f.Button12Click();
        f.Panel44->setVisible(false);
    }

    // The project with sheet 2 required and complete for every case, then
    // the pattern and configuration chosen as the user chooses them.
    void prepare(Case c) {
        TForm1& f = *Form1;
        fillProject();
        f.Panel44->setVisible(true);
        f.Edit11->setText(QStringLiteral("5"));
        f.Edit13->setText(QStringLiteral("50"));
        f.Edit16->setText(QStringLiteral("30"));
        f.Edit14->setText(QStringLiteral("1000"));
        f.Edit19->setText(QStringLiteral("5"));
        f.Edit20->setText(QStringLiteral("500"));
        f.Edit21->setText(QStringLiteral("5"));
        f.Edit22->setText(QStringLiteral("500"));
        f.Edit23->setText(QStringLiteral("5"));
        if (c == Case::TwelvePulse) {
            // The last two appliances are fed by the No.2 transformer.
            for (int row : {2, 3}) f.StringGrid1->setCell(31, row, QStringLiteral("1"));
        }
        QRadioButton* radios[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3,
                                  f.RadioButton4, nullptr,        f.RadioButton5};
        if (c == Case::PatternB) {
            f.Button18Click();
        } else {
            f.Button20Click();
            platform::setChecked(radios[int(c)], true);
        }
        responder.messages.clear();
    }

    // Unchecks every configuration radio without running a step.
    void uncheckConfigurations() {
        TForm1& f = *Form1;
        for (QRadioButton* r : {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5}) {
            const QSignalBlocker quiet(r);
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }

    // The export command as the menu runs it, recording every position the
    // bar shows.
    void exportBook() {
        positions.clear();
        const auto connection = QObject::connect(Form1->ProgressBar1, &QProgressBar::valueChanged,
                                                 [this](int value) { positions.push_back(value); });
        Form1->Excel1Click();
        QObject::disconnect(connection);
    }
    int highestPosition() const {
        int highest = 0;
        for (int p : positions) highest = std::max(highest, p);
        return highest;
    }

    // The workbook at `path` as openpyxl reads it.
    static ExportedBook read(const QString& path) {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(SELVANE_SOURCE_DIR "/tests/export/read_export.py"), path});
        EXPECT_TRUE(python.waitForFinished(60000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(python.readAllStandardOutput(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return {doc.object()};
    }

    // Every entry of a folder, hidden ones included.
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir documents;
    std::vector<QString> opened;
    bool openerWorks = true;
    std::vector<int> positions;
};
