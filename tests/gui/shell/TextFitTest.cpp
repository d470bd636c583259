// No caption, button or option text is cut off, at the screen's own dots per inch and at 120: sizes
// in twips grow with the screen, and boxes next to point-size text follow that text.
#include "gui/shell/CommandFixture.h"
#include "players/MoyenneAanpassing.h"
#include "players/frmMoyenne.h"
#include "shell/Twips.h"
#include "support/WindowHelpers.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

struct WindowCase {
    const char *command;
    bool loaded;
    const char *window;
    bool modal;
};

const std::vector<WindowCase> kWindows = {
    {"mnuBestandNieuw", false, "frmNieuw01", false},
    {"But03", false, "frmOpenen", false},
    {"But04", true, "frmBackUp", false},
    {"But06", false, "frmLidNieuw", false},
    {"mnuLedenOverzicht", false, "frmLeden", false},
    {"But08", true, "frmInvoer", false},
    {"But09", true, "frmStand", false},
    {"mnuUitslagenWijzig", true, "frmWijzigUitslag", false},
    {"mnuPlanningAvond", true, "frmPlanning", false},
    {"mnuOverzichtenMatrix", true, "frmMatrix", false},
    {"mnuOverzichtenDatum", true, "frmOvDatum", false},
    {"mnuOverzichtenSpeler", true, "frmOvUitslag", false},
    {"mnuSpelersToevoegen", true, "frmKoppelen", false},
    {"mnuSpelersVerwijderen", true, "frmOntkoppelen", false},
    {"mnuSpelersOverzicht", true, "frmOvSpelers", false},
    {"mnuSpelersCheck", true, "frmCheck", false},
    {"mnuSpelersNaamplaatjes", true, "frmNaamplaatjes", false},
    {"mnuDiversenKlok", false, "frmKlok", false},
    {"mnuHelpAlgemeen", false, "frmHelpAlgemeen", false},
    {"mnuBestandRestore", false, "frmRestore", true},
    {"mnuLedenEtiket", false, "frmEtiket", true},
    {"mnuDiversenClubnaam", false, "frmClubNaam", true},
    {"mnuDiversenLogo", false, "frmLogo_laden", true},
    {"mnuDiversenBondstabelNormaal", false, "frmKlassen", true},
    {"mnuDiversenBondstabelRecreanten", false, "frmKlassen", true},
    {"mnuDisciplinesOverzicht", false, "frmDisciplines", true},
    {"mnuDiversenCompOverzicht", true, "frmOvComp", true},
    {"mnuDiversenCompWijzig", true, "frmWijzigComp", true},
    {"mnuSpelersBondsnummer", true, "frmBondsnummer", true},
    {"mnuMoyenneAanpassen", true, "frmMoyStart", true},
    {"mnuMoyenneAanpassenRonde1", true, "frmMoySpeler", true},
    {"mnuHelpInfo", false, "frmToer", true},
};

// A button's caption as it is drawn: "&&" is an ampersand, a single "&" marks the shortcut.
QString drawnText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString describe(const QWidget *w, const QString &text, QSize need)
{
    return QStringLiteral("%1 \"%2\": %3x%4 needs %5x%6")
        .arg(w->objectName(), text)
        .arg(w->width())
        .arg(w->height())
        .arg(need.width())
        .arg(need.height());
}

// Whether the user can see w at all: shown, and not parked outside its window (as the hidden
// buttons that take Escape are).
bool seen(QWidget *root, QWidget *w)
{
    return w->isVisible() && root->rect().intersects(QRect(w->mapTo(root, QPoint(0, 0)), w->size()));
}

// A plain text, line by line, as it is inked: what must fit for nothing to be cut off. Across, the
// narrower of its advance and its ink (a big colon has wide bearings; a last italic letter leans out).
QSize ink(const QFontMetrics &metrics, const QString &text)
{
    QSize size;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        size.setWidth(std::max(size.width(), std::min(metrics.horizontalAdvance(line),
                                                      metrics.tightBoundingRect(line).width())));
    size.setHeight(lines.size() == 1 ? metrics.tightBoundingRect(text).height()
                                     : int(lines.size()) * metrics.lineSpacing());
    return size;
}

