// The warning after a text file was saved with characters that CP932 cannot
// hold: the file is written with "?" in their place, and the user learns on
// which lines.
#pragma once

#include "platform/messages.h"
#include "platform/textfile.h"

#include <QStringList>

inline void reportLossyLines(const QString& path, const platform::WriteResult& written) {
    if (written.lossyLines.isEmpty()) return;
    QStringList which;
    for (int index : written.lossyLines) which << QString::number(index + 1);
    platform::showMessage(platform::MessageKind::Warning,
                          QStringLiteral("%1 の %2 行目に保存できない文字があったため「?」に置き換えました。")
                              .arg(path, which.join(QStringLiteral("、"))),
                          platform::ButtonOk);
}
