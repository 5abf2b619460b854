// Reads a written workbook back through openpyxl (Debian's python3) into JSON,
// so that tests judge the file as another spreadsheet program sees it.
#pragma once

#include "platform/numbers.h"
#include "platform/workbook.h"
#include "support/qstring_text.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <ostream>

// A workbook as read back: its worksheets by one-based index.
struct ReadWorkbook {
    QJsonObject root;

    QJsonObject sheet(int index) const { return root[QStringLiteral("sheets")].toArray()[index - 1].toObject(); }
    int sheetCount() const { return int(root[QStringLiteral("sheets")].toArray().size()); }
    int activeIndex() const { return root[QStringLiteral("active")].toInt() + 1; }
    // A written cell; empty when the cell is not in the file.
    QJsonObject cell(int sheetIndex, const QString& address) const {
        return sheet(sheetIndex)[QStringLiteral("cells")].toObject()[address].toObject();
    }
    bool has(int sheetIndex, const QString& address) const {
        return sheet(sheetIndex)[QStringLiteral("cells")].toObject().contains(address);
    }
    // The value as a text: a string as it stands, a number in its shortest
    // form, an empty cell as "".
    QString value(int sheetIndex, const QString& address) const {
        const QJsonValue v = cell(sheetIndex, address)[QStringLiteral("value")];
        if (v.isDouble()) return QString::number(v.toDouble(), 'g', 15);
        return v.toString();
    }
    // What a reader sees: a number in its number format, a string as it stands.
    QString shown(int sheetIndex, const QString& address) const {
        const QJsonObject c = cell(sheetIndex, address);
        const QJsonValue v = c[QStringLiteral("value")];
        if (!v.isDouble()) return v.toString();
        const QString format = c[QStringLiteral("format")].toString();
        return format == u"General" ? platform::floatToStr(v.toDouble()) : platform::formatFloat(format, v.toDouble());
    }
    QString type(int sheetIndex, const QString& address) const {
        return cell(sheetIndex, address)[QStringLiteral("type")].toString();
    }
    QJsonObject font(int sheetIndex, const QString& address) const {
        return cell(sheetIndex, address)[QStringLiteral("font")].toObject();
    }
    QString border(int sheetIndex, const QString& address, const char* edge) const {
        return cell(sheetIndex, address)[QStringLiteral("borders")].toObject()[QLatin1String(edge)].toString();
    }
    QStringList strings(int sheetIndex, const char* key) const {
        QStringList list;
        for (const QJsonValue& v : sheet(sheetIndex)[QLatin1String(key)].toArray()) list << v.toString();
        return list;
    }
};

// Reads the workbook file at `path`; fails the test when it cannot be read.
inline ReadWorkbook readWorkbookFile(const QString& path) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(SELVANE_SOURCE_DIR "/tests/excel/read_workbook.py"), path});
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(python.readAllStandardOutput(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return {doc.object()};
}

// Saves the workbook into `folder` and reads it back; fails the test when
// either does not work.
inline ReadWorkbook saveAndRead(const platform::Workbook& book, const QTemporaryDir& folder,
                                const QString& name = QStringLiteral("book.xlsx")) {
    const QString path = folder.filePath(name);
    book.save(path);
    return readWorkbookFile(path);
}
