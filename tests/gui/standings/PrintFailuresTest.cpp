// Each printout of the matrix and overview windows stops at a printer failure with the printer's
// message alone: no confirmation follows.
#include "MatrixFixture.h"
#include "OverzichtFixture.h"
#include "standings/frmOvDatum.h"
#include "standings/frmOvUitslag.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <functional>

using namespace standtest;

// An empty subclass gives the test its own fixture name while it uses OverzichtTest's dated-game
// writer.
class PrintFailureTest : public OverzichtTest
{
};

TEST_F(PrintFailureTest, EveryPrintoutStopsAtAPaperFailure)
{
    writeClub();
    // One dated game between players 101 and 103 in round 1 gives both overview windows something
    // to print.
    writeDatedGames({{QDate(2024, 3, 15), 1, 10, {101, 30, 30, 30000, 20000}, {103, 12, 30, 12000, 10000}}});
    sw::iStandaardRonde = 1;
    const std::pair<const char *, std::function<void()>> printouts[] = {
        {"matrix",
         [this] {
             sw::frmMatrix w;
             // The matrix printout first asks for a format. Command3 prints with the format that
             // the dialog opens on.
             env.modal.onNext(
                 [](QDialog *d) { d->findChild<QPushButton *>(QStringLiteral("Command3"))->click(); });
             trigger(&w, "But03");
         }},
        {"lijstje",
         [] {
             sw::frmMatrix w;
             trigger(&w, "But06");
         }},
        {"per datum",
         [] {
             sw::frmOvDatum w;
             trigger(&w, "But03");
         }},
        {"per speler",
         [] {
             sw::frmOvUitslag w;
             auto *combo = w.findChild<QComboBox *>(QStringLiteral("Combo1"));
             combo->setCurrentIndex(0);
             // setCurrentIndex does not emit activated, so the test emits it to make the window
             // take up the first entry.
             emit combo->activated(0);
             trigger(&w, "But03");
         }},
    };
    for (const auto &[naam, print] : printouts) {
        SCOPED_TRACE(naam);
        env.messages.clear();
        // The failure is set again before each printout, so no printout depends on what the
        // previous one left behind.
        env.printers.failure = swtest::FakePrinterFactory::Failure{3, 27};
        print();
        EXPECT_EQ(env.messages.texts(), QStringList{QStringLiteral("Vul papier bij !!")});
        // A failed printout must be aborted and never ended.
        EXPECT_TRUE(env.printers.lastDocument().aborted);
        EXPECT_FALSE(env.printers.lastDocument().ended);
    }
}
