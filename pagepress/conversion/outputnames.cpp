/*
 * Hands out base names unique without regard to case, trying "wanted (2)", "wanted (3)" and so on,
 * and keeps each one given.
 */
#include "pagepress/conversion/outputnames.h"

QString OutputNames::claim(const QString& wanted)
{
    QString name = wanted;
    for (int number = 2; m_taken.contains(name.toCaseFolded()); ++number)
        name = QStringLiteral("%1 (%2)").arg(wanted).arg(number);
    m_taken.insert(name.toCaseFolded());
    return name;
}
