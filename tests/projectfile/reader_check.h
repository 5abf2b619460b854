// What the project reader must make of any file: it returns, and a record it
// accepts fits the equipment table and reads back the same from the lines the
// writer makes of it. Shared by the fuzz target and the replay of its seeds.
#pragma once

#include "mainwindow/project_record.h"
#include "platform/errors.h"
#include "platform/textfile.h"

#include <string>

namespace readercheck {

// The open empties the placeholders of empty items; records are compared so.
inline project::ProjectRecord withoutPlaceholders(project::ProjectRecord record) {
    for (QStringList& row : record.rows) {
        for (QString& cell : row) {
            if (cell == u" ") cell.clear();
        }
    }
    return record;
}

// Empty when the record parser behaves on these lines; otherwise what went wrong.
inline std::string linesFault(const QStringList& lines) {
    const std::optional<project::ProjectRecord> record = project::fromLines(lines);
    if (!record) return {};
    if (record->rows.size() > project::kMaxRows) return "an accepted record has more than 20 rows";
    for (const QStringList& row : record->rows) {
        if (row.size() != project::kColumns) return "an accepted row has not 35 cells";
    }
    const QStringList written = project::toLines(*record);
    if (written.size() != project::kLinesWithoutRows + record->rows.size())
        return "the writer makes a file of another length";
    const std::optional<project::ProjectRecord> again = project::fromLines(written);
    if (!again) return "the writer's lines are refused";
    if (withoutPlaceholders(*again) != withoutPlaceholders(*record)) return "the writer's lines read back differently";
    return {};
}

// Empty when the reader behaves on the file; otherwise what went wrong.
inline std::string readerFault(const QString& path) {
    QStringList lines;
    try {
        lines = platform::readLines(path);
    } catch (const platform::FileError&) {
        return {};
    }
    return linesFault(lines);
}

// The same for a file's bytes, split into lines as the reader splits them.
inline std::string bytesFault(const QByteArray& bytes) { return linesFault(platform::linesFromBytes(bytes)); }

}  // namespace readercheck
