// libFuzzer entry for the project reader: each input is taken as the bytes of
// a project file, split into lines as the open splits a file's bytes and
// parsed into a record, all in memory; a fault stops the run. (The checks on
// the file itself, a regular file within the size limit, have tests of their
// own.)
#include "../reader_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string fault = readercheck::bytesFault(bytes);
    if (!fault.empty()) {
        std::fprintf(stderr, "project reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
