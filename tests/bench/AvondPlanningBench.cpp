// The evening planning for a full club evening: 60 players present, 9 tables of 10 games.
#include "results/AvondPlanning.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// 60 present players of a list of 64; played is the share of the round's pairs that already met.
sw::PlanningInvoer avond(int playedPercent)
{
    sw::PlanningInvoer in;
    in.aantalLijst = 64;
    for (qint32 nr = 1; nr <= 60; ++nr)
        in.aanwezigen << 1000 + nr;
    in.ronde = 2;
    in.tafels = 9;
    in.partijen = 10;
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> percent(1, 100);
    for (qint32 a = 1; a <= 64; ++a)
        for (qint32 b = a + 1; b <= 64; ++b)
            for (qint16 ronde : {1, 2})
                if (ronde == 1 || percent(rng) <= playedPercent) {
                    sw::Uitslag u;
                    u.Ronde = ronde;
                    u.Speler1.Nummer = 1000 + a;
                    u.Speler2.Nummer = 1000 + b;
                    in.uitslagen << u;
                }
    return in;
}

void BM_MaakPlanning(benchmark::State &state)
{
    const sw::PlanningInvoer in = avond(int(state.range(0)));
    quint64 seed = 1;
    int games = 0;
    for (auto _ : state) {
        sw::Planning p = sw::MaakPlanning(in, sw::uniformDraw(seed++));
        games = p.ingedeeld;
        benchmark::DoNotOptimize(p);
    }
    state.counters["games"] = games;
    state.counters["results"] = double(in.uitslagen.size());
}
// A fresh round, half of it played, and nearly all of it played.
BENCHMARK(BM_MaakPlanning)->Arg(0)->Arg(50)->Arg(95)->Unit(benchmark::kMillisecond);

} // namespace
