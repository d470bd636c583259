// Standings over generated competitions in which every pair has played in every round.
#include "BenchData.h"
#include "standings/BerekenStand.h"

#include <benchmark/benchmark.h>

namespace
{
using bench::competition;
using bench::Competition;
using bench::useCompetition;

void BM_BerekenStand(benchmark::State &state)
{
    const Competition &c = competition(int(state.range(0)));
    useCompetition(c);
    for (auto _ : state) {
        sw::Standings s = sw::BerekenStand(1111, false, 0);
        benchmark::DoNotOptimize(s);
    }
    state.counters["games"] = c.games;
}
BENCHMARK(BM_BerekenStand)->Arg(20)->Arg(60)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_BerekenStandMatchpunten(benchmark::State &state)
{
    const Competition &c = competition(int(state.range(0)));
    useCompetition(c);
    for (auto _ : state) {
        sw::Standings s = sw::BerekenStand(1111, true, 10);
        benchmark::DoNotOptimize(s);
    }
    state.counters["games"] = c.games;
}
BENCHMARK(BM_BerekenStandMatchpunten)->Arg(60)->Unit(benchmark::kMillisecond);

// The floor under the standings: reading the results file once.
void BM_ReadResultsFile(benchmark::State &state)
{
    bench::readResultsFile(state);
}
BENCHMARK(BM_ReadResultsFile)->Arg(20)->Arg(60)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
