#include "results/AvondPlanning.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace sw {
namespace {

// The first slot of a member number, as the lookups scan the rijen from the first; -1 when absent.
int slotVan(const QList<Deelnemer> &rijen, qint32 nummer)
{
    for (int s = 0; s < rijen.size(); ++s)
        if (rijen[s].nummer == nummer)
            return s;
    return -1;
}

// VulDeelnemers: the rijen in random order and the pairs that met in the round.
void vulDeelnemers(const PlanningInvoer &in, const UniformDraw &draw, QList<Deelnemer> &rijen,
                   std::vector<char> &gespeeld)
{
    const int n = int(in.aanwezigen.size());
    rijen = QList<Deelnemer>(n);
    gespeeld.assign(size_t(n) * size_t(n), 0);

    std::vector<char> bezet(static_cast<size_t>(n), 0);
    for (const qint32 nummer : in.aanwezigen) {
        int s = 0;
        do {
            // A draw of exactly 1 (a generator that rounds up) would name a slot past the last.
            s = std::min(int(double(n) * draw()), n - 1);
        } while (bezet[size_t(s)]);
        bezet[size_t(s)] = 1;
        rijen[s] = Deelnemer{nummer, 0, in.aantalLijst - 1};
    }

    for (const Uitslag &u : in.uitslagen) {
        if (u.Ronde != in.ronde)
            continue;
        const int a = slotVan(rijen, u.Speler1.Nummer);
        const int b = slotVan(rijen, u.Speler2.Nummer);
        if (a < 0 || b < 0)
            continue; // a game with an absent player does not count
        gespeeld[size_t(a) * size_t(n) + size_t(b)] = 1;
        gespeeld[size_t(b) * size_t(n) + size_t(a)] = 1;
        --rijen[a].tegenstandersOver;
        --rijen[b].tegenstandersOver;
    }
}

} // namespace

UniformDraw uniformDraw(quint64 seed)
{
    auto engine = std::make_shared<std::mt19937_64>(seed);
    // The top 53 bits as the fraction of a double: every value in [0, 1) on an even grid, never 1.
    return [engine] { return double((*engine)() >> 11) * 0x1.0p-53; };
}

Planning MaakPlanning(const PlanningInvoer &in, const UniformDraw &draw)
{
    Planning plan;
    const int T = in.tafels;
    const int G = in.partijen;
    plan.plaatsen = QList<QList<std::array<qint32, 2>>>(T, QList<std::array<qint32, 2>>(G, {0, 0}));

    std::vector<char> gespeeld;
    vulDeelnemers(in, draw, plan.deelnemers, gespeeld);
    QList<Deelnemer> &rijen = plan.deelnemers;
    const int n = int(rijen.size());
    const auto met = [&](int a, int b) -> char & { return gespeeld[size_t(a) * size_t(n) + size_t(b)]; };

    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (!met(a, b))
                ++plan.ongespeeld;
    plan.doelBijStart = std::min(plan.ongespeeld, T * G);
    plan.doel = plan.doelBijStart;
    if (plan.doel < 1)
        return plan;

    // Who plays in game number l at any table (by slot), and which places are still empty: the
    // seat rule asks these for every try, so they are kept rather than searched.
    std::vector<char> speeltIn(size_t(G) * size_t(n), 0);
    const auto speelt = [&](int l, int s) -> char & { return speeltIn[size_t(l) * size_t(n) + size_t(s)]; };

    std::vector<int> volgorde(static_cast<size_t>(n));
    while (plan.ingedeeld < plan.doel) {
        for (int s = 0; s < n; ++s)
            volgorde[size_t(s)] = s;
        const bool eersteRonde = plan.ingedeeld == 0;
        std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) {
            return eersteRonde ? rijen[a].tegenstandersOver < rijen[b].tegenstandersOver
                               : rijen[a].gepland < rijen[b].gepland;
        });

        bool geplaatst = false;
        bool geprobeerd = false;
        for (int i = 0; i < n && !geplaatst; ++i) {
            const int p1 = volgorde[size_t(i)];
            for (int j = 0; j < n && !geplaatst; ++j) {
                const int p2 = volgorde[size_t(j)];
                if (j == i || met(p1, p2))
                    continue;
                geprobeerd = true;
                // The first empty place whose game number neither player plays already.
                for (int k = 0; k < T && !geplaatst; ++k) {
                    for (int l = 0; l < G; ++l) {
                        std::array<qint32, 2> &plaats = plan.plaatsen[k][l];
                        if (plaats[0] != 0 || plaats[1] != 0 || speelt(l, p1) || speelt(l, p2))
                            continue;
                        plaats = {rijen[p1].nummer, rijen[p2].nummer};
                        speelt(l, p1) = 1;
                        speelt(l, p2) = 1;
                        met(p1, p2) = 1;
                        met(p2, p1) = 1;
                        ++plan.ingedeeld;
                        ++rijen[p1].gepland;
                        ++rijen[p2].gepland;
                        --rijen[p1].tegenstandersOver;
                        --rijen[p2].tegenstandersOver;
                        geplaatst = true;
                        break;
                    }
                }
                if (!geplaatst)
                    --plan.doel;
            }
        }
        // Every unmet pair counts in the target, so a pass with no pair left to try cannot occur
        // while the target is unreached; should it, the plan ends rather than loop.
        if (!geprobeerd)
            break;
    }
    return plan;
}

} // namespace sw
