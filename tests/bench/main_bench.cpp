// The benchmarks run inside the program's own application object, offscreen, so that windows can be
// opened and timed as well as computations.
#include "BenchData.h"
#include "shell/GuardedApplication.h"

#include <QLocale>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    sw::GuardedApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    for (const auto &task : bench::atEnd())
        task();
    return 0;
}
