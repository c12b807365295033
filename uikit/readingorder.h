#pragma once
// Tab order in reading order: the keyboard visits a window's controls left to right, top to
// bottom, as they are placed, whatever order they were created in. UI thread only.

class QWidget;

namespace uikit {

// Chains the controls of root that take the focus by Tab (hidden and disabled ones too, so
// that they have their place once shown or enabled) in reading order. Controls whose
// vertical middles lie within one another's height form a row, read left to right; a
// control inside another focusable control is left to it. Call again after moving controls.
void setReadingTabOrder(QWidget* root);

} // namespace uikit
