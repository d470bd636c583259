#pragma once

#include <QString>

class QWidget;

namespace sw {

// The message box of the original, with its flags and answers.
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

// Answers, numbered as the original numbered them (iAntwoord holds these).
namespace Answer {
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace Answer

struct MsgBoxRequest {
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QString title;          // empty: the program's title
    int defaultButton = 1;  // 1, 2 or 3: which button is preselected
};

class MessageService
{
public:
    virtual ~MessageService() = default;
    virtual int show(const MsgBoxRequest &request) = 0;
};

// Shows a box through the installed service; returns the answer.
int msgBox(const QString &text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
           const QString &title = QString(), int defaultButton = 1);

// The program's title, shown by boxes that carry no title of their own.
inline const QString kProgrammaTitel = QStringLiteral("Stootwerk");

} // namespace sw
