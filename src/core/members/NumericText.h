#pragma once

#include "records/Fields.h"

#include <QString>

namespace sw {

// The numeric value of a box's text, read the classic way: leading blanks are skipped, then an
// optional sign and the longest run of digits with at most one '.'; whatever follows is ignored.
// An empty text, or one without a leading number, gives 0. "1.2.3" reads as 1.2.

// In units of 1/10,000 (the fixed-point moyenne), rounded half away from zero at the fifth decimal;
// a value beyond the type's range stays at its limit.
Fixed fixedFromText(const QString &text);

// As a whole number, rounded half to even (as the classic integer conversion rounds), kept within
// [lo, hi].
qint64 wholeFromText(const QString &text, qint64 lo, qint64 hi);

// Plain decimal notation with a '.' and without trailing zeros: 25000 -> "2.5", 10000 -> "1",
// 5000 -> "0.5", 0 -> "0".
QString fixedToPlainText(Fixed value);

} // namespace sw
