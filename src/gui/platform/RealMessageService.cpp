/*
 * Shows a MsgBoxRequest as a QMessageBox over the active window and turns the clicked standard
 * button back into an Answer value. Each MsgButtons set maps to an ordered list of choices. That
 * list drives the visible buttons, the default and the escape button, and the translation of the
 * click.
 */
#include "platform/RealMessageService.h"

#include "platform/FocusReturn.h"
#include <QApplication>
#include <QMessageBox>
#include <vector>

namespace sw {

int RealMessageService::show(const MsgBoxRequest &request)
{
    QMessageBox box(QApplication::activeWindow());
    // An empty title falls back to the program title.
    box.setWindowTitle(request.title.isEmpty() ? kProgrammaTitel : request.title);
    box.setText(request.text);
    switch (request.icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    // Order matters: defaultButton counts from 1 into this list, and the reverse lookup below
    // walks it.
    std::vector<Choice> choices;
    switch (request.buttons) {
    case MsgButtons::OK:
        choices = {{QMessageBox::Ok, Answer::OK}};
        break;
    case MsgButtons::OKCancel:
        choices = {{QMessageBox::Ok, Answer::OK}, {QMessageBox::Cancel, Answer::Cancel}};
        break;
    case MsgButtons::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, Answer::Abort},
                   {QMessageBox::Retry, Answer::Retry},
                   {QMessageBox::Ignore, Answer::Ignore}};
        break;
    case MsgButtons::YesNoCancel:
        choices = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
        break;
    case MsgButtons::YesNo:
        choices = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
        break;
    case MsgButtons::RetryCancel:
        choices = {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
        break;
    }
    QMessageBox::StandardButtons all;
    for (const auto &c : choices)
        all |= c.button;
    box.setStandardButtons(all);
    // The default is clamped into 1..size. With YesNo, 0 gives Yes and 5 gives No.
    const int index = qBound(1, request.defaultButton, static_cast<int>(choices.size())) - 1;
    box.setDefaultButton(choices[index].button);
    // Escape answers Cancel where there is one, else the only button (as the original did).
    for (const auto &c : choices)
        if (c.answer == Answer::Cancel || choices.size() == 1)
            box.setEscapeButton(c.button);
    {
        // FocusReturn is scoped to the modal run alone, so focus is handled before the answer is
        // read.
        const FocusReturn focus;
        box.exec();
    }
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto &c : choices)
        if (c.button == clicked)
            return c.answer;
    // A close that matched no listed button counts as the only button's answer, or else as Cancel.
    return choices.size() == 1 ? choices.front().answer : Answer::Cancel;
}

} // namespace sw
