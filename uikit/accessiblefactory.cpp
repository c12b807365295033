/*
 * Installs each accessibility factory with Qt at most once, remembering the installed ones in a
 * function-local set.
 */
#include "uikit/accessiblefactory.h"

#include <QSet>

namespace uikit {

void installAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    static QSet<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.insert(factory);
    QAccessible::installFactory(factory);
}

} // namespace uikit
