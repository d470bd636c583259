/*
 * Shows sixteen colour swatches laid out from a fixed table and stores the chosen one in shared
 * state. A left click released over a swatch writes its packed colour value and HTML string into
 * the text or background colour variables, then accepts the dialog. The static helpers kleurWaarde
 * and htmlKleur read the same table by swatch number without opening the picker. Entry 0 of the
 * table and of Label1 is never used, because swatches are numbered 1 to 16.
 */
#include "standings/frmKleur.h"
#include "shell/WindowFrame.h"

#include "shell/Twips.h"
#include "standings/StandState.h"

#include <QColor>
#include <QLabel>
#include <QMouseEvent>

namespace sw
{
namespace
{

// One swatch: the colour it displays, the HTML string it hands on, and its top-left corner; every
// swatch is drawn 375 by 330 twips.
struct Staal {
    int rood, groen, blauw;
    const char *html;
    int links, boven; // twips
};

// Swatch 16 shows a pale cyan but gives the fragment pure cyan.
constexpr Staal kStalen[17] = {
    {0, 0, 0, nullptr, 0, 0},
    {0x00, 0x00, 0x00, "#000000", 60, 105},
    {0xC0, 0xC0, 0xC0, "#C0C0C0", 780, 105},
    {0x80, 0x80, 0x80, "#808080", 420, 105},
    {0xFF, 0xFF, 0xFF, "#FFFFFF", 1140, 105},
    {0x80, 0x00, 0x00, "#800000", 60, 420},
    {0xFF, 0x00, 0x00, "#FF0000", 1140, 1050},
    {0x80, 0x00, 0x80, "#800080", 420, 420},
    {0xFF, 0x00, 0xFF, "#FF00FF", 780, 420},
    {0x00, 0x80, 0x00, "#008000", 420, 735},
    {0x00, 0xFF, 0x00, "#00FF00", 1140, 735},
    {0x00, 0x80, 0x80, "#008080", 780, 735},
    {0xFF, 0xFF, 0x00, "#FFFF00", 1140, 420},
    {0x00, 0x00, 0x80, "#000080", 60, 1050},
    {0x00, 0x00, 0xFF, "#0000FF", 420, 1050},
    {0x80, 0x80, 0x00, "#808000", 60, 735},
    {0xC0, 0xFF, 0xFF, "#00FFFF", 780, 1050},
};

} // namespace

QColor kleurUitWaarde(qint32 waarde)
{
    // Unpacks the layout kleurWaarde builds, with red in the lowest byte: 0x0080FF gives red 255,
    // green 128, blue 0.
    return QColor(waarde & 0xFF, (waarde >> 8) & 0xFF, (waarde >> 16) & 0xFF);
}

qint32 frmKleur::kleurWaarde(int i)
{
    const Staal &s = kStalen[i];
    // Packs red, green and blue into bytes 0, 1 and 2, so red 0x12, green 0x34, blue 0x56 give
    // 0x563412. The table is indexed directly, so i must lie within it.
    return qint32(s.rood) | (qint32(s.groen) << 8) | (qint32(s.blauw) << 16);
}

QString frmKleur::htmlKleur(int i)
{
    return QString::fromLatin1(kStalen[i].html);
}

frmKleur::frmKleur(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKleur"));
    setWindowTitle(QStringLiteral("Kleur"));
    setDialogFrame(this, WindowFrame::FixedMovable);
    setFont(QFont(QStringLiteral("Arial"), 8));
    setFixedSize(twipsToPixels(1560) + 2, twipsToPixels(1725) - 6);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);

    for (int i = 1; i <= 16; ++i) {
        const Staal &s = kStalen[i];
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        l->setGeometry(twipsToPixels(s.links), twipsToPixels(s.boven), twipsToPixels(375),
                       twipsToPixels(330));
        l->setStyleSheet(QStringLiteral("QLabel { background-color: %1; border: 1px solid black; }")
                             .arg(QColor(s.rood, s.groen, s.blauw).name()));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        Label1[i] = l;
    }
    auto *uitleg = new QLabel(QStringLiteral("Click op kleur"), this);
    uitleg->setObjectName(QStringLiteral("Label2"));
    uitleg->setAlignment(Qt::AlignCenter);
    // Sits 2 pixels below the lowest row of swatches, which starts at 1050 twips and is 330 twips
    // high.
    uitleg->setGeometry(0, twipsToPixels(1050 + 330) + screenPixels(2), width(), screenPixels(14));
}

bool frmKleur::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        for (int i = 1; i <= 16; ++i) {
            if (watched == Label1[i] && me->button() == Qt::LeftButton &&
                Label1[i]->rect().contains(me->position().toPoint())) {
                Label1_Click(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmKleur::Label1_Click(int index)
{
    // The target is read when the click happens: 1 sets the text colour, any other value the
    // background colour.
    if (lKleurDoel == 1) {
        vLetterKleur = kleurWaarde(index);
        vHtmlLetterKleur = htmlKleur(index);
    } else {
        vAchtergrondKleur = kleurWaarde(index);
        vHtmlAchtergrondKleur = htmlKleur(index);
    }
    accept();
}

} // namespace sw
