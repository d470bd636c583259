#pragma once

#include <QString>

namespace sw {

// The order of names in lists, sorted lists and choosers: alphabetical for Dutch, ignoring case.
// Callers sort stably, so equal names keep their file order.
bool nameLess(const QString &a, const QString &b);

} // namespace sw
