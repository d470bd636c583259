// Opening every window as the user opens it, through its menu command in the main window, on
// competitions of 60 and 200 players with every round played. Modal windows are shown, laid out and
// painted once and then closed at once, so that their loading is timed and not the user's answer.
// Timed: from the command to the window drawn.
#include "BenchData.h"

#include "platform/MessageService.h"
#include "records/Competitie.h"
#include "records/Lid.h"
#include "shell/HelpBestand.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/mdiHoofd.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A modal window: shown and drawn, then closed as if the user cancelled.
class ClosingModal : public sw::ModalRunner
{
public:
    int shown = 0;
    QString lastShown;
    // What the user does in a window before it closes, for a window that is reached through another.
    void (*answer)(QDialog *) = nullptr;
    int exec(QDialog *dialog) override
    {
        ++shown;
        lastShown = dialog->objectName();
        dialog->show();
        QCoreApplication::processEvents();
        if (answer)
            answer(dialog);
        dialog->hide();
        return QDialog::Rejected;
    }
};

// Every question gets its preselected answer; the last text is kept, to say why a window did not open.
class DefaultAnswers : public sw::MessageService
{
public:
    QString last;
    int show(const sw::MsgBoxRequest &request) override
    {
        last = request.text;
        switch (request.buttons) {
        case sw::MsgButtons::YesNo:
            return request.defaultButton == 1 ? sw::Answer::Yes : sw::Answer::No;
        case sw::MsgButtons::OKCancel:
            return request.defaultButton == 1 ? sw::Answer::OK : sw::Answer::Cancel;
        default:
            return sw::Answer::OK;
        }
    }
};

// One program run: its folders, services and main window, for every benchmark of this file.
struct Program {
    swtest::TestEnv env;
    ClosingModal modal;
    DefaultAnswers messages;
    std::unique_ptr<sw::mdiHoofd> window;
    int loadedSize = 0;

    Program()
    {
        sw::platform().modal = &modal;
        sw::platform().messages = &messages;
        write(sw::helpBestandPad(), QByteArray());
        window = std::make_unique<sw::mdiHoofd>();
        window->resize(1024, 768);
        window->show();
        QCoreApplication::processEvents();
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
    }

    // The members file: the n players and as many members again that do not play.
    void writeMembers(int n)
    {
        QByteArray all;
        for (int i = 1; i <= 2 * n; ++i) {
            sw::Lid l;
            l.Nummer = 1000 + i;
            l.Achternaam = QStringLiteral("Speler%1").arg(i);
            l.Voorletters = QStringLiteral("A.B.");
            for (int d = 1; d <= 12; ++d) {
                l.Moyenne(d) = 3000 + (i * 7919 + d * 104729) % 57000;
                l.Caramboles(d) = qint16(20 + (i + d) % 130);
            }
            all += l.toBytes();
        }
        write(sw::programmaPad(sw::kLedenBestand), all);
    }

    // The generated competition of n players loaded, as opening it leaves it.
    void load(int n)
    {
        if (sw::bCompetitieGeladen && loadedSize == n)
            return;
        unload();
        const bench::Competition &c = bench::competition(n);
        bench::useCompetition(c);
        sw::rCompetitie.Kenmerk = sw::Competitie::KenmerkWaarde;
        sw::rCompetitie.StandaardRonde = 1;
        sw::rCompetitie.Discipline = 1;
        sw::rCompetitie.CarambolesMethode = 1;
        sw::rCompetitie.Naam = QStringLiteral("Bench %1").arg(n).leftJustified(40);
        sw::rCompetitie.SubAanduiding = QString(40, QLatin1Char(' '));
        sw::iStandaardRonde = 1;
        sw::sCompetitieBestand = sw::settingsFileName(QStringLiteral("Bench %1").arg(n), 1);
        write(sw::competitiePad(), sw::rCompetitie.toBytes());
        writeMembers(n);
        sw::ToonGeladenCompetitie();
        loadedSize = n;
    }

    void unload()
    {
        if (!sw::bCompetitieGeladen)
            return;
        window->menuItem(QStringLiteral("mnuBestandSluiten"))->trigger();
        settle();
        loadedSize = 0;
    }

    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QAction *action(const QString &name) const
    {
        return name.startsWith(QLatin1String("But")) ? window->toolButton(name) : window->menuItem(name);
    }

    QMdiSubWindow *openFrame(const QString &windowName) const
    {
        for (QMdiSubWindow *sub : window->mdiArea()->subWindowList())
            if (sub->isVisible() && sub->widget() && sub->widget()->objectName() == windowName)
                return sub;
        return nullptr;
    }
};

Program &program()
{
    static Program *p = [] {
        auto *made = new Program;
        bench::atEnd().push_back([made] { delete made; });
        return made;
    }();
    return *p;
}

struct Venster {
    const char *window;  // as the window calls itself
    const char *command; // the menu item that opens it
    bool competition;    // the command needs a loaded competition (else: none loaded)
    bool modal;
    // For a window reached through the one the command opens: what the user does there.
    void (*via)(QDialog *) = nullptr;
};

