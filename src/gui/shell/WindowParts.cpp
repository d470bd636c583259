#include "shell/WindowParts.h"

#include "shell/ShellLink.h"
#include "widgets/Keyboard.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QToolBar>

namespace sw {

QString crlfLines(std::initializer_list<const char *> lines)
{
    QStringList out;
    for (const char *line : lines)
        out << QString::fromUtf8(line);
    return out.join(QStringLiteral("\r\n"));
}

QString arrayName(const char *base, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

void showHelp(const QString &text)
{
    sHelpTekst = text;
    link::ToonHelp();
}

void refuse(const QString &text, QWidget *focus)
{
    msgBox(text, MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
    moveFocus(focus);
}

bool stillLoaded(const CompetitieBinding &binding)
{
    if (binding.nogGeladen())
        return true;
    msgBox(kCompetitieNietMeerGeladen, MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
    return false;
}

bool askYesNo(const QString &text, MsgIcon icon, int defaultButton, const QString &title)
{
    iAntwoord = static_cast<qint16>(msgBox(text, MsgButtons::YesNo, icon, title, defaultButton));
    return iAntwoord == Answer::Yes;
}

QPushButton *helpButton(const QString &objectName, QWidget *parent, int pointSize)
{
    auto *b = new QPushButton(QStringLiteral("?"), parent);
    b->setObjectName(objectName);
    b->setFont(QFont(QStringLiteral("Times New Roman"), pointSize, QFont::Bold));
    b->setCursor(Qt::WhatsThisCursor);
    // Never the button a dialog's Enter presses: Enter in an input or on an option means the
    // dialog's own command, not its help. A focused "?" is still pressed by Enter, as every focused
    // button is.
    b->setAutoDefault(false);
    return b;
}

QToolBar *makeToolbar(QWidget *parent, std::initializer_list<ToolbarButton> buttons,
                      const std::function<void(const QString &key)> &onClick, Qt::ToolButtonStyle style)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(style);
    for (const ToolbarButton &b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        const QString caption = QString::fromUtf8(b.caption);
        QAction *a = bar->addAction(parent->style()->standardIcon(b.icon), caption);
        a->setObjectName(key);
        a->setToolTip(caption);
        QObject::connect(a, &QAction::triggered, parent, [onClick, key] { onClick(key); });
    }
    toolbarInTabChain(bar);
    return bar;
}

void setCaptionColour(QWidget *control, const QColor &colour)
{
    // A frame's title is drawn in the window text colour; its button text colour would pass on to
    // the buttons inside it, so a frame keeps that one.
    const bool frame = qobject_cast<QGroupBox *>(control) != nullptr;
    QPalette p = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, colour);
        if (!frame)
            p.setColor(group, QPalette::ButtonText, colour);
    }
    control->setPalette(p);
}

} // namespace sw
