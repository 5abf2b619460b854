// libFuzzer entry for the project reader: each input is written to a file of
// its own and read as the open reads it; a fault stops the run.
#include "../reader_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path = QDir::tempPath() + QStringLiteral("/selvane-reader-fuzz-") +
                                QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".bvd");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const std::string fault = readercheck::readerFault(path);
    if (!fault.empty()) {
        std::fprintf(stderr, "project reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
