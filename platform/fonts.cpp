/*
 * Registers IPA families as substitutes for the Windows face names and reads that table back.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QFontInfo>

namespace platform {

void mapJapaneseFaces() {
    QFont::insertSubstitution(kMincho, QStringLiteral("IPAMincho"));
    QFont::insertSubstitution(kPMincho, QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(kGothic, QStringLiteral("IPAGothic"));
}

// Asks directly for the substituted family, skipping the lookup under the Windows name.
QFont widgetFont(const QString& face) { return QFont(QFont::substitute(face)); }

QString resolvedFamily(const QString& face) { return QFontInfo(QFont(face)).family(); }

}  // namespace platform
