/*
 * Provides a Google Test fixture for the players windows. SetUp points the program's competition
 * globals at the test environment's folder and marks a competition as loaded with round 1 as the
 * standard round. writeMembers and writePlayers fill the members and players files from short
 * records, and the other helpers work a window the way a user does. A test writes its files first,
 * then opens a window through show, which the test owns through a unique_ptr. It then clicks
 * headers, toolbar buttons and named children, and reads tree-widget rows back as strings. Message
 * boxes and modal dialogs go through the shared TestEnv, so expectBox and helpLines read what the
 * window showed.
 */
#pragma once

#include "players/SpelersBestand.h"
#include "records/RecordFile.h"
#include "results/UitslagenBestand.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <array>
#include <memory>

// A loaded competition with members and players written as a test needs them, and the ways a
// user drives the players windows.
namespace playertest {

using sw::MsgButtons;
using sw::MsgIcon;

// The title the message boxes of these windows carry.
inline const QString kTitel = QStringLiteral("Let op!");

struct MemberData {
    qint32 nummer;
    const char *naam;
    const char *voorletters;
    // kd is a discipline number, and carKd is written only when kd lies in 1..12, in that
    // discipline's slot.
    qint16 kd = 0;
    qint16 carKd = 0;
    qint16 carD = 0; // caramboles in the competition's discipline (1)
};

struct PlayerData {
    qint32 nummer;
    const char *naam;
    const char *voorletters;
    // Without an explicit value, every round asks 30 caramboles.
    std::array<qint16, 4> car = {30, 30, 30, 30};
    qint16 kadrist = 0;
};

class PlayerWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each file name is made inside the environment's competition folder, so a test never
        // touches files outside it.
        sw::sCompetitieMap = env.competitionFolder();
        sw::sCompetitieBestand = sw::settingsFileName(QStringLiteral("Clubcompetitie"), 9);
        sw::sSpelersBestand = sw::playersFileName(9);
        sw::sUitslagenBestand = sw::resultsFileName(9);
        sw::bCompetitieGeladen = true;
        sw::iStandaardRonde = 1;
        sw::rCompetitie.Kenmerk = sw::Competitie::KenmerkWaarde;
        sw::rCompetitie.Naam = QStringLiteral("Clubcompetitie");
        sw::rCompetitie.Discipline = 1;
        sw::rCompetitie.Decimalen = 2;
        sw::rCompetitie.CarambolesMethode = 3;
        sw::rCompetitie.StandaardRonde = 1;
    }

    static void writeMembers(const QList<MemberData> &members)
    {
        const sw::RecordFile file(sw::programmaPad(sw::kLedenBestand), sw::Lid::Length);
        // touch makes the members file exist even when the list is empty. Records are appended
        // after any already there, in list order.
        file.touch();
        for (const MemberData &m : members) {
            sw::Lid l;
            l.Nummer = m.nummer;
            l.Achternaam = QString::fromUtf8(m.naam);
            l.Voorletters = QString::fromUtf8(m.voorletters);
            l.KadristDiscipline = m.kd;
            l.Caramboles(1) = m.carD;
            // A kd of 0 means no kadrist, so the guard leaves every discipline slot except 1
            // unset.
            if (m.kd >= 1 && m.kd <= 12)
                l.Caramboles(m.kd) = m.carKd;
            file.append(l.toBytes());
        }
    }

    static void writePlayers(const QList<PlayerData> &players)
    {
        // The players file exists afterwards even for an empty list. Each player goes in through
        // the program's own voegSpelerToe rather than a raw append.
        sw::spelersBestand().touch();
        for (const PlayerData &p : players) {
            sw::Speler s;
            s.Nummer = p.nummer;
            s.Achternaam = QString::fromUtf8(p.naam);
            s.Voorletters = QString::fromUtf8(p.voorletters);
            for (int r = 1; r <= 4; ++r) {
                s.Caramboles(r) = p.car[size_t(r - 1)];
                // Each round's moyenne differs by its round number, so figures from different
                // rounds can be told apart.
                s.Moyenne(r) = 10000 + r;
            }
            s.Kadrist = p.kadrist;
            sw::voegSpelerToe(s);
        }
    }

    template <class W> W &show(std::unique_ptr<W> &holder)
    {
        // Assigning a new window destroys the one held before, so a test can reopen a window
        // through the same holder.
        holder = std::make_unique<W>();
        holder->show();
        // The window is made active so that QTest key and mouse events reach it. EXPECT is used
        // rather than ASSERT because this function returns a reference.
        QApplication::setActiveWindow(holder.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(holder.get()));
        return *holder;
    }

    static QStringList row(QTreeWidget *l, int i)
    {
        QStringList out;
        for (int c = 0; c < l->columnCount(); ++c)
            out << l->topLevelItem(i)->text(c);
        return out;
    }
    static QStringList column(QTreeWidget *l, int c)
    {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->text(c);
        return out;
    }
    static void clickHeader(QTreeWidget *l, int column)
    {
        QHeaderView *h = l->header();
        // column is 1-based: column 1 is header section 0. The click lands at the middle of the
        // section, halfway down the header.
        const int x = h->sectionViewportPosition(column - 1) + h->sectionSize(column - 1) / 2;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    }
    static void clickToolbar(QWidget *w, const QString &key)
    {
        auto *bar = w->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
        QAction *a = w->findChild<QAction *>(key);
        // ASSERT inside a void helper returns only from the helper, so the test goes on after the
        // failure is reported; the action's name is added to the message.
        ASSERT_TRUE(bar && a) << key.toStdString();
        QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
    }
    template <class T = QWidget> static T *child(QWidget *w, const QString &name)
    {
        return swtest::child<T>(w, name);
    }
    static void click(QWidget *w, const QString &name)
    {
        QWidget *b = swtest::child<QWidget>(w, name);
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void expectBox(int index, const QString &text, MsgIcon icon, const QString &title)
    {
        swtest::expectBox(env.messages, index, text, icon, title);
    }

    // The help box shown next: its text, line by line.
    QStringList helpLines(const std::function<void()> &action)
    {
        // The next modal dialog, the help window, is accepted at once, so action returns and
        // sHelpTekst still holds the text that was shown. That text is split on CRLF.
        env.modal.onNext([](QDialog *d) { d->accept(); });
        action();
        return sw::sHelpTekst.split(QStringLiteral("\r\n"));
    }

    swtest::TestEnv env;
};

} // namespace playertest
