// Stand-ins for the operating system and the desktop in a run without either
// (the tests and the benchmark), set through the platform's seams: a fixed
// program folder, command line and clock, a private documents folder and
// opener, counted beeps and pauses that return at once.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// Beeps are counted instead of sounded and pauses are added up instead of
// waited; set once before anything runs.
void installQuietSystem();
int beepCount();          // beeps since installQuietSystem()
int sleptMilliseconds();  // total pause asked for since installQuietSystem()

// Each setter replaces its service; std::nullopt (an empty function for the
// opener) gives the real one back.
void setProgramFolderForTesting(const std::optional<QString>& folder);
void setArgumentsForTesting(const std::optional<QStringList>& arguments);
void setClockForTesting(const std::optional<QDateTime>& fixed);
void setDocumentsFolderForTesting(const std::optional<QString>& folder);
// The opener receives the absolute path and answers whether opening worked.
void setOpenerForTesting(std::function<bool(const QString& path)> opener);

}  // namespace platform
