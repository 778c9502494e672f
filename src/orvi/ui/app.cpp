/*
 * Gives the windows their shared services: message boxes, the pointer, saved places and the
 * program's end. Texts are kept as UTF-8 and become QStrings when they are shown. Window places
 * are taken in twips, passed through the settings and turned back into pixels.
 */
#include "orvi/ui/app.h"

#include <QApplication>
#include <QCursor>

#include "desktop/forms.h"
#include "orvi/general.h"

namespace orvi {

namespace kd = kvn::desktop;

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string ss(const QString& s) { return s.toUtf8().toStdString(); }

App::App(kd::Services svc, Settings set, ProgramStarter* st)
    : services(svc), settings(std::move(set)), starter(st), programFolder(appPathWithSlash()) {
  kd::setProgramTitle(kAppTitle);
}

namespace {
std::string boxText(std::string message, const std::string& detail) {
  if (detail.empty()) return message;
  // The search runs on a lower-case copy; the detail itself is shown unchanged below the new
  // heading.
  if (lowerCase(detail).find("duplicate") != std::string::npos) message = "Fatal Error";
  return message + "\n" + detail;
}
}  // namespace

void App::showError(const std::string& message, const std::string& detail) {
  // A wait pointer left from the work that failed would otherwise stay over the box while it waits
  // for an answer.
  normalCursor();
  services.messages->show(qs(boxText(message, detail)), kd::Icon::Critical, kd::Buttons::Ok, kAppTitle);
}

void App::showInfo(const std::string& message, const std::string& detail) {
  normalCursor();
  services.messages->show(qs(boxText(message, detail)), kd::Icon::Information, kd::Buttons::Ok, kAppTitle);
}

bool App::askYesNo(const std::string& prompt) {
  std::string p = prompt;
  // Each pass takes out one four-character mark and puts none in, so the loop ends.
  for (size_t at; (at = p.find("<nl>")) != std::string::npos;) p.replace(at, 4, "\r");
  return services.messages->show(qs(p), kd::Icon::Question, kd::Buttons::YesNo, kAppTitle) == kd::Answer::Yes;
}

void App::busyCursor() {
  // At most one override is pushed here, so repeated calls do not pile up on Qt's pointer stack.
  if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
}

// Pops the whole stack, so one call is enough whatever number of overrides was pushed.
void App::normalCursor() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void App::restoreFormPosition(QWidget* w, const std::string& section) {
  // Starting from the present place means that values missing from the settings change nothing.
  FormPosition p{kd::topTwips(w), kd::leftTwips(w), kd::heightTwips(w), kd::widthTwips(w)};
  // Equal minimum and maximum sizes mark a fixed window, whose height and width are neither
  // restored nor saved.
  bool sizable = w->minimumSize() != w->maximumSize();
  orvi::restoreFormPosition(settings, section, p, sizable);
  w->move(kd::toPixels(p.left), kd::toPixels(p.top));
  if (sizable) w->resize(kd::toPixels(p.width), kd::toPixels(p.height));
}

void App::saveFormPosition(QWidget* w, const std::string& section) {
  FormPosition p{kd::topTwips(w), kd::leftTwips(w), kd::heightTwips(w), kd::widthTwips(w)};
  bool sizable = w->minimumSize() != w->maximumSize();
  orvi::saveFormPosition(settings, section, p, sizable, w->isMinimized() || w->isMaximized());
}

void App::endApplication() {
  // Set before the first close, so code run by a closing window can already see it.
  ended = true;
  const auto windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if ((*it)->isVisible()) (*it)->close();
    kd::doEvents();
  }
  // With onEnd set, control comes back to the caller; otherwise the process leaves here.
  if (onEnd) {
    onEnd();
    return;
  }
  std::exit(0);
}

std::string App::repositoryPath() const { return programFolder + "DATA/"; }

void App::showHelpContents() {
  busyCursor();
  if (services.help) services.help->show(qs(programFolder + appName() + ".hlp"));
  normalCursor();
}

}  // namespace orvi
