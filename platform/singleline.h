// Single-line text fields behave as the platform's own: of a text pasted,
// typed, dropped or set from code, a field keeps only what stands before the
// first line break (CR, LF or CR LF), and its length is not capped. The
// application applies this to every QLineEdit (an editable QComboBox has one)
// as soon as it is made, so no form has to ask for it.
#pragma once

#include <QObject>
#include <QString>

class QCoreApplication;

namespace platform {

// The text a single-line field keeps when `text` arrives with the cursor at
// `cursor` just behind the arrived part: the part from the first line break
// up to the cursor is dropped (what followed the cursor stays), and the
// cursor is moved to where the break was. Returns false when the text holds
// no line break.
bool cutAtFirstLineBreak(QString& text, int& cursor);

// Hooks every line edit of the application into the single-line rule; the
// program's Application object installs it at start.
void installSingleLineFields(QCoreApplication& application);

}  // namespace platform
