// The file checks of the main window's commands: which message each shows, and that a refused
// command opens and closes nothing.
#include "gui/shell/CommandFixture.h"

#include <QDir>

using namespace cmdtest;

namespace {

// The long forms go with Critical boxes; the short forms built below go with Exclamation boxes.
const QString kMembersFull = "Ledenbestand niet gevonden !\r\n"
                             "U heeft nog geen leden ingevoerd,\r\n"
                             "of het bestand is beschadigd (gebruik dan Restore).";
const QString kPlayersFull = "Spelersbestand niet gevonden !\r\n"
                             "U heeft nog geen spelers aan de competitie gekoppeld,\r\n"
                             "of het bestand is beschadigd (gebruik dan Restore).";
const QString kResultsFull = "Uitslagenbestand niet gevonden !\r\n"
                             "U heeft nog geen uitslagen ingevoerd,\r\n"
                             "of het bestand is beschadigd (gebruik dan Restore).";
// Ends with a blank line before the command's own last sentence.
QString membersShort(const QString &last)
{
    return "Ledenbestand niet gevonden !\r\n(Of u heeft nog geen leden aangemaakt)\r\n\r\n" + last;
}
// Unlike membersShort, the heading has no blank before "!" and there is no blank line before the
// last sentence.
QString playersShort(const QString &last)
{
    return "Spelersbestand niet gevonden!\r\n(Of u heeft nog geen leden aan deze competitie gekoppeld)\r\n" +
           last;
}
const QString kHelpMissing = "Helpbestand niet gevonden !\r\n"
                             "Plaats het bestand StootwerkHelp.hlp terug in de directory van dit programma!";

// One command with the files present when it is clicked, and the single box it must show.
struct RefusalCase {
    const char *command; // menu item or toolbar button
    Files files;
    QString text;
    sw::MsgIcon icon;
};

// Designated initializers leave every other file present, so only the named file is missing.
const Files kNoMembers{.members = false};
const Files kNoPlayers{.players = false};
const Files kNoResults{.results = false};
const Files kNoHelp{.help = false};
// The first missing file in the order members, players, results is the one reported.
const Files kNothing{.members = false, .players = false, .results = false};

// A command appears twice where it checks two files, each case removing one. The kNothing cases
// show which check runs first for that command: mnuSpelersToevoegen reports members, while
// mnuUitslagenInvoer reports players.
const std::vector<RefusalCase> kRefusals = {
    {"mnuLedenWijzig", kNoMembers, kMembersFull, sw::MsgIcon::Critical},
    {"mnuLedenBackup", kNoMembers, kMembersFull, sw::MsgIcon::Critical},
    {"mnuLedenDelete", kNoMembers, membersShort("U kunt geen leden verwijderen."), sw::MsgIcon::Exclamation},
    {"mnuLedenOverzicht", kNoMembers, membersShort("U kunt geen overzicht aanmaken."),
     sw::MsgIcon::Exclamation},
    {"mnuLedenEtiket", kNoMembers, membersShort("U kunt geen etiketten uitprinten."),
     sw::MsgIcon::Exclamation},
    {"mnuSpelersToevoegen", kNothing, membersShort("U kunt geen leden aan deze competitie koppelen."),
     sw::MsgIcon::Exclamation},
    {"mnuSpelersCheck", kNoMembers, kMembersFull, sw::MsgIcon::Critical},
    {"mnuSpelersCheck", kNoPlayers, kPlayersFull, sw::MsgIcon::Critical},
    {"mnuSpelersBondsnummer", kNothing, kMembersFull, sw::MsgIcon::Critical},
    {"mnuSpelersVerwijderen", kNothing, kPlayersFull, sw::MsgIcon::Critical},
    {"mnuSpelersNaamplaatjes", kNoPlayers, kPlayersFull, sw::MsgIcon::Critical},
    {"mnuSpelersOverzicht", kNoPlayers, kPlayersFull, sw::MsgIcon::Critical},
    {"mnuUitslagenInvoer", kNothing, playersShort("U kunt geen uitslagen invoeren."),
     sw::MsgIcon::Exclamation},
    {"But08", kNoPlayers, playersShort("U kunt geen uitslagen invoeren."), sw::MsgIcon::Exclamation},
    {"mnuUitslagenWijzig", kNothing, playersShort("U kunt geen uitslagen wijzigen."),
     sw::MsgIcon::Exclamation},
    {"mnuUitslagenWijzig", kNoResults, kResultsFull, sw::MsgIcon::Critical},
    {"mnuUitslagenDelete", kNoPlayers, kPlayersFull, sw::MsgIcon::Critical},
    {"mnuUitslagenDelete", kNoResults, kResultsFull, sw::MsgIcon::Critical},
    {"mnuOverzichtenStand", kNothing, kMembersFull, sw::MsgIcon::Critical},
    {"But09", kNoPlayers, kPlayersFull, sw::MsgIcon::Critical},
    {"But10", kNoMembers, kMembersFull, sw::MsgIcon::Critical},
    {"mnuOverzichtenMatrix", kNoPlayers, kPlayersFull, sw::MsgIcon::Critical},
    {"mnuOverzichtenSpeler", kNoResults, kResultsFull, sw::MsgIcon::Critical},
    {"mnuOverzichtenDatum", kNoResults, kResultsFull, sw::MsgIcon::Critical},
    {"mnuPlanningAvond", kNoPlayers, kPlayersFull, sw::MsgIcon::Critical},
    {"But11", kNoMembers, kMembersFull, sw::MsgIcon::Critical},
    {"mnuMoyenneAanpassen", kNoResults, kResultsFull, sw::MsgIcon::Critical},
    {"mnuMoyenneAanpassenRonde1", kNoPlayers, kPlayersFull, sw::MsgIcon::Critical},
    {"mnuHelpAlgemeen", kNoHelp, kHelpMissing, sw::MsgIcon::Critical},
    {"But12", kNoHelp, kHelpMissing, sw::MsgIcon::Critical},
};

} // namespace

