/*
 * Orders names with a Dutch, case-insensitive collator that is built once on the first call and
 * reused for every later comparison.
 */
#include "shell/NameOrder.h"

#include <QCollator>
#include <QLocale>

namespace sw {

bool nameLess(const QString &a, const QString &b)
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Dutch, QLocale::Netherlands));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b) < 0;
}

} // namespace sw
