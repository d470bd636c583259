/*
 * Draws the button and toolbar pictures in code. drawn() runs each painting lambda on a
 * transparent, antialiased 32 by 32 pixmap and wraps the result in a QIcon, and glyph() centres
 * bold text for the icons that carry a character. overzichtToolbar builds a three-button toolbar
 * through makeToolbar with standard style icons, then finds each action by its key and gives it
 * the matching drawn picture.
 */
#include "standings/StandIcons.h"

#include "shell/Twips.h"
#include "shell/WindowParts.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolBar>
#include <functional>

namespace sw::standicons
{
namespace
{

constexpr int kSize = 32;

QIcon drawn(const std::function<void(QPainter &)> &paint)
{
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // The painter is ended before the pixmap becomes an icon, so every stroke is in the pixmap
    // when QIcon takes it.
    p.end();
    return QIcon(pm);
}

void glyph(QPainter &p, const QString &text, const QColor &colour, int pointSize, const QRect &r)
{
    QFont f(QStringLiteral("Arial"));
    // The size argument is applied as a pixel size, not in points, so the glyph keeps its size
    // within the 32-pixel icon on any screen.
    f.setPixelSize(pointSize);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

QIcon sluiten()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(QColor(0xB0, 0x20, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(8, 8, 24, 24);
        p.drawLine(24, 8, 8, 24);
    });
}

QIcon printer()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(9, 3, 14, 10);
        p.setBrush(QColor(0x90, 0x90, 0x90));
        p.drawRoundedRect(3, 12, 26, 12, 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(9, 20, 14, 9);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(11, 24, 21, 24);
        p.drawLine(11, 27, 19, 27);
    });
}

QIcon help()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(QColor(0x20, 0x40, 0xA0), 2));
        p.setBrush(QColor(0xE8, 0xEE, 0xFF));
        p.drawEllipse(3, 3, 26, 26);
        // The text rectangle is the whole icon, so the question mark is centred in the circle
        // drawn from 3,3 with a 26-pixel diameter.
        glyph(p, QStringLiteral("?"), QColor(0x20, 0x40, 0xA0), 20, QRect(0, 0, kSize, kSize));
    });
}

QIcon wereldbol()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(QColor(0x10, 0x60, 0x30), 1.5));
        p.setBrush(QColor(0xA8, 0xD8, 0xF0));
        p.drawEllipse(3, 3, 26, 26);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(10, 3, 12, 26);
        p.drawLine(16, 3, 16, 29);
        p.drawLine(3, 16, 29, 16);
        p.drawLine(6, 9, 26, 9);
        p.drawLine(6, 23, 26, 23);
    });
}

QIcon ronde(int k)
{
    // The round number k is drawn as white decimal text centred on the green square; drawn() runs
    // the lambda at once, so each icon carries the number of its own call.
    return drawn([k](QPainter &p) {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
        p.setBrush(QColor(0x2E, 0x7D, 0x32));
        p.drawRoundedRect(4, 4, 24, 24, 4, 4);
        glyph(p, QString::number(k), Qt::white, 18, QRect(0, 0, kSize, kSize));
    });
}

QIcon modus()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
        p.setBrush(QColor(0xF5, 0xD0, 0x40));
        p.drawRoundedRect(3, 4, 26, 24, 4, 4);
        glyph(p, QStringLiteral("%"), QColor(0x30, 0x30, 0x30), 18, QRect(0, 0, kSize, kSize));
    });
}

QIcon letterkleur()
{
    return drawn([](QPainter &p) {
        // The letter is centred in the top 26 rows, leaving room for the red bar from y 25 to 29
        // below it.
        glyph(p, QStringLiteral("A"), Qt::black, 22, QRect(0, 0, kSize, 26));
        p.fillRect(5, 25, 22, 5, QColor(0xE0, 0x20, 0x20));
    });
}

QIcon achtergrondkleur()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0xFF, 0xE0, 0x40));
        p.drawRect(4, 4, 24, 24);
        p.setBrush(QColor(0x40, 0x90, 0xE0));
        p.drawRect(4, 18, 24, 10);
    });
}

QToolBar *overzichtToolbar(QWidget *window, const std::function<void(const QString &key)> &onClick)
{
    QToolBar *bar = makeToolbar(window,
                                {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
                                 {"But03", "Printen", QStyle::SP_FileIcon},
                                 {"But05", "Help", QStyle::SP_MessageBoxQuestion}},
                                onClick, Qt::ToolButtonTextUnderIcon);
    // The bar is placed at the window's top left by hand, as wide as the window is when this runs,
    // and 630 twips high.
    bar->setGeometry(0, 0, window->width(), twipsToPixels(630));
    const std::pair<const char *, QIcon> icons[] = {{"But02", sluiten()}, {"But03", printer()}, {"But05", help()}};
    // An action whose key is not found keeps the style icon given to makeToolbar.
    for (const auto &[key, icon] : icons)
        if (QAction *a = bar->findChild<QAction *>(QString::fromLatin1(key)))
            a->setIcon(icon);
    return bar;
}

} // namespace sw::standicons
