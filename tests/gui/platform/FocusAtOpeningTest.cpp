// Where the keyboard focus is when a window opens by its command: on its first input, never on a
// "?" button or on a button out of sight, so that what the user types lands in the window.
#include "gui/shell/CommandFixture.h"
#include "support/WindowHelpers.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace {

class FocusAtOpening : public cmdtest::CommandTest
{
protected:
    static QString focusName()
    {
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("(none)");
    }
};

TEST_F(FocusAtOpening, TheFirstInputHasTheFocus)
{
    struct Case {
        const char *command;
        bool loaded;
        const char *window;
        const char *focus;
        bool modal;
    };
    // Every window of the window-conventions tables is checked there as it opens; these are the
    // openings those tables do not hold.
    const Case cases[] = {
        {"mnuLedenWijzig", false, "frmLidNieuw", "Combo3", false}, // the member chooser
        {"mnuMoyenneAanpassen", true, "frmMoyStart", "Option1(1)", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        startFrom(c.loaded);
        QApplication::setActiveWindow(window.get());
        QString seen;
        if (c.modal) {
            env.modal.onNext([&](QDialog *dialog) {
                swtest::showActive(dialog);
                EXPECT_EQ(dialog->objectName().toStdString(), c.window);
                seen = focusName();
                dialog->reject();
            });
        }
        trigger(QString::fromLatin1(c.command));
        if (!c.modal) {
            QWidget *w = openWindow(QString::fromLatin1(c.window));
            ASSERT_TRUE(w);
            seen = focusName();
            EXPECT_TRUE(w->isAncestorOf(QApplication::focusWidget()));
            w->parentWidget()->close();
            settle();
        }
        EXPECT_EQ(env.modal.pending(), 0);
        EXPECT_EQ(seen.toStdString(), c.focus);
        env.messages.clear();
        if (sw::bCompetitieGeladen)
            trigger(QStringLiteral("mnuBestandSluiten"));
    }
}

} // namespace
