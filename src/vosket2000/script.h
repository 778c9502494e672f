// Scripted runs of the main window: the steps of a --run option, for the
// demo and the command-line tests.  Each exchange prints what went over the
// line and what the status bar says.
#pragma once

#include <QString>
#include <ostream>

namespace vosket {

class MainWindow;

// Runs comma-separated steps: group=N, record=N, field=I:TEXT, list=I:N,
// send, receive, stop, cyclic=N (N turns), back, menu.  Returns false
// (after a message on `out`) for a step it does not know.
bool runScript(MainWindow& w, const QString& steps, std::ostream& out);

}  // namespace vosket
