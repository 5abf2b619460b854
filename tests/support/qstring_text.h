// QString in test output and in test sources: failed expectations print the
// text itself rather than its bytes, and "…"_q spells a QString from UTF-8.
#pragma once

#include <QString>

#include <cstddef>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline QString operator""_q(const char* text, std::size_t size) {
    return QString::fromUtf8(text, static_cast<qsizetype>(size));
}
