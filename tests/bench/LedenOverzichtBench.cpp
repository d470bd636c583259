// The members overview on a members file of 2,000 members (about 628 KB): opening the window, and
// switching between the address and the moyenne view with some columns ticked.
#include "members/frmLeden.h"
#include "records/RecordFile.h"
#include "shell/ModStootwerk.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

struct MembersFile {
    QTemporaryDir dir;
    QString folder;
};

// A members file of n members with every field filled, written once per run.
const MembersFile &membersFile(int n)
{
    static std::map<int, std::unique_ptr<MembersFile>> files;
    std::unique_ptr<MembersFile> &f = files[n];
    if (!f) {
        f = std::make_unique<MembersFile>();
        f->folder = f->dir.path() + QStringLiteral("/");
        const sw::RecordFile file(f->folder + sw::kLedenBestand, sw::Lid::Length);
        QByteArray all;
        for (int i = 1; i <= n; ++i) {
            sw::Lid l;
            l.Nummer = i;
            l.Voorletters = QStringLiteral("A.B.");
            l.Achternaam = QStringLiteral("Achternaam %1").arg((i * 7919) % n);
            l.Adres = QStringLiteral("Lange Dorpsstraat %1").arg(i);
            l.Postcode = QStringLiteral("1234 AB");
            l.Plaats = QStringLiteral("Oosterwolde");
            l.Telefoon = QStringLiteral("0229123456");
            l.Mobiel = QStringLiteral("0612345678");
            l.Email = QStringLiteral("lid%1@voorbeeld.nl").arg(i);
            for (int d = 1; d <= 12; ++d)
                l.Moyenne(d) = (i * 104729LL + d * 7919) % 500000;
            all += l.toBytes();
        }
        QFile out(file.path());
        out.open(QIODevice::WriteOnly);
        out.write(all);
    }
    return *f;
}

void useMembers(int n)
{
    sw::sProgrammaMap = membersFile(n).folder;
}

void tick(sw::frmLeden &w, int box)
{
    w.findChild<QCheckBox *>(QStringLiteral("Check1(%1)").arg(box))->click();
}

void BM_LedenOverzichtOpenen(benchmark::State &state)
{
    useMembers(int(state.range(0)));
    for (auto _ : state) {
        auto w = std::make_unique<sw::frmLeden>();
        w->show();
        QCoreApplication::processEvents(); // laid out and painted
        benchmark::DoNotOptimize(w.get());
    }
}
BENCHMARK(BM_LedenOverzichtOpenen)->Arg(2000)->Unit(benchmark::kMillisecond);

// Address view with initials, address and town ticked; to the moyenne view and ticking three
// disciplines; back to the address view. Timed: one switch of view (each switch rebuilds the table).
void BM_LedenOverzichtWisselWeergave(benchmark::State &state)
{
    useMembers(int(state.range(0)));
    sw::frmLeden w;
    w.show();
    QCoreApplication::processEvents();
    auto *adres = w.findChild<QRadioButton *>(QStringLiteral("Option1(0)"));
    auto *moyennes = w.findChild<QRadioButton *>(QStringLiteral("Option1(1)"));
    bool naarMoyennes = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (naarMoyennes) {
            for (int box : {2, 3, 5})
                tick(w, box);
        } else {
            for (int box : {9, 11, 17})
                tick(w, box);
        }
        state.ResumeTiming();
        (naarMoyennes ? moyennes : adres)->click();
        QCoreApplication::processEvents();
        naarMoyennes = !naarMoyennes;
        state.PauseTiming();
        if (!naarMoyennes)
            tick(w, 2); // initials back off, so each round starts alike
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LedenOverzichtWisselWeergave)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
