#pragma once
// Accessibility factories for the application's own controls, each installed once however
// many controls ask for it. UI thread only.

#include <QAccessible>

namespace uikit {

// Installs factory unless it is installed already. Controls call it from their constructors,
// before anything asks for their accessible interface.
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

} // namespace uikit
