#pragma once
// Accessibility for the skinned controls: screen readers and UI automation see the
// buttons as push buttons with a press action and the bar as a progress bar with its
// percentage as value, named by their accessible name.

namespace skin {

// Installs the accessibility factory once per process; the controls call it themselves.
void installSkinAccessibility();

} // namespace skin
