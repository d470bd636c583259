/*
 * Message helpers the windows share. crlfLines joins UTF-8 lines with CR LF. showHelp and askYesNo
 * pass their text and answer through the shared sHelpTekst and iAntwoord, and helpButton builds
 * the "?" button.
 */
#include "shell/Prompts.h"

#include "shell/ShellLink.h"

#include <QFont>
#include <QPushButton>
#include <QStringList>

namespace sw {

QString crlfLines(std::initializer_list<const char *> lines)
{
    QStringList out;
    for (const char *line : lines)
        out << QString::fromUtf8(line);
    return out.join(QStringLiteral("\r\n"));
}

void showHelp(const QString &text)
{
    sHelpTekst = text;
    link::ToonHelp();
}

bool askYesNo(const QString &text, MsgIcon icon, int defaultButton, const QString &title)
{
    // The answer is stored before the comparison, so callers can still read it afterwards.
    iAntwoord = static_cast<qint16>(msgBox(text, MsgButtons::YesNo, icon, title, defaultButton));
    return iAntwoord == Answer::Yes;
}

QPushButton *helpButton(const QString &objectName, QWidget *parent, int pointSize)
{
    auto *b = new QPushButton(QStringLiteral("?"), parent);
    b->setObjectName(objectName);
    b->setFont(QFont(QStringLiteral("Times New Roman"), pointSize, QFont::Bold));
    b->setCursor(Qt::WhatsThisCursor);
    return b;
}

} // namespace sw
