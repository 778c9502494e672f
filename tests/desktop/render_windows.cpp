// Every window and dialog of orvi and Vosket2000, rendered as a user meets
// it: the test fails when any caption, label, title, tab or status panel is
// cut (tests/desktop/captions.h).  With KVN_SHOTS_DIR set, a picture of each
// goes there (tests/desktop/render-windows runs this under Xvfb).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "board_sim.h"
#include "captions.h"
#include "lookup.h"
#include "desktop/doubles.h"
#include "main_window.h"
#include "orvi/general.h"
#include "orvi/ui/forms.h"
#include "orvi/ui/mainform.h"

namespace kd = kvn::desktop;

namespace {

// KVN_SOURCE_DIR has to name the root of the source tree. When it is unset, the result is an
// absolute path such as /tests/orvi/Inputs/DATA, which does not point into the tree.
QString source(const char* path) { return QString(qgetenv("KVN_SOURCE_DIR")) + "/" + path; }

// Renders the window, keeps its picture when asked, and gives what is cut.
QStringList rendered(QWidget* w, const QString& name) {
  // Layout and paint events still in the queue are handled first, so that the picture and the
  // check for cut text both see the window's settled geometry.
  QApplication::processEvents();
  QPixmap picture = w->grab();
  QByteArray dir = qgetenv("KVN_SHOTS_DIR");
  if (!dir.isEmpty()) {
    QDir().mkpath(dir);
    picture.save(QString(dir) + "/" + name + ".png");
  }
  QStringList cut;
  // The picture's name goes before each text, so that a line of the joined failure message tells
  // which window to look at.
  for (const QString& c : kvn_test::cutTexts(w)) cut << name + ": " + c;
  return cut;
}

}  // namespace

// Qt Test runs the private slots as test functions. Both gather the cut texts of their windows in
// one list and check it only at the end, so a single run reports the faults of several windows
// instead of stopping at the first.
class RenderWindows : public QObject {
  Q_OBJECT
 private slots:
  void orviWindows();
  void vosketWindows();
};

void RenderWindows::orviWindows() {
  QTemporaryDir dir;
  // The Blinky project is opened from this temporary copy, the Motor project straight from the
  // source tree.
  std::filesystem::copy(source("tests/orvi/Inputs/DATA").toStdString(), (dir.path() + "/DATA").toStdString(),
                        std::filesystem::copy_options::recursive);
  kd::FakeServices fakes;
  orvi::App app(fakes.services(), orvi::Settings((dir.path() + "/orvi.ini").toStdString()), nullptr);
  app.programFolder = dir.path().toStdString() + "/";
  app.onEnd = [] {};
  QStringList cut;
  for (const char* project : {"tests/orvi/Inputs/DATA/Blinky/blinky.orv", "examples/orvi/DATA/Motor/motor.orv"}) {
    QString copy = dir.path() + "/project.orv";
    // The first letter tells the two projects apart: "tests/..." begins with t and is taken from
    // the copy, "examples/..." is not.
    std::string file = project[0] == 't' ? (dir.path() + "/DATA/Blinky/blinky.orv").toStdString()
                                         : source(project).toStdString();
    app.ProjectFilePath = file;
    // A fresh table for each project, so that no section of the one loaded before is left. It has
    // to be filled before MainForm is built and loaded from app.
    app.table = orvi::ProjectTable();
    QVERIFY(app.table.loadProjectFile(file));
    app.ProjectFolder = orvi::getDirectory(file) + "/";
    orvi::MainForm main(app);
    QVERIFY(main.formLoad());
    main.show();
    QString name = QFileInfo(project).baseName();
    auto* tabs = kvn_test::child<QTabBar>(&main, "TabStrip");
    for (int i = 0; i < tabs->count(); ++i) {
      // Selecting a tab brings up its page, and only the page shown is in the picture. Names count
      // from 1, so index 0 gives orvi-blinky-page1.
      tabs->setCurrentIndex(i);
      cut << rendered(&main, "orvi-" + name + "-page" + QString::number(i + 1));
    }
    // The other windows do not need a second project, so the rest of the loop runs for blinky
    // alone.
    if (name != "blinky") continue;
    main.abClick("FileView");
    auto* status = kvn_test::child<orvi::StatusForm>(&main);
    cut << rendered(status, "orvi-application-note-files");
    status->viewClick();
    cut << rendered(status->info(), "orvi-short-info");
    orvi::AboutForm about(app, &main);
    cut << rendered(&about, "orvi-about");
    // The loop above left the last tab selected, so this press falls on the last page and the one
    // after it on the first.
    main.pageMouseDown(2);
    tabs->setCurrentIndex(0);
    main.pageMouseDown(2);
    if (auto* pop = main.findChild<QMenu*>("POP")) cut << rendered(pop, "orvi-popup");
    // The wizard, reached by ticking its check box.
    QTimer::singleShot(0, [&] {
      // Runs inside the wizard's own event loop: the click below opens a modal dialog and does not
      // return while it is open, so the timer has to be set before the click.
      if (auto* wiz = qobject_cast<orvi::WizardForm*>(QApplication::activeModalWidget())) {
        cut << rendered(wiz, "orvi-wizard-first");
        wiz->forward();
        cut << rendered(wiz, "orvi-wizard-last");
        // Closing the wizard here lets the click that opened it return; without this the test
        // would hang.
        wiz->reject();
      }
    });
    main.findChild<QCheckBox*>("PLL_Enable")->click();
    // Clears the change mark before main is destroyed at the end of this pass.
    main.ProjectChanged = false;
  }
  orvi::RepositoryForm repo(app);
  QVERIFY(repo.formLoad());
  repo.show();
  cut << rendered(&repo, "orvi-repository");
  orvi::IntroForm intro;
  intro.show();
  cut << rendered(&intro, "orvi-splash");
  // On failure the message holds the cut texts, one to a line.
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
}

