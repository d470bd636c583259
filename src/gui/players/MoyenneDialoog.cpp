/*
 * Base for the moyenne adjustment dialogs. It fixes the frame and the 8-point Arial font, places
 * the window on first show at a twips offset from the screen's available top-left, and runs
 * handlers through guarded under the window's object name.
 */
#include "players/MoyenneDialoog.h"
#include "shell/WindowFrame.h"

#include "shell/ErrorReport.h"
#include "shell/Twips.h"

#include <QFont>
#include <QScreen>

namespace sw {

MoyenneDialoog::MoyenneDialoog(const QString &objectName, const QString &caption, int leftTwips, int topTwips,
                               QWidget *parent)
    : QDialog(parent), m_left(leftTwips), m_top(topTwips)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // The period adjustment windows cannot be moved; the round-1 change can.
    setDialogFrame(this, objectName == QLatin1String("frmMoySpeler") ? WindowFrame::FixedMovable : WindowFrame::Fixed);
    setFont(QFont(QStringLiteral("Arial"), 8));
}

void MoyenneDialoog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Placing only once keeps a dialog that is hidden and shown again at wherever it was moved.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *s = screen())
            move(s->availableGeometry().topLeft() + QPoint(twipsToPixels(m_left), twipsToPixels(m_top)));
    }
}

void MoyenneDialoog::runGuarded(const std::function<void()> &handler)
{
    // The object name passed to guarded is what the error report shows as the place.
    guarded(objectName(), handler);
}

} // namespace sw
