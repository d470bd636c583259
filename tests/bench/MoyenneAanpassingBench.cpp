// The moyenne adjustment window over generated competitions in which every pair has played in every
// round: opening it computes every row from the files.
#include "BenchData.h"
#include "players/MoyenneAanpassing.h"
#include "players/frmMoyenne.h"
#include "records/Lid.h"

#include <benchmark/benchmark.h>

namespace {
using bench::competition;
using bench::Competition;

// The competition loaded with a members file beside it, every player a member, and the heaviest
// choice: end moyennes after round 4 over all four rounds (six end moyennes a row).
const Competition &prepare(int n)
{
    const Competition &c = competition(n);
    bench::useCompetition(c);
    sw::sProgrammaMap = c.folder;
    sw::rCompetitie.Discipline = 1;
    sw::rCompetitie.Decimalen = 2;
    sw::rCompetitie.CarambolesMethode = 1;
    sw::rCompetitie.Factor = 25;
    sw::rCompetitie.Afronding = 1;
    const sw::RecordFile leden(sw::programmaPad(sw::kLedenBestand), sw::Lid::Length);
    if (leden.count() != n) {
        QFile::remove(leden.path());
        for (int i = 1; i <= n; ++i) {
            sw::Lid l;
            l.Nummer = 1000 + i;
            leden.append(l.toBytes());
        }
    }
    sw::iAanpasRonde = 5;
    sw::bAanpasCumulatief = -1;
    sw::iKeuzeStijgers = 3;
    sw::iPercStijgers = 75;
    sw::iKeuzeDalers = 2;
    return c;
}

void BM_frmMoyenneOpen(benchmark::State &state)
{
    const Competition &c = prepare(int(state.range(0)));
    for (auto _ : state) {
        sw::frmMoyenne window;
        benchmark::DoNotOptimize(window);
    }
    state.counters["games"] = c.games;
}
BENCHMARK(BM_frmMoyenneOpen)->Arg(60)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_AanpasRijen(benchmark::State &state)
{
    const Competition &c = prepare(int(state.range(0)));
    for (auto _ : state) {
        QList<sw::AanpasRij> rows = sw::aanpasRijen(sw::AanpasKeuzes::huidige());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["games"] = c.games;
}
BENCHMARK(BM_AanpasRijen)->Arg(60)->Arg(200)->Unit(benchmark::kMillisecond);

// Beside it, the floor it is held against: one bare read of the same results file.
void BM_AanpasRijen_BareRead(benchmark::State &state)
{
    bench::readResultsFile(state);
}
BENCHMARK(BM_AanpasRijen_BareRead)->Arg(60)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
