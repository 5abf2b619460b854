/*
 * Finds a class's fixed row by scanning the table in order for an exact text match; if none
 * matches, it returns nullptr.
 */
#include "mainwindow/syogen_table.h"

#include <QLatin1StringView>

const TSyogenRow* findSyogenRow(QStringView kairoSyubetu) {
    for (const TSyogenRow& row : syogenTable) {
        if (kairoSyubetu == QLatin1StringView(row.kairoSyubetu)) return &row;
    }
    return nullptr;
}
