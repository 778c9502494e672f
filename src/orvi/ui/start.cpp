/*
 * Takes the program from its arguments to a running main window. runOrvi first takes a per-user
 * lock, then gets the project path from the arguments or from the repository chooser, whose answer
 * arrives in the shared App object. openProject turns that path into a loaded project table and a
 * built MainForm, and reports failure with a null pointer. Qt's main event loop starts only after
 * the window is shown; until then the chooser is served by a small loop of its own.
 */
#include "orvi/ui/start.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <chrono>
#include <ctime>
#include <thread>

#include "desktop/forms.h"
#include "orvi/general.h"
#include "orvi/ui/forms.h"
#include "orvi/ui/mainform.h"

namespace orvi {

namespace kd = kvn::desktop;

std::unique_ptr<MainForm> openProject(App& app) {
  app.busyCursor();
  // The project file is taken as an absolute path, so that the project
  // folder never depends on the current folder later.
  app.ProjectFilePath = ss(QFileInfo(qs(app.ProjectFilePath)).absoluteFilePath());
  // isFile also turns down a folder, which a plain existence test would let through.
  if (!QFileInfo(qs(app.ProjectFilePath)).isFile()) {
    app.showError("Can not open the file '" + app.ProjectFilePath + "'.\r\nThe application will be terminated.");
    app.endApplication();
    return nullptr;
  }
  if (!app.table.loadProjectFile(app.ProjectFilePath)) {
    app.showError("Can not load the file '" + app.ProjectFilePath + "'.\r\nThe application will be terminated.");
    app.endApplication();
    return nullptr;
  }
  // formLoad has only app to work from, so the table and the folder are filled in before the
  // window is built.
  app.ProjectFolder = getDirectory(app.ProjectFilePath) + "/";
  auto main = std::make_unique<MainForm>(app);
  if (!main->formLoad()) return nullptr;
  return main;
}

int runOrvi(int argc, char** argv) {
  QApplication qa(argc, argv);
  kd::QtServices qt;
  SpawnStarter starter;
  App app(qt.services(), Settings(), &starter);

  // One running copy per user: a lock file in the user's runtime folder.
  QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (runtime.isEmpty()) runtime = QDir::tempPath();
  QLockFile lock(runtime + "/orvi-" + QString::number(::getuid()) + ".lock");
  // Zero switches off the test by age, so a copy that has run for hours keeps its lock.
  lock.setStaleLockTime(0);
  // Does not wait, so a second copy gives up at once. The lock is a local and is held until
  // runOrvi returns.
  if (!lock.tryLock(0)) {
    app.showInfo(std::string(kAppTitle) + " is already active");
    return 0;
  }

  std::unique_ptr<IntroForm> intro;
  std::unique_ptr<RepositoryForm> repo;
  // Declared after app, and therefore destroyed before it, because the window refers to app.
  std::unique_ptr<MainForm> main;
  try {
    app.busyCursor();
    app.OvixStarted = false;
    // The whole argument text: the arguments joined by blanks.
    std::string path;
    // A path with a blank works without quotes: the arguments "my" and "plan" become "my plan".
    for (int i = 1; i < argc; ++i) path += (i > 1 ? " " : "") + std::string(argv[i]);
    app.ProjectFilePath = path;
    if (path.empty()) {
      intro = std::make_unique<IntroForm>();
      intro->showPainted();
      // The splash stands for one to two seconds; no events are processed.
      std::time_t noted = std::time(nullptr);
      while (std::time(nullptr) - noted < 2) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      intro->hide();
      repo = std::make_unique<RepositoryForm>(app);
      if (repo->formLoad()) repo->show();
      // Waits as long as the result is 7 and the chooser is open. If formLoad failed, the window
      // is not visible and the loop ends at once.
      while (app.DialogResult == 7 && repo->isVisible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
      // Still 7 means that the chooser went away without an answer; it is then handled like 2,
      // which ends the program.
      if (app.DialogResult == 7) app.DialogResult = 2;
      if (app.DialogResult == 2 || app.ProjectFilePath.empty()) {
        app.endApplication();
        return 0;
      }
    }
    main = openProject(app);
    if (!main) return 1;
    main->show();
    if (intro) intro->hide();
    if (repo) repo->hide();
    main->repaint();
    repo.reset();
    intro.reset();
    app.normalCursor();
  } catch (const std::exception& e) {
    app.showError("Can not start the application", e.what());
    app.endApplication();
    return 1;
  }
  return qa.exec();
}

}  // namespace orvi
