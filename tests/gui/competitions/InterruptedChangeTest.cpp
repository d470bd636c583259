#include "competitions/InstellingenWijzigen.h"
#include "competitions/frmOpenen.h"
#include "gui/competitions/CompetitionCommands.h"
#include "gui/competitions/CompetitionWindows.h"
#include "gui/competitions/SettingsFixture.h"
#include "records/RecordFile.h"
#include "shell/ErrorReport.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"
#include "shell/frmIni.h"
#include "support/FileHelpers.h"
#include "support/TestEnv.h"
#include "widgets/FolderBrowser.h"

#include <QDir>
#include <QListWidget>
#include <cerrno>
#include <cstring>
#include <functional>

using namespace comptest;
using sw::MsgIcon;

namespace {

class InterruptedChange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = env.competitionFolder();
        QDir().mkpath(folder);
        writeBytes(folder + QStringLiteral("Clubavond_SW007.swc"), settingstest::clubavond().toBytes());
    }
    void TearDown() override { closeAllWindows(); }

    // Renames Clubavond to Winter and stops the way a killed process would, before step `step`.
    void stoppedRename(int step)
    {
        sw::Competitie c = settingstest::clubavond();
        c.Naam = QStringLiteral("Winter").leftJustified(40);
        swtest::CrashBeforeStep crash(step);
        EXPECT_THROW(sw::schrijfGewijzigdeInstellingen(folder, QStringLiteral("Clubavond_SW007.swc"),
                                                       QStringLiteral("Winter_SW007.swc"), c),
                     swtest::Crash);
    }

    sw::frmOpenen *openWindowOn(const QString &shown)
    {
        sw::WisCompetitieGegevens();
        sw::bCompetitieGeladen = false;
        sw::sCompetitieBestand.clear();
        sw::toggleOpenCompetitionWindow();
        auto *open = static_cast<sw::frmOpenen *>(openWindow(QStringLiteral("frmOpenen")));
        EXPECT_NE(open, nullptr);
        if (open) {
            EXPECT_TRUE(open->browser()->setFolder(shown));
        }
        return open;
    }

    QStringList listed(sw::frmOpenen *open)
    {
        QStringList names;
        QListWidget *files = open->browser()->fileList();
        for (int i = 0; i < files->count(); ++i)
            names << files->item(i)->text();
        return names;
    }

    void choose(sw::frmOpenen *open, const QString &name)
    {
        const QList<QListWidgetItem *> hit = open->browser()->fileList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(hit.size(), 1) << name.toStdString();
        open->browser()->fileList()->setCurrentItem(hit.front());
    }

    swtest::TestEnv env;
    QString folder;
};

const QString kVoltooid =
    QStringLiteral("Een eerder onderbroken wijziging van de competitiebestanden is alsnog voltooid.");

} // namespace