// In the choices window: the end moyennes over all four rounds, the heaviest list, and "Toon
// resultaat"; its question is answered Yes.
void kiesEindmoyennes(QDialog *dialog)
{
    if (dialog->objectName() != QLatin1String("frmMoyStart"))
        return;
    dialog->findChild<QRadioButton *>(QStringLiteral("Option1(7)"))->click();
    dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
}

// Every window the program has, with the command that opens it.
const Venster kVensters[] = {
    {"frmNieuw01", "mnuBestandNieuw", false, false},
    {"frmOpenen", "mnuBestandOpen", false, false},
    {"frmRestore", "mnuBestandRestore", false, true},
    {"frmBackUp", "mnuBestandBackup", true, false},
    {"frmLidNieuw", "mnuLedenNieuw", true, false},
    {"frmLidNieuw", "mnuLedenWijzig", true, false},
    {"frmLeden", "mnuLedenOverzicht", true, false},
    {"frmEtiket", "mnuLedenEtiket", true, true},
    {"frmDisciplines", "mnuDisciplinesOverzicht", true, true},
    {"frmInvoer", "mnuUitslagenInvoer", true, false},
    {"frmWijzigUitslag", "mnuUitslagenWijzig", true, false},
    {"frmWijzigUitslag", "mnuUitslagenDelete", true, false},
    {"frmStand", "mnuOverzichtenStand", true, false},
    {"frmMatrix", "mnuOverzichtenMatrix", true, false},
    {"frmOvUitslag", "mnuOverzichtenSpeler", true, false},
    {"frmOvDatum", "mnuOverzichtenDatum", true, false},
    {"frmPlanning", "mnuPlanningAvond", true, false},
    {"frmKoppelen", "mnuSpelersToevoegen", true, false},
    {"frmOntkoppelen", "mnuSpelersVerwijderen", true, false},
    {"frmCheck", "mnuSpelersCheck", true, false},
    {"frmBondsnummer", "mnuSpelersBondsnummer", true, true},
    {"frmNaamplaatjes", "mnuSpelersNaamplaatjes", true, false},
    {"frmOvSpelers", "mnuSpelersOverzicht", true, false},
    {"frmMoyStart", "mnuMoyenneAanpassen", true, true},
    {"frmMoyenne", "mnuMoyenneAanpassen", true, true, kiesEindmoyennes},
    {"frmMoySpeler", "mnuMoyenneAanpassenRonde1", true, true},
    {"frmClubNaam", "mnuDiversenClubnaam", true, true},
    {"frmLogo_laden", "mnuDiversenLogo", true, true},
    {"frmKlok", "mnuDiversenKlok", true, false},
    {"frmOvComp", "mnuDiversenCompOverzicht", true, true},
    {"frmWijzigComp", "mnuDiversenCompWijzig", true, true},
    {"frmKlassenN", "mnuDiversenBondstabelNormaal", true, true},
    {"frmKlassenR", "mnuDiversenBondstabelRecreanten", true, true},
    {"frmHelpAlgemeen", "mnuHelpAlgemeen", true, false},
    {"frmToer", "mnuHelpInfo", true, true},
};

void openWindow(benchmark::State &state, const Venster &v)
{
    Program &p = program();
    const int players = int(state.range(0));
    if (v.competition)
        p.load(players);
    else
        p.unload();
    const QString window = QString::fromLatin1(v.window);
    QAction *command = p.action(QString::fromLatin1(v.command));
    if (!command || !command->isEnabled()) {
        state.SkipWithError("the command is not there or not enabled");
        return;
    }
    p.modal.answer = v.via;
    for (auto _ : state) {
        const int modalsBefore = p.modal.shown;
        p.messages.last.clear();
        command->trigger();
        QCoreApplication::processEvents(); // laid out and painted
        state.PauseTiming();
        QMdiSubWindow *frame = p.openFrame(window);
        const bool opened = v.modal ? p.modal.shown > modalsBefore && (!v.via || p.modal.lastShown == window)
                                    : frame != nullptr;
        if (frame)
            frame->close();
        Program::settle();
        if (!opened) {
            const QString why = p.messages.last.isEmpty() ? QStringLiteral("nothing opened") : p.messages.last;
            state.SkipWithError(why.toLocal8Bit().constData());
            break;
        }
        state.ResumeTiming();
    }
    p.modal.answer = nullptr;
    state.counters["players"] = players;
}

// Registered at load: one row per window and command, at both sizes.
const bool kRegistered = [] {
    for (const Venster &v : kVensters) {
        const std::string name = std::string("BM_Openen/") + v.window + "/" + v.command;
        benchmark::RegisterBenchmark(name.c_str(), [&v](benchmark::State &state) { openWindow(state, v); })
            ->Arg(60)
            ->Arg(200)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.2);
    }
    return true;
}();

} // namespace