void RenderWindows::vosketWindows() {
  QTemporaryDir dir;
  // The window finds its configuration as default.cfg in programDir. The file is removed again
  // further down to get the welcome view.
  QVERIFY(QFile::copy(source("tests/vosket2000/Inputs/worked.cfg"), dir.path() + "/default.cfg"));
  kd::FakeServices fakes;
  kd::FakeSerialPort port;
  BoardSim board;
  // The port and the simulated board are wired to each other: a byte the window writes goes to the
  // board, and what the board sends is fed back into the port.
  port.onWrite = [&](uint8_t b) { board.receive(b); };
  board.send = [&](const BoardSim::Bytes& bytes) { port.feed(bytes); };
  vosket::WindowOptions o;
  o.programDir = dir.path();
  // No waiting for answers: they come through the callbacks above, within this process, not over a
  // real line.
  o.answerWaitMs = 0;
  QStringList cut;
  {
    // This window lives in a block of its own, so that it is gone before the welcome window takes
    // the same port.
    vosket::MainWindow w(fakes.services(), &port, o);
    w.Form_Load();
    cut << rendered(&w, "vosket-main-menu");
    w.cmdGroup_Click(0);
    cut << rendered(&w, "vosket-group-menu");
    w.cmdTest_Click(0);
    cut << rendered(&w, "vosket-test-frame");
    w.mnuDebug->trigger();
    // Put in place before the click, so that a request made by it finds the record.
    board.records[10] = {1, 0, 1, 0, 3, 0};
    w.cmdReceive_Click();
    cut << rendered(w.frmDebug.get(), "vosket-debug");
    w.cmdCyclic_Click();
    // Triggered by hand, so that two cycles pass without waiting for the timer's interval.
    w.CyclicTimer->trigger();
    w.CyclicTimer->trigger();
    cut << rendered(w.frmCycle.get(), "vosket-cyclic-results");
    w.cmdCyclic_Click();
    w.cmdGroupMenu_Click();
    w.cmdTest_Click(1);
    BoardSim::Bytes values;
    // Four bytes for each of 100 values, 400 in all; the third byte counts from 0 to 99, so that
    // neighbouring values differ.
    for (int i = 0; i < 100; ++i) values.insert(values.end(), {0, 0, static_cast<uint8_t>(i), 0x3F});
    board.series[11] = values;
    w.cmdSend_Click();
    if (w.frmOscilloscope) cut << rendered(w.frmOscilloscope.get(), "vosket-oscilloscope");
    // The oscilloscope window is destroyed before another configuration is opened.
    w.frmOscilloscope.reset();
    // The answer to the file dialog is queued first, because the menu click asks the fake services
    // for a file name.
    fakes.files.choices.push_back(source("tests/vosket2000/Inputs/layout.cfg"));
    w.mnuFileOpen_Click();
    cut << rendered(&w, "vosket-long-group");
    w.cmdGroup_Click(0);
    w.cmdTest_Click(0);
    cut << rendered(&w, "vosket-sixteen-fields");
  }
  QFile::remove(dir.path() + "/default.cfg");
  vosket::MainWindow welcome(fakes.services(), &port, o);
  welcome.Form_Load();
  cut << rendered(&welcome, "vosket-welcome");
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
}

// Makes the QApplication that widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(RenderWindows)
#include "render_windows.moc"