// A rename stopped once its note was written is finished as soon as the folder is shown: the list
// offers the competition under its new name only, and that is what opens. A note that appears
// after the folder was shown is finished when Openen is pressed, and the chosen competition is
// opened under the name the note gave it.
TEST_F(InterruptedChange, AStoppedRenameOpensTheRenamedCompetition)
{
    const struct {
        const char *what;
        int step;           // where the rename stopped
        bool afterShown;    // stopped only after the folder was shown
        const char *chosen; // what the user picks from the list
    } cases[] = {
        {"nothing renamed yet", 0, false, "Winter_SW007.swc"},
        {"new name in place, old one not yet removed", 1, false, "Winter_SW007.swc"},
        {"stopped while the list showed the old name", 0, true, "Clubavond_SW007.swc"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(folder + name);
        writeBytes(folder + QStringLiteral("Clubavond_SW007.swc"), settingstest::clubavond().toBytes());
        if (!c.afterShown)
            stoppedRename(c.step);
        env.messages.clear();
        sw::frmOpenen *open = openWindowOn(folder);
        ASSERT_NE(open, nullptr);
        if (c.afterShown) {
            EXPECT_TRUE(env.messages.log().isEmpty());
            stoppedRename(c.step);
        } else {
            ASSERT_EQ(env.messages.log().size(), 1);
            EXPECT_EQ(env.messages.log()[0].text, kVoltooid);
            EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Information);
            EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Let op!"));
            EXPECT_EQ(listed(open), QStringList{QStringLiteral("Winter_SW007.swc")});
        }
        choose(open, QString::fromLatin1(c.chosen));
        env.messages.clear();
        click(open, QStringLiteral("Command3"));

        EXPECT_EQ(env.messages.texts(), c.afterShown ? QStringList{kVoltooid} : QStringList());
        EXPECT_TRUE(sw::bCompetitieGeladen);
        EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Winter_SW007.swc"));
        EXPECT_EQ(sw::rCompetitie.Naam.trimmed(), QStringLiteral("Winter"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Winter_SW007.swc")});
        closeAllWindows();
    }
}

// A note the program did not write is set aside when the folder is shown; the user is told so in
// one sentence that names the folder, nothing the note names is touched, and the competition
// opens as it stands.
TEST_F(InterruptedChange, AForeignNoteIsSetAsideAndTheCompetitionOpensAsItStands)
{
    writeBytes(folder + QStringLiteral("mijn-notities.txt"), "my notes");
    writeBytes(folder + sw::kChangeNoteName, "Stootwerk wijziging 1\nW\tmijn-notities.txt\neinde\n");
    env.messages.clear();
    sw::frmOpenen *open = openWindowOn(folder);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(
        env.messages.log()[0].text,
        QStringLiteral("In de map ") + folder +
            QStringLiteral(" stond een wijzigingsbestand dat niet door Stootwerk is geschreven; het is opzij "
                           "gezet zonder dat er iets mee is gedaan."));
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(fileBytes(folder + QStringLiteral("mijn-notities.txt")), QByteArray("my notes"));

    choose(open, QStringLiteral("Clubavond_SW007.swc"));
    env.messages.clear();
    click(open, QStringLiteral("Command3"));
    EXPECT_TRUE(env.messages.log().isEmpty());
    EXPECT_TRUE(sw::bCompetitieGeladen);
    EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Clubavond_SW007.swc"));
    EXPECT_EQ(fileBytes(folder + QStringLiteral("mijn-notities.txt")), QByteArray("my notes"));
}

// A stopped rename in a folder the member at work may not write (a read-only medium, another
// member's folder) cannot be finished: the competition still opens to be viewed as it stands, from
// the open window and from the welcome screen, each time with one sentence that names the folder;
// a change there is refused with that same sentence, never with the error report. The note stays
// for a later try.
TEST_F(InterruptedChange, ACompetitionWhoseStoppedChangeCannotBeFinishedOpensToBeViewed)
{
    stoppedRename(0);
    const QStringList stopped = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // The other member reaches the test's folders, and may write the program folder only.
    const QByteArray root = QFile::encodeName(QDir(env.programFolder() + QStringLiteral("..")).absolutePath());
    ASSERT_EQ(::chmod(root.constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(env.programFolder()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const QString sentence = QStringLiteral("Een eerder onderbroken wijziging in de map ") + folder +
                             QStringLiteral(" kon daar niet worden voltooid; zolang dat niet lukt, kan er in "
                                            "deze map niets worden gewijzigd.");
    {
        const swtest::AsAnotherMember member;
        env.messages.clear();
        sw::frmOpenen *open = openWindowOn(folder);
        ASSERT_NE(open, nullptr);
        ASSERT_EQ(env.messages.log().size(), 1);
        EXPECT_EQ(env.messages.log()[0].text, sentence);
        EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Let op!"));
        EXPECT_EQ(listed(open), QStringList{QStringLiteral("Clubavond_SW007.swc")});

        choose(open, QStringLiteral("Clubavond_SW007.swc"));
        env.messages.clear();
        click(open, QStringLiteral("Command3"));
        // Told once, when the folder was shown.
        EXPECT_EQ(env.messages.texts(), QStringList());
        EXPECT_TRUE(sw::bCompetitieGeladen);
        EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Clubavond_SW007.swc"));
        closeAllWindows();

        // The welcome screen's "open the last competition".
        sw::WisCompetitieGegevens();
        sw::bCompetitieGeladen = false;
        writeBytes(env.programFolder() + QStringLiteral("Stootwerk.ini"),
                   (folder + QStringLiteral("Clubavond_SW007.swc\r\nClubavond_SW007.swc\r\n")).toLocal8Bit());
        env.messages.clear();
        env.modal.onNext([](QDialog *d) { click(d, QStringLiteral("Command1")); });
        sw::frmIni::toon();
        EXPECT_EQ(env.messages.texts(), QStringList{sentence});
        EXPECT_EQ(env.messages.log().value(0).icon, MsgIcon::Exclamation);
        EXPECT_TRUE(sw::bCompetitieGeladen);
        EXPECT_EQ(sw::rCompetitie.Naam.trimmed(), QStringLiteral("Clubavond"));

        // A change of the competition.
        env.messages.clear();
        sw::guarded(QStringLiteral("frmWijzigComp"), [&] {
            sw::schrijfGewijzigdeInstellingen(folder, QStringLiteral("Clubavond_SW007.swc"),
                                              QStringLiteral("Zomer_SW007.swc"), settingstest::clubavond());
        });
        EXPECT_EQ(env.messages.texts(), QStringList{sentence});
        EXPECT_EQ(env.messages.log().value(0).icon, MsgIcon::Exclamation);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), stopped);
}

// A write that finds a note at its start finishes it or sets it aside first, and the user is told
// so in the same sentences as when the folder is opened.
TEST_F(InterruptedChange, AWriteThatFindsANoteTellsWhatBecameOfIt)
{
    const struct {
        const char *what;
        std::function<void()> leave;
        QString told;
    } cases[] = {
        {"a stopped rename", [this] { stoppedRename(0); }, kVoltooid},
        {"a foreign note",
         [this] {
             writeBytes(folder + sw::kChangeNoteName, "Stootwerk wijziging 1\nW\tmijn-notities.txt\neinde\n");
         },
         QStringLiteral("In de map ") + folder +
             QStringLiteral(
                 " stond een wijzigingsbestand dat niet door Stootwerk is geschreven; het is opzij "
                 "gezet zonder dat er iets mee is gedaan.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.leave();
        env.messages.clear();
        sw::RecordFile(folder + QStringLiteral("DataSpelers_SW007.sws"), 4).append("spel");
        EXPECT_EQ(env.messages.texts(), QStringList{c.told});
        EXPECT_FALSE(QFile::exists(folder + sw::kChangeNoteName));
    }
}
