// The texts of a window that a user cannot read whole: captions, labels,
// group titles, tabs and status panels that do not fit the room they are
// drawn in (measured with the widget's QFontMetrics), widgets that stick out
// of their parents, and icon-list labels that touch.  Used by the window
// tests of both desktop programs and by render-windows.
#pragma once

#include <QStringList>

class QWidget;

namespace kvn_test {

// One line per fault, "<kind>: <text>"; empty when every text is whole.
// Only widgets visible within `top` are looked at.
QStringList cutTexts(QWidget* top);

}  // namespace kvn_test
