// The Japanese faces the program asks for by their Windows names, mapped once
// at start-up onto the IPA fonts installed here, so that drawing code keeps
// asking for "ＭＳ 明朝" and friends.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

inline const QString kMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kPMincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");

void mapJapaneseFaces();

// A font of one of those faces for a widget, asked for by the family the
// face is mapped onto. Asked for by its Windows name, each size and weight
// is first looked for in vain, with a query of the system's font list for
// its fallbacks every time, before the mapping is tried.
QFont widgetFont(const QString& face);

// The family a face name resolves to on this machine.
QString resolvedFamily(const QString& face);

}  // namespace platform