// The captions, buttons and options in root whose text does not fit the widget that shows it, one a line.
QString clipped(QWidget *root)
{
    // The layouts of a window that was just shown are set first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList out;
    for (QLabel *l : root->findChildren<QLabel *>()) {
        if (!seen(root, l) || l->text().trimmed().isEmpty())
            continue;
        QSize need;
        QSize room = l->contentsRect().size() - QSize(2 * l->margin(), 2 * l->margin());
        if (l->wordWrap()) // it may take more lines, as long as they fit below each other
            need = QSize(0, l->heightForWidth(l->width()));
        else if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText)
            need = l->minimumSizeHint(), room = l->size();
        else
            need = ink(l->fontMetrics(), l->text());
        if (need.width() > room.width() || need.height() > room.height())
            out << describe(l, l->text(), need);
    }
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        const QString text = drawnText(b->text());
        if (!seen(root, b) || text.trimmed().isEmpty())
            continue;
        // A tool button that shows only its icon draws no text (its text is the tip).
        auto *tool = qobject_cast<QToolButton *>(b);
        if (tool && !b->icon().isNull() &&
            (tool->toolButtonStyle() == Qt::ToolButtonIconOnly ||
             tool->toolButtonStyle() == Qt::ToolButtonFollowStyle))
            continue;
        QSize need;
        if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) {
            need = b->sizeHint(); // the box or circle, its gap and the text
            need.setHeight(ink(b->fontMetrics(), text).height());
        } else {
            // A frame of two pixels each side; an icon beside the text takes its room too.
            const bool iconBeside =
                !b->icon().isNull() && !(tool && tool->toolButtonStyle() != Qt::ToolButtonTextBesideIcon);
            need = ink(b->fontMetrics(), text) + QSize(4 + (iconBeside ? b->iconSize().width() + 4 : 0), 0);
        }
        if (need.width() > b->width() || need.height() > b->height())
            out << describe(b, text, need);
    }
    return out.join(QLatin1Char('\n'));
}

// The controls in root that the window cuts off: seen in part, but not wholly inside the window, one a
// line. What a list or scroll area scrolls lies inside its viewport and is not a control of the window.
QString outside(QWidget *root)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->isWindow() || !seen(root, w))
            continue;
        bool scrolled = false;
        for (QWidget *p = w->parentWidget(); p && p != root && !scrolled; p = p->parentWidget())
            if (auto *area = qobject_cast<QAbstractScrollArea *>(p->parentWidget()))
                scrolled = p == area->viewport();
        const QRect place(w->mapTo(root, QPoint(0, 0)), w->size());
        if (!scrolled && !root->rect().contains(place))
            out << QStringLiteral("%1 (%2) at %3,%4 %5x%6 in %7x%8")
                       .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                       .arg(place.x())
                       .arg(place.y())
                       .arg(place.width())
                       .arg(place.height())
                       .arg(root->width())
                       .arg(root->height());
    }
    return out.join(QLatin1Char('\n'));
}

class TextFit : public cmdtest::CommandTest
{
protected:
    void open(const WindowCase &c)
    {
        startFrom(c.loaded);
        trigger(QString::fromLatin1(c.command));
    }

    // For a person to compare the densities: the window with its frame, named after it and the dpi.
    static void picture(QWidget *frame, const WindowCase &c)
    {
        if (!swtest::screenshotFolder().isEmpty())
            swtest::saveScreenshot(frame,
                                   QStringLiteral("%1_%2_%3")
                                       .arg(QString::fromLatin1(c.window), QString::fromLatin1(c.command))
                                       .arg(sw::screenDotsPerInch()));
    }
};

