/*
 * Supplies the building blocks of the wizard steps: filtered text boxes, number reading, help
 * buttons and radio groups, the progress list and a painted billiard picture. Each step window
 * calls these while laying itself out, and the groups keep their own colouring through a signal
 * connection.
 */
#include "competitions/WizardParts.h"

#include "members/NumericText.h"
#include "members/SelecteerTekst.h"
#include "shell/Twips.h"
#include "widgets/Keyboard.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace sw {

FilteredEdit::FilteredEdit(const QString &objectName, CharFilter filter, int maxLength, QWidget *parent)
    : InputBox(InputRule{std::move(filter), maxLength, false}, true, parent)
{
    setObjectName(objectName);
    setFont(boxFont());
}

bool FilteredEdit::isDigit(QChar c)
{
    // Only the ASCII digits count, so other Unicode digits are refused.
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool FilteredEdit::isPrintable(QChar c)
{
    // Printable ASCII only. Accented letters fall outside 32 to 126 and are refused.
    return c.unicode() >= 32 && c.unicode() <= 126;
}

bool FilteredEdit::isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    // No accented letters, apostrophes or dots are allowed.
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' || u == '-';
}

QFont boxFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9.75);
    return f;
}

int boxValue(const QLineEdit *box)
{
    // The text is read within 0 to 32767 and then narrowed to int.
    return static_cast<int>(wholeFromText(box->text(), 0, 32767));
}

bool emptyOrBelow(const QLineEdit *box, int least)
{
    // Emptiness is tested first, so an empty box fails even when least is 0 or below, although its
    // value reads as 0.
    return box->text().isEmpty() || boxValue(box) < least;
}

QPushButton *makeHelpButton(const QString &objectName, QWidget *parent)
{
    QPushButton *b = helpButton(objectName, parent);
    b->setFixedSize(screenPixels(22), screenPixels(22));
    return b;
}

QRadioButton *makeOption(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(objectName);
    return o;
}

QButtonGroup *plainGroup(std::initializer_list<QRadioButton *> options, QObject *owner)
{
    auto *group = new QButtonGroup(owner);
    // Ids follow the order of the list, 0, 1, 2 and so on, so a checked id is the option's
    // position.
    int id = 0;
    for (QRadioButton *o : options)
        group->addButton(o, id++);
    tabStopOnChosenOption(group);
    return group;
}

QButtonGroup *colouredGroup(std::initializer_list<QRadioButton *> options, QObject *owner)
{
    QButtonGroup *group = plainGroup(options, owner);
    // In an exclusive group the old option reports false and the new one true. Only the true
    // signal recolours, so each change repaints once.
    QObject::connect(group, &QButtonGroup::buttonToggled, owner, [group](QAbstractButton *, bool checked) {
        if (!checked)
            return;
        for (QAbstractButton *b : group->buttons()) {
            auto *o = static_cast<QRadioButton *>(b);
            // The whole group is repainted, not just the pair that changed, so no option can keep
            // a stale colour.
            setCaptionColour(o, o->isChecked() ? QColor(255, 0, 0) : QPalette().color(QPalette::ButtonText));
        }
    });
    return group;
}

QGroupBox *makeProgressFrame(int step, QWidget *parent)
{
    static const char *const kSteps[] = {"Stap 1: standaard gegevens", "Stap 2: caramboles en stand",
                                         "Stap 3: puntensysteem", "Stap 4: opslaan"};
    auto *frame = new QGroupBox(QStringLiteral(" Voortgang "), parent);
    frame->setObjectName(QStringLiteral("FrameVoortgang"));
    auto *g = new QGridLayout(frame);
    g->setContentsMargins(8, 6, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(5);
    QFont markFont(QStringLiteral("DejaVu Sans"));
    markFont.setPointSizeF(8.25);
    for (int i = 1; i <= 4; ++i) {
        // For step 3, rows 1 and 2 get a tick, row 3 gets the triangle and row 4 stays empty. A
        // step beyond 4 ticks all four rows.
        auto *mark = new QLabel(i < step    ? QStringLiteral("\u2713")
                                : i == step ? QStringLiteral("\u25B6")
                                            : QString(),
                                frame);
        mark->setObjectName(arrayName("Label2", i));
        mark->setFont(markFont);
        mark->setFixedWidth(screenPixels(14));
        // kSteps is 0-based, while i counts from 1.
        auto *name = new QLabel(QString::fromUtf8(kSteps[i - 1]), frame);
        name->setObjectName(arrayName("Label3", i));
        QFont f = name->font();
        f.setBold(i == step);
        name->setFont(f);
        g->addWidget(mark, i - 1, 0);
        g->addWidget(name, i - 1, 1);
    }
    g->setColumnStretch(1, 1);
    return frame;
}

QLabel *makeDecorativePicture(const QSize &size, QWidget *parent)
{
    QPixmap pm(size);
    pm.fill(QColor(0x5a, 0x3a, 0x1e)); // the wooden rail
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A 9-pixel border is left around the green cloth, and that border is the rail.
    const QRect cloth = QRect(QPoint(0, 0), size).adjusted(9, 9, -9, -9);
    p.fillRect(cloth, QColor(0x0b, 0x6e, 0x3a));
    // The diamonds on the rail.
    p.setBrush(QColor(0xf0, 0xe8, 0xd0));
    p.setPen(Qt::NoPen);
    for (int i = 1; i < 4; ++i) {
        // Three diamonds per long side, at a quarter, a half and three quarters of the cloth's
        // width.
        const int x = cloth.left() + cloth.width() * i / 4;
        p.drawEllipse(QPoint(x, 4), 2, 2);
        p.drawEllipse(QPoint(x, size.height() - 5), 2, 2);
    }
    // The ball radius grows with the picture's height but never drops below 5. A height of 120
    // gives 10.
    const int r = qMax(5, size.height() / 12);
    auto ball = [&](QPointF c, QColor colour) {
        // The gradient centre is shifted up and left, which gives each ball its highlight.
        QRadialGradient shade(c - QPointF(r / 3.0, r / 3.0), r * 1.4);
        shade.setColorAt(0, colour.lighter(160));
        shade.setColorAt(1, colour.darker(130));
        p.setBrush(shade);
        p.drawEllipse(c, r, r);
    };
    ball(QPointF(cloth.left() + cloth.width() * 0.30, cloth.top() + cloth.height() * 0.62),
         QColor(0xf4, 0xf4, 0xee));
    ball(QPointF(cloth.left() + cloth.width() * 0.62, cloth.top() + cloth.height() * 0.35),
         QColor(0xe8, 0xc8, 0x20));
    ball(QPointF(cloth.left() + cloth.width() * 0.78, cloth.top() + cloth.height() * 0.70),
         QColor(0xc8, 0x18, 0x18));
    // The cue, pointing at the white ball.
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x70), 4, Qt::SolidLine, Qt::RoundCap));
    // The cue runs from the cloth's lower-left corner to just left of the white ball at 30 %
    // across, leaving a gap of r plus 3 pixels.
    p.drawLine(
        QPointF(cloth.left() + 4, cloth.bottom() - 4),
        QPointF(cloth.left() + cloth.width() * 0.30 - r - 3, cloth.top() + cloth.height() * 0.62 + r / 2.0));
    p.end();
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Image1"));
    label->setPixmap(pm);
    label->setFixedSize(size);
    label->setFrameShape(QFrame::NoFrame);
    return label;
}

} // namespace sw
