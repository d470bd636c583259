/*
 * Turns a FieldEdit kind and maximum length into the InputRule that InputBox enforces.
 */
#include "members/FieldEdit.h"

namespace sw {
namespace {

// Digits accept '0' to '9'; Decimal also accepts '.' and sets rule.decimal; Text accepts the
// printable ASCII codes 32 to 126.
InputRule ruleOf(FieldEdit::Kind kind, int maxLength)
{
    InputRule rule;
    rule.maxLength = maxLength;
    rule.decimal = kind == FieldEdit::Kind::Decimal;
    switch (kind) {
    case FieldEdit::Kind::Digits:
        rule.accepts = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
        break;
    case FieldEdit::Kind::Decimal:
        rule.accepts = [](QChar c) { return (c.unicode() >= '0' && c.unicode() <= '9') || c == QLatin1Char('.'); };
        break;
    case FieldEdit::Kind::Text:
        rule.accepts = [](QChar c) { return c.unicode() >= 32 && c.unicode() <= 126; };
        break;
    }
    return rule;
}

} // namespace

FieldEdit::FieldEdit(Kind kind, int maxLength, bool selectOnFocus, QWidget *parent)
    : InputBox(ruleOf(kind, maxLength), selectOnFocus, parent)
{
}

} // namespace sw
