/*
 * Drives the main window from a comma-separated list of steps, calling the same handlers as its
 * buttons and printing the outcome of the steps that exchange data. Steps run in order on the
 * window's current state, so a group is chosen before a record and a record before sending. The
 * first unknown step ends the run with false; the effects of earlier steps remain.
 */
#include "script.h"

#include <QStringList>

#include "main_window.h"

namespace vosket {

namespace {

void report(MainWindow& w, const char* what, std::ostream& out) {
  out << what << "\n  sent:     " << w.SendStream << "\n  received: " << w.ReceiveBuffer
      << "\n  status:   " << w.panel("Receive")->text().toStdString() << " | "
      << w.panel("Test")->text().toStdString() << "\n";
}

}  // namespace

bool runScript(MainWindow& w, const QString& steps, std::ostream& out) {
  for (const QString& step : steps.split(',', Qt::SkipEmptyParts)) {
    QString name = step.section('=', 0, 0).trimmed();
    // Keeps all text after the first '=', further '=' signs included. A comma cannot be part of a
    // value, since it separates steps.
    QString arg = step.section('=', 1);
    if (name == "group") {
      w.cmdGroup_Click(arg.toInt());
      out << "group " << w.Frame[1]->title().toStdString() << "\n";
    } else if (name == "record") {
      w.cmdTest_Click(arg.toInt());
      out << "record " << w.Frame[2]->title().toStdString() << " (number " << w.CurRecordNo << ")\n";
    } else if (name == "field" || name == "list") {
      // The argument is index:value, so "field=2:1A" puts 1A into text field 2. An index without
      // such a control is skipped silently.
      int i = arg.section(':', 0, 0).toInt();
      QString value = arg.section(':', 1);
      if (name == "field" && w.testField->exists(i)) (*w.testField)[i]->setText(value);
      if (name == "list" && w.testList->exists(i)) (*w.testList)[i]->setCurrentIndex(value.toInt());
    } else if (name == "send") {
      w.cmdSend_Click();
      report(w, "send", out);
      // CurGroup is tested first because -1, no group chosen, would index outside Groups.
      bool osc = w.CurGroup >= 0 && w.Groups[w.CurGroup] &&
                 w.Groups[w.CurGroup]->getDatarecord(w.CurRecord)->IsOscilloscope();
      if (osc && w.frmOscilloscope && w.frmOscilloscope->isVisible())
        out << "  oscilloscope: " << w.frmOscilloscope->circles.size() << " points drawn\n";
    } else if (name == "receive") {
      w.cmdReceive_Click();
      report(w, "receive", out);
      out << "  fields:  ";
      for (int i = 0; i <= w.LastField; ++i) {
        // A field shows either a text box or a list; a hidden text box falls through to the list's
        // current text.
        if (w.testField->exists(i) && !(*w.testField)[i]->isHidden())
          out << " " << (*w.testField)[i]->text().toStdString();
        else if (w.testList->exists(i))
          out << " " << (*w.testList)[i]->currentText().toStdString();
      }
      out << "\n";
    } else if (name == "stop") {
      w.cmdStop_Click();
      report(w, "stop", out);
    } else if (name == "cyclic") {
      w.cmdCyclic_Click();
      // Fires the timer by hand, so "cyclic=5" triggers it five times; without a number toInt()
      // gives 0 and the loop is skipped.
      for (int n = arg.toInt(); n > 0; --n) w.CyclicTimer->trigger();
      report(w, "cyclic", out);
      if (w.frmCycle) out << w.frmCycle->resultsText();
      if (w.CyclicTimer->enabled()) w.cmdCyclic_Click();
    } else if (name == "back") {
      w.cmdGroupMenu_Click();
    } else if (name == "menu") {
      w.cmdMainMenu_Click();
    } else {
      out << "Vosket2000: unknown step '" << step.toStdString() << "'\n";
      return false;
    }
  }
  return true;
}

}  // namespace vosket