// Run by itself at 96 dots per inch, and again by the case below in a process of its own at 120.
TEST_F(TextFit, NoTextIsCutOffInAnyWindow)
{
    const QByteArray expected = qgetenv("SW_TEXT_FIT_DPI");
    if (!expected.isEmpty()) {
        ASSERT_EQ(sw::screenDotsPerInch(), expected.toInt());
    }
    {
        SCOPED_TRACE("mdiHoofd");
        EXPECT_EQ(clipped(window.get()).toStdString(), "");
        EXPECT_EQ(outside(window.get()).toStdString(), "");
        picture(window.get(), {"", false, "mdiHoofd", false});
    }
    for (const WindowCase &c : kWindows) {
        SCOPED_TRACE(c.window);
        if (c.modal) {
            bool seen = false;
            env.modal.onNext([&](QDialog *dialog) {
                seen = true;
                dialog->show();
                EXPECT_EQ(clipped(dialog).toStdString(), "");
                EXPECT_EQ(outside(dialog).toStdString(), "");
                picture(dialog, c);
                dialog->reject();
            });
            open(c);
            EXPECT_TRUE(seen);
        } else {
            open(c);
            QWidget *w = openWindow(QString::fromLatin1(c.window));
            ASSERT_TRUE(w);
            EXPECT_EQ(clipped(w).toStdString(), "");
            EXPECT_EQ(outside(w).toStdString(), "");
            picture(w->parentWidget(), c);
            w->parentWidget()->close();
            settle();
        }
        env.messages.clear();
    }
}

// The windows the standings open in turn: the html export, its colour choice and its save window.
TEST_F(TextFit, NoTextIsCutOffInTheHtmlWindows)
{
    load();
    trigger(QStringLiteral("But09"));
    QWidget *stand = openWindow(QStringLiteral("frmStand"));
    ASSERT_TRUE(stand);
    QStringList seen;
    const auto check = [&](QDialog *d) {
        seen << d->objectName();
        d->show();
        EXPECT_EQ(clipped(d).toStdString(), "") << d->objectName().toStdString();
        EXPECT_EQ(outside(d).toStdString(), "") << d->objectName().toStdString();
        picture(d, {"But07", true, qPrintable(d->objectName()), true});
    };
    env.modal.onNext([&](QDialog *html) {
        check(html);
        env.modal.onNext([&](QDialog *d) {
            check(d);
            d->reject();
        });
        QTest::mouseClick(html->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        env.modal.onNext([&](QDialog *d) {
            check(d);
            d->reject();
        });
        QTest::mouseClick(html->findChild<QPushButton *>(QStringLiteral("Command5")), Qt::LeftButton);
        html->reject();
    });
    QTest::mouseClick(
        stand->findChild<QToolBar *>()->widgetForAction(stand->findChild<QAction *>(QStringLiteral("But07"))),
        Qt::LeftButton);
    EXPECT_EQ(seen, QStringList({"frmHTML", "frmKleur", "frmOpslaanHtml"}));
}

// Dialogs that working windows open: the matrix's print choice, and the adjusted moyennes in their
// widest and their narrowest form.
TEST_F(TextFit, NoTextIsCutOffInTheDialogsOfWindows)
{
    load();
    const auto check = [](QDialog *d, const char *name) {
        SCOPED_TRACE(name);
        d->show();
        EXPECT_EQ(clipped(d).toStdString(), "");
        EXPECT_EQ(outside(d).toStdString(), "");
        picture(d, {"", true, name, true});
    };

    trigger(QStringLiteral("mnuOverzichtenMatrix"));
    QWidget *matrix = openWindow(QStringLiteral("frmMatrix"));
    ASSERT_TRUE(matrix);
    bool seen = false;
    env.modal.onNext([&](QDialog *d) {
        seen = true;
        check(d, "frmPrintMatrix");
        d->reject();
    });
    QTest::mouseClick(matrix->findChild<QToolBar *>()->widgetForAction(
                          matrix->findChild<QAction *>(QStringLiteral("But03"))),
                      Qt::LeftButton);
    EXPECT_TRUE(seen);

    for (const qint16 ronde : {5, 2}) {
        sw::iAanpasRonde = ronde;
        sw::bAanpasCumulatief = -1;
        sw::frmMoyenne moyenne;
        check(&moyenne, ronde == 5 ? "frmMoyenne_eind" : "frmMoyenne_2");
    }
}

TEST(TextFitAt120, NoTextIsCutOffInAnyWindow)
{
    QProcess run;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Fonts drawn at 120 dots per inch on an unscaled screen, as a display set to 125% shows them.
    e.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("120"));
    e.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    e.insert(QStringLiteral("SW_TEXT_FIT_DPI"), QStringLiteral("120"));
    run.setProcessEnvironment(e);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TextFit.*")});
    ASSERT_TRUE(run.waitForFinished(100000));
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 3 tests"))) << output.toStdString();
}

} // namespace
