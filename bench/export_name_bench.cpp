// The workbook's file name for a short customer name and for the longest one
// the customer field takes (32,767 characters): the cut to the name's byte
// limit should cost little more for the long one.
#include "excel/export_file.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QString>

namespace {

void BM_ExportFileName(benchmark::State& state) {
    const QString customer(static_cast<qsizetype>(state.range(0)), QChar(u'見'));
    const QDateTime when(QDate(2024, 4, 1), QTime(9, 5, 7));
    for (auto _ : state) benchmark::DoNotOptimize(excel::exportFileName(customer, when));
}
BENCHMARK(BM_ExportFileName)->Arg(10)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace
