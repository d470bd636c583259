// The results matrix and the two game overviews over generated competitions in which every pair has
// played in every round (200 players: 79,600 games).
#include "BenchData.h"
#include "players/SpelersBestand.h"
#include "standings/Matrix.h"
#include "standings/Overzichten.h"
#include "standings/frmMatrix.h"
#include "standings/frmOvDatum.h"
#include "standings/frmOvUitslag.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {
using bench::competition;
using bench::Competition;
using bench::useCompetition;

// The cells of one round from the files, without a window.
void BM_MatrixCells(benchmark::State &state)
{
    const Competition &c = competition(int(state.range(0)));
    useCompetition(c);
    for (auto _ : state) {
        const QList<sw::MatrixSpeler> spelers = sw::matrixSpelers(sw::alleSpelers());
        sw::ResultatenMatrix m = sw::vulMatrix(spelers, sw::leesPartijen(sw::uitslagenPad()), 1, true);
        benchmark::DoNotOptimize(m);
    }
    state.counters["games"] = c.games;
}
BENCHMARK(BM_MatrixCells)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// Opening the matrix window and painting it once.
void BM_MatrixWindowOpen(benchmark::State &state)
{
    swtest::TestEnv env;
    const Competition &c = competition(int(state.range(0)));
    useCompetition(c);
    sw::iStandaardRonde = 1;
    sw::rCompetitie.PuntenInMatrix = -1;
    for (auto _ : state) {
        sw::frmMatrix w;
        w.show();
        QImage beeld = w.grab().toImage();
        benchmark::DoNotOptimize(beeld);
    }
    state.counters["games"] = c.games;
}
BENCHMARK(BM_MatrixWindowOpen)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// Scrolling the matrix window one row and painting the view again.
void BM_MatrixWindowScroll(benchmark::State &state)
{
    swtest::TestEnv env;
    const Competition &c = competition(int(state.range(0)));
    useCompetition(c);
    sw::iStandaardRonde = 1;
    sw::frmMatrix w;
    w.show();
    auto *balk = w.findChild<QWidget *>(QStringLiteral("VScroll1"));
    auto *cellen = w.findChild<QWidget *>(QStringLiteral("Picture5"));
    int v = 0;
    for (auto _ : state) {
        v = (v + 1) % 100;
        QMetaObject::invokeMethod(balk, "setValue", Q_ARG(int, v));
        QImage beeld = cellen->grab().toImage();
        benchmark::DoNotOptimize(beeld);
    }
}
BENCHMARK(BM_MatrixWindowScroll)->Arg(200)->Unit(benchmark::kMillisecond);

// Opening the overview per date: the whole results file is scanned for the day's games.
void BM_OverviewPerDateOpen(benchmark::State &state)
{
    swtest::TestEnv env;
    const Competition &c = competition(int(state.range(0)));
    useCompetition(c);
    for (auto _ : state) {
        sw::frmOvDatum w;
        benchmark::DoNotOptimize(w.getoondeDatum());
    }
    state.counters["games"] = c.games;
}
BENCHMARK(BM_OverviewPerDateOpen)->Arg(200)->Unit(benchmark::kMillisecond);

// Opening the overview per player and choosing a player with all four rounds ticked: his 796 games,
// four subtotals and the total, each from the standings computation.
void BM_OverviewPerPlayerOpen(benchmark::State &state)
{
    swtest::TestEnv env;
    const Competition &c = competition(int(state.range(0)));
    useCompetition(c);
    sw::iStandaardRonde = 1;
    for (auto _ : state) {
        sw::frmOvUitslag w;
        for (int k = 2; k <= 4; ++k)
            w.findChild<QCheckBox *>(QStringLiteral("Check1(%1)").arg(k))->click();
        auto *combo = w.findChild<QComboBox *>(QStringLiteral("Combo1"));
        combo->setCurrentIndex(0);
        emit combo->activated(0);
    }
    state.counters["games"] = c.games;
}
BENCHMARK(BM_OverviewPerPlayerOpen)->Arg(200)->Unit(benchmark::kMillisecond);

// The rows of the overview per player alone.
void BM_OverviewPerPlayerRows(benchmark::State &state)
{
    const Competition &c = competition(int(state.range(0)));
    useCompetition(c);
    for (auto _ : state) {
        auto rijen = sw::overzichtPerSpeler(sw::rCompetitie, sw::spelersPad(), sw::uitslagenPad(), 1001,
                                            {true, true, true, true});
        benchmark::DoNotOptimize(rijen);
    }
}
BENCHMARK(BM_OverviewPerPlayerRows)->Arg(200)->Unit(benchmark::kMillisecond);

// Beside it, the floor it is held against: one bare read of the same results file.
void BM_OverviewPerPlayerRows_BareRead(benchmark::State &state)
{
    bench::readResultsFile(state);
}
BENCHMARK(BM_OverviewPerPlayerRows_BareRead)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
