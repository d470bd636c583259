// Generated competitions for the benchmarks: every pair has played in every round.
#pragma once

#include "records/RecordFile.h"
#include "records/Speler.h"
#include "records/Uitslag.h"
#include "shell/ModStootwerk.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace bench {

// What a benchmark keeps for the whole run and must let go of while the application still exists
// (windows): main runs these after the last benchmark.
inline std::vector<std::function<void()>> &atEnd()
{
    static std::vector<std::function<void()>> tasks;
    return tasks;
}

struct Competition {
    QTemporaryDir dir;
    QString folder;
    int games = 0;
};

// Writes (once per size) a players file of n players and a results file with every pair once in
// each of the four rounds: n (n - 1) / 2 x 4 games.
inline Competition &competition(int n)
{
    static std::map<int, std::unique_ptr<Competition>> made;
    auto &slot = made[n];
    if (slot)
        return *slot;
    slot = std::make_unique<Competition>();
    Competition &c = *slot;
    c.folder = c.dir.path() + QLatin1Char('/');

    std::mt19937 rng(12345 + n);
    const auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    QByteArray players;
    for (int i = 1; i <= n; ++i) {
        sw::Speler s;
        s.Nummer = 1000 + i;
        s.Achternaam = QStringLiteral("Speler%1").arg(i);
        s.Voorletters = QStringLiteral("A.B.");
        for (int r = 1; r <= 4; ++r) {
            s.Moyenne(r) = between(3000, 60000);
            s.Caramboles(r) = qint16(between(20, 150));
        }
        players += s.toBytes();
    }
    QByteArray results;
    for (int ronde = 1; ronde <= 4; ++ronde) {
        for (int a = 1; a <= n; ++a) {
            for (int b = a + 1; b <= n; ++b) {
                sw::Uitslag u;
                u.Ronde = qint16(ronde);
                u.Beurten = qint16(between(10, 40));
                const int winner = between(0, 2); // 0 draw, 1 first, 2 second
                const auto side = [&](sw::UitslagSpeler &p, int who, bool won, bool draw) {
                    p.Nummer = 1000 + who;
                    p.CarStandaard = qint16(between(20, 150));
                    p.Car = qint16(won || draw ? p.CarStandaard : between(0, p.CarStandaard - 1));
                    p.HS = qint16(std::min<int>(p.Car, between(0, 20)));
                    p.MoyStandaard = between(3000, 60000);
                    p.Moy = p.Car * 10000 / u.Beurten;
                    p.Resultaat = qint16(draw ? 1 : (won ? 2 : 0));
                    p.Punten = p.Resultaat;
                };
                side(u.Speler1, a, winner == 1, winner == 0);
                side(u.Speler2, b, winner == 2, winner == 0);
                results += u.toBytes();
                ++c.games;
            }
        }
    }
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
    };
    write(c.folder + sw::playersFileName(1), players);
    write(c.folder + sw::resultsFileName(1), results);
    return c;
}

inline void useCompetition(const Competition &c)
{
    sw::sCompetitieMap = c.folder;
    sw::sSpelersBestand = sw::playersFileName(1);
    sw::sUitslagenBestand = sw::resultsFileName(1);
    sw::rCompetitie = {};
    sw::rCompetitie.PuntenSysteem = 1;
    sw::rCompetitie.PuntenWinst = 2;
    sw::rCompetitie.PuntenRemise = 1;
    sw::rCompetitie.VolgordeMoyenne = -1;
    sw::rCompetitie.VolgordeSerie = -1;
    sw::rCompetitie.VolgordePercentage = 1;
}

// The floor under every computation over the results: reading the results file of n players once,
// bare records and nothing more.
inline void readResultsFile(benchmark::State &state)
{
    const Competition &c = competition(int(state.range(0)));
    const sw::RecordFile file(c.folder + sw::resultsFileName(1), sw::Uitslag::Length);
    for (auto _ : state) {
        QList<QByteArray> records = file.readAll();
        benchmark::DoNotOptimize(records);
    }
    state.counters["games"] = c.games;
}

} // namespace bench
