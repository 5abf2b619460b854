// Where an exported workbook goes: its name, made from the customer and the
// time of the export, and its writing as a new file that never replaces an
// existing one and never leaves a half-written file behind.
#pragma once

#include "platform/workbook.h"

#include <QDateTime>
#include <QString>

namespace excel {

// "高調波流出電流計算書_" + customer + "_" + yyyyMMdd_HHmmss + ".xlsx"; the
// customer part is made safe for a file name and is left out (with its "_")
// when nothing of it remains.
QString exportFileName(const QString& customer, const QDateTime& when);

// A free text as part of a file name: "/" becomes "_", control characters
// (NUL included) are dropped, blanks at either end and leading "." and "-"
// are removed, and the text is cut to at most `maxBytes` bytes of UTF-8 at a
// character boundary, so that the whole name stays within what file systems
// take.
QString fileNamePart(const QString& text, int maxBytes = 120);

// Writes the workbook as a new file `name` in `folder` or, when no file can
// be made there (or `folder` is empty), in `fallback`, which is made when
// missing. A name already taken gets "_2", "_3", ... before its extension.
// The workbook is written under a temporary name in the same folder and only
// then renamed, so a failure leaves no file. Returns the path written; throws
// platform::FileError naming the file that could not be written, or
// platform::CellTooLongError naming the cell whose text no cell can hold (and
// the appliance row it comes from).
QString saveAsNewFile(const platform::Workbook& book, const QString& name, const QString& folder,
                      const QString& fallback);

}  // namespace excel
