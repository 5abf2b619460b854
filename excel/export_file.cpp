#include "excel/export_file.h"

#include "excel/workbook_export.h"
#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace excel {

namespace {

const QString kNamePrefix = QStringLiteral("高調波流出電流計算書_");
const QString kExtension = QStringLiteral(".xlsx");

[[noreturn]] void cannotWrite(const QString& path) {
    throw platform::FileError(QStringLiteral("ファイル %1 に書き込めません。").arg(QDir::toNativeSeparators(path)));
}

// A temporary file made afresh (never one that exists, never through a link)
// in `folder`, hidden beside the file it becomes; removed again unless kept.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (!path_.isEmpty()) QFile::remove(path_);
    }
    bool create(const QString& folder, const QString& name) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString candidate = QDir(folder).filePath(
                QStringLiteral(".%1.%2.tmp").arg(name, QString::number(QRandomGenerator::global()->generate(), 16)));
            QFile file(candidate);
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                path_ = candidate;
                return true;
            }
            if (!QFileInfo::exists(candidate)) return false;  // the folder refuses new files
        }
        return false;
    }
    const QString& path() const { return path_; }
    void keep() { path_.clear(); }

private:
    QString path_;
};

}  // namespace

QString fileNamePart(const QString& text, int maxBytes) {
    QString part;
    part.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'/')
            part += u'_';
        else if (c.category() != QChar::Other_Control)
            part += c;
    }
    part = part.trimmed();

    // Leading ".", "-" and blanks go in one cut.
    qsizetype start = 0;
    while (start < part.size() && (part[start] == u'.' || part[start] == u'-' || part[start].isSpace())) ++start;
    part.remove(0, start);

    // The longest run of whole characters from the front (a surrogate pair
    // stays together) whose UTF-8 form fits, counted character by character.
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < part.size()) {
        const bool pair = part[end].isHighSurrogate() && end + 1 < part.size() && part[end + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        bytes += QStringView(part).sliced(end, length).toUtf8().size();
        if (bytes > maxBytes) break;
        end += length;
    }
    part.truncate(end);
    return part.trimmed();
}

QString exportFileName(const QString& customer, const QDateTime& when) {
    const QString part = fileNamePart(customer);
    const QString stamp = when.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    return kNamePrefix + (part.isEmpty() ? QString() : part + u'_') + stamp + kExtension;
}

QString saveAsNewFile(const platform::Workbook& book, const QString& name, const QString& folder,
                      const QString& fallback) {
    TemporaryFile temporary;
    QString target = folder;
    if (folder.isEmpty() || !temporary.create(folder, name)) {
        target = fallback;
        QDir().mkpath(fallback);
        if (!temporary.create(fallback, name)) cannotWrite(QDir(fallback).filePath(name));
    }
    const QDir dir(target);

    try {
        book.save(temporary.path());
    } catch (const platform::FileError&) {
        cannotWrite(dir.filePath(name));
    } catch (const platform::CellTooLongError& e) {
        // Not the file's fault: the message says which text is too long and,
        // for an appliance row, which row of the table holds it.
        const QString origin = originOfCell(e.sheet(), e.cell());
        if (origin.isEmpty()) throw;
        throw platform::CellTooLongError(e.sheet(), e.cell(), e.limit(), origin);
    }

    // The first free name; a rename never replaces a file that exists, so a
    // name taken in the meantime moves on to the next one.
    const QString base = name.endsWith(kExtension) ? name.chopped(kExtension.size()) : name;
    const QString extension = name.endsWith(kExtension) ? kExtension : QString();
    for (int n = 1; n <= 9999; ++n) {
        const QString path = dir.filePath(n == 1 ? name : QStringLiteral("%1_%2%3").arg(base).arg(n).arg(extension));
        if (QFileInfo::exists(path)) continue;
        if (QFile::rename(temporary.path(), path)) {
            temporary.keep();
            return path;
        }
        if (!QFileInfo::exists(path)) cannotWrite(path);
    }
    cannotWrite(dir.filePath(name));
}

}  // namespace excel
