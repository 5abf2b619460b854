/*
 * Points the platform's system and desktop seams at test functions; the beep and sleep doubles
 * only add to file-level counters, which nothing here resets.
 */
#include "support/system_doubles.h"

#include "platform/opener.h"
#include "platform/system.h"

namespace platform {

namespace {
int g_beeps = 0;
int g_slept = 0;

// A function answering the fixed value, or none for std::nullopt.
template <typename T>
std::function<T()> fixed(const std::optional<T>& value) {
    // An empty optional yields an empty function, which the setters store to give the real service
    // back.
    if (!value) return {};
    // The value is captured by copy, so a fixed clock answers the same QDateTime on every call.
    return [v = *value] { return v; };
}
}  // namespace

void installQuietSystem() {
    systemSeams().beep = [] { ++g_beeps; };
    // Pauses add up without waiting: sleeping 100 then 250 leaves sleptMilliseconds() at 350.
    systemSeams().sleep = [](int milliseconds) { g_slept += milliseconds; };
}

int beepCount() { return g_beeps; }
int sleptMilliseconds() { return g_slept; }

void setProgramFolderForTesting(const std::optional<QString>& folder) { systemSeams().programFolder = fixed(folder); }
void setArgumentsForTesting(const std::optional<QStringList>& arguments) { systemSeams().arguments = fixed(arguments); }
void setClockForTesting(const std::optional<QDateTime>& clock) { systemSeams().now = fixed(clock); }
void setDocumentsFolderForTesting(const std::optional<QString>& folder) {
    desktopSeams().documentsFolder = fixed(folder);
}
void setOpenerForTesting(std::function<bool(const QString&)> opener) { desktopSeams().open = std::move(opener); }

}  // namespace platform
