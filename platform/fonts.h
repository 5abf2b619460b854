// The Japanese faces the program asks for by their Windows names, mapped once
// at start-up onto the IPA fonts installed here, so that drawing code keeps
// asking for "ＭＳ 明朝" and friends.
#pragma once

#include <QString>

namespace platform {

inline const QString kMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kPMincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");

void mapJapaneseFaces();

// The family a face name resolves to on this machine.
QString resolvedFamily(const QString& face);

}  // namespace platform
