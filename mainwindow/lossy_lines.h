// The warnings after a text file was saved with characters that CP932 cannot
// hold as they are: characters it cannot represent are written as "?", and
// look-alikes such as "¥" are written as the bytes of another character that
// reading gives back ("\"). The user learns on which lines.
#pragma once

#include "platform/messages.h"
#include "platform/textfile.h"

#include <QStringList>

inline QString lineNumbers(const QList<int>& indexes) {
    QStringList which;
    for (int index : indexes) which << QString::number(index + 1);
    return which.join(QStringLiteral("、"));
}

inline void reportLossyLines(const QString& path, const platform::WriteResult& written) {
    if (!written.lossyLines.isEmpty()) {
        platform::showMessage(platform::MessageKind::Warning,
                              QStringLiteral("%1 の %2 行目に保存できない文字があったため「?」に置き換えました。")
                                  .arg(path, lineNumbers(written.lossyLines)),
                              platform::ButtonOk);
    }
    if (!written.lookAlikeLines.isEmpty()) {
        QString characters, readBack;
        for (const platform::LookAlike& l : written.lookAlikes) {
            characters += QStringLiteral("「%1」").arg(l.written);
            readBack += QStringLiteral("「%1」").arg(l.readBack);
        }
        platform::showMessage(
            platform::MessageKind::Warning,
            QStringLiteral("%1 の %2 行目の%3はそのまま保存しましたが、このファイルを開き直すと%4として読み込まれます。")
                .arg(path, lineNumbers(written.lookAlikeLines), characters, readBack),
            platform::ButtonOk);
    }
}