TEST_F(CommandTest, MissingFileRefusesWithItsMessageAndChangesNothing)
{
    for (const RefusalCase &c : kRefusals) {
        SCOPED_TRACE(testing::Message() << c.command << ": " << c.text.toStdString());
        // Folders are emptied for each case because load only writes the files asked for and,
        // apart from the help file, never removes one a previous case left.
        for (const QString &folder : {env.competitionFolder(), env.programFolder()}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        load(c.files);
        env.messages.clear();
        // The state of all menu items and buttons before the click, compared after it to prove the
        // refusal changed nothing.
        const auto before = flags();

        trigger(c.command);

        ASSERT_EQ(env.messages.log().size(), 1);
        const auto &box = env.messages.log()[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.title, "Let op!");
        EXPECT_EQ(box.buttons, sw::MsgButtons::OK);
        // The clicked button springs back; nothing else moved and nothing opened.
        EXPECT_EQ(flags(), before);
        EXPECT_TRUE(openWindows().isEmpty());
        EXPECT_TRUE(env.modal.shown.isEmpty());
        // A refusal over a missing data file keeps the competition loaded, unlike a missing
        // settings file below.
        EXPECT_TRUE(sw::bCompetitieGeladen);
    }
    // Runs once after all cases: the help checks only look for the file and never create it.
    EXPECT_FALSE(QFile::exists(env.programFolder() + "StootwerkHelp.hlp")) << "no help file comes into being";
}

// Every command that checks the settings file closes the competition when it is gone, and opens
// nothing.
TEST_F(CommandTest, MissingSettingsFileClosesTheCompetition)
{
    // Menu items and toolbar buttons are mixed; trigger picks the toolbar by the "But" prefix.
    const char *commands[] = {
        "mnuBestandBackup",         "But04",
        "mnuDiversenCompOverzicht", "mnuDiversenCompWijzig",
        "mnuUitslagenInvoer",       "But08",
        "mnuUitslagenWijzig",       "mnuUitslagenDelete",
        "mnuOverzichtenStand",      "But09",
        "mnuOverzichtenMatrix",     "But10",
        "mnuOverzichtenSpeler",     "mnuOverzichtenDatum",
        "mnuPlanningAvond",         "But11",
        "mnuSpelersToevoegen",      "mnuSpelersVerwijderen",
        "mnuSpelersCheck",          "mnuSpelersBondsnummer",
        "mnuSpelersNaamplaatjes",   "mnuSpelersOverzicht",
        "mnuMoyenneAanpassen",      "mnuMoyenneAanpassenRonde1",
    };
    for (const char *command : commands) {
        SCOPED_TRACE(command);
        // Loading without the settings file still marks the competition loaded; the remove makes
        // sure the file is absent whatever the environment held.
        load({.settings = false});
        QFile::remove(sw::competitiePad());
        env.messages.clear();

        trigger(command);

        // First the refusal, then the confirmation that the competition was closed.
        ASSERT_EQ(env.messages.log().size(), 2);
        const auto &box = env.messages.log()[0];
        // The message names the settings file that load sets in sCompetitieBestand.
        EXPECT_EQ(box.text, "Competitiebestand niet gevonden !\r\n"
                            "Plaats het bestand Winter 2024_SW007.swc terug in de competitiemap,\r\n"
                            "of het bestand is beschadigd (gebruik dan Restore).\r\n"
                            "De geladen competitie wordt gesloten !");
        EXPECT_EQ(box.icon, sw::MsgIcon::Critical);
        EXPECT_EQ(box.title, "Let op!");
        EXPECT_EQ(env.messages.log()[1].text, "Competitie gesloten");
        EXPECT_EQ(env.messages.log()[1].title, "Gereed");
        EXPECT_FALSE(sw::bCompetitieGeladen);
        // After closing, the menus match the no-competition state and no check marks remain.
        EXPECT_EQ(disabled(), kOffWithoutCompetition);
        EXPECT_TRUE(marked().empty());
        EXPECT_TRUE(openWindows().isEmpty());
        EXPECT_TRUE(env.modal.shown.isEmpty());
    }
}

// The round test comes before the method test; methods 1, 2 and 5 reach the window.
TEST_F(CommandTest, MoyenneInRoundOneNeedsRoundOneAndATableOrFormulaMethod)
{
    const QString kRound = "U kunt alleen in ronde_1 tussentijds het moyenne van een speler aanpassen !";
    const QString kMethod = "U kunt alleen tussentijds het moyenne van een speler aanpassen,\r\n"
                            "als het aantal te maken caramboles wordt bepaald op grond van\r\n"
                            "de moyenne-formule (methode 1) of de bondstabel (methode 2).";
    struct Case {
        qint16 round, method;
        QString refusal; // empty: the dialog shows
    };
    // {2, 3} has both a wrong round and a wrong method yet reports the round, which shows the
    // round test runs first.
    const std::vector<Case> cases = {
        {2, 3, kRound}, {4, 1, kRound}, {1, 3, kMethod}, {1, 4, kMethod}, {1, 1, ""}, {1, 2, ""}, {1, 5, ""},
    };
    modalStandIn("frmMoySpeler");
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " method " << c.method);
        // Default files, so only the round and method decide the outcome.
        load({}, c.round, c.method);
        env.messages.clear();
        env.modal.shown.clear();
        if (c.refusal.isEmpty())
            env.modal.onNext([](QDialog *d) { d->reject(); });

        trigger("mnuMoyenneAanpassenRonde1");

        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(env.messages.log().isEmpty());
            EXPECT_EQ(env.modal.shown, QStringList{"frmMoySpeler"});
        } else {
            ASSERT_EQ(env.messages.log().size(), 1);
            EXPECT_EQ(env.messages.log()[0].text, c.refusal);
            EXPECT_EQ(env.messages.log()[0].icon, sw::MsgIcon::Critical);
            EXPECT_EQ(env.messages.log()[0].title, "Let op!");
            EXPECT_TRUE(env.modal.shown.isEmpty());
        }
    }
}
