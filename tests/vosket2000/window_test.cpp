// The main window on the offscreen platform, with the service doubles and a
// simulated board on an in-memory serial port.
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBlock>
#include <QFile>
#include <QDialogButtonBox>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

#include "board_sim.h"
#include "captions.h"
#include "convert.h"
#include "desktop/doubles.h"
#include "desktop/forms.h"
#include "desktop/textfile.h"
#include "main_window.h"

using namespace kvn::desktop;
using vosket::CycleWindow;
using vosket::MainWindow;

namespace {

// Needs a widget with a parent. It holds after raise() until a sibling is raised in turn.
bool onTop(QWidget* w) { return w->parentWidget()->children().last() == w; }

// Of widgets sharing a parent, the one raised last: raise() moves a widget
// to the end of its parent's children, which are painted in that order.
template <class W, size_t N>
W* inFront(const std::array<W*, N>& ws) {
  // The widgets must have the same parent, since the order is read from the first one's siblings
  // and a widget missing there would get index -1.
  const QObjectList& order = ws[0]->parentWidget()->children();
  W* top = ws[0];
  for (W* w : ws)
    if (order.indexOf(w) > order.indexOf(top)) top = w;
  return top;
}

// The two menu buttons share one place; the one in front is the one seen.
QPushButton* menuButtonInFront(const MainWindow& w) {
  return inFront(std::array<QPushButton*, 2>{w.cmdMainMenu, w.cmdGroupMenu});
}

// Turns pixel geometry back into twips, the unit of the form layout, so that places can be
// compared with round numbers such as 2520.
QRect twips(QWidget* w) {
  return QRect(leftTwips(w), topTwips(w), widthTwips(w), heightTwips(w));
}

// Saves a picture of a window when KVN_SHOTS_DIR is set (the render script).
void shot(QWidget* w, const QString& name) {
  QByteArray dir = qgetenv("KVN_SHOTS_DIR");
  // A null window is let through, so callers need not check one that was never opened.
  if (dir.isEmpty() || !w) return;
  QDir().mkpath(dir);
  w->grab().save(QString(dir) + "/" + name + ".png");
}

using kvn_test::cutTexts;

// Answers the next file dialog (the real one) as a user does: types the
// name into its file-name box and presses Enter.  A dialog that does not
// come is given up after two seconds.
void typeIntoFileDialog(const QString& typed, int tries = 100) {
  // Has to be called before the dialog is opened: opening blocks the caller in the dialog's own
  // event loop, and this timer then fires inside that loop.
  QTimer::singleShot(20, [typed, tries] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d) {
      // Each try waits another 20 ms, so 100 tries make the two seconds.
      if (tries > 0) typeIntoFileDialog(typed, tries - 1);
      return;
    }
    auto* name = d->findChild<QLineEdit*>("fileNameEdit");
    if (!name) {
      // Closing the dialog lets the blocked caller go on, and the test fails on its own checks
      // instead of hanging.
      d->reject();
      return;
    }
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d)) qWarning("the file dialog did not become active");
    for (QChar c : typed) QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), {});
    // Escape closes the list of completions that typing opened.
    if (QAbstractItemView* list = name->completer() ? name->completer()->popup() : nullptr; list && list->isVisible())
      QTest::keyClick(list, Qt::Key_Escape);
    QTest::keyClick(name, Qt::Key_Return);
    // Still open after Enter means the name was not taken; the dialog is closed so that the modal
    // loop ends.
    if (d->isVisible()) d->reject();
  });
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  FakeServices fakes;
  FakeSerialPort port;
  BoardSim board;
  // Declared last and so destroyed first: the window holds on to the port and the services above.
  std::unique_ptr<MainWindow> w;

  // `files`: the file dialogs to use in place of the doubles.
  void start(bool withDefault = true, FileDialogs* files = nullptr) {
    // QFile::copy does not replace an existing file, so a second start within one test goes on
    // with the default.cfg already there.
    if (withDefault)
      QFile::copy(QString(qgetenv("KVN_SOURCE_DIR")) + "/tests/vosket2000/Inputs/worked.cfg",
                  dir.path() + "/default.cfg");
    vosket::WindowOptions o;
    o.programDir = dir.path();
    // No wait is needed, as the answer is already in the port when the write returns.
    o.answerWaitMs = 0;
    Services services = fakes.services();
    if (files) services.files = files;
    w = std::make_unique<MainWindow>(services, &port, o);
    // Reads default.cfg from programDir and the saved port, so files and settings must be in place
    // before start is called.
    w->Form_Load();
  }

  // The group comes first, since its click creates the record buttons that cmdTest_Click refers
  // to.
  void openRecord(int group, int record) {
    w->cmdGroup_Click(group);
    w->cmdTest_Click(record);
  }

 private slots:
  void init() {
    setProgramTitle("Vosket2000");
    QVERIFY(dir.isValid());
    // Replaced while no window exists: cleanup has destroyed the last one, and start hands the new
    // doubles to the next.
    fakes = FakeServices();
    port.onWrite = [this](uint8_t b) { board.receive(b); };
    // A new board forgets injected faults, records and its send function, so these lines must
    // follow this assignment.
    board = BoardSim();
    board.send = [this](const BoardSim::Bytes& bytes) { port.feed(bytes); };
    board.records[10] = {};
    board.records[11] = {};
    port.written.clear();
    // An open error set by an earlier test would otherwise make the next test's first command
    // fail.
    port.openError.clear();
    port.close();
    // read gives a negative number once the port is empty; bytes an earlier test left unread are
    // dropped here.
    while (port.read() >= 0) {
    }
  }

  void cleanup() {
    // The window goes before the files it may use are removed.
    w.reset();
    // Without this the next test would find an old default.cfg, and the tests that start without
    // one would fail. Folders are not touched, so a test that makes one removes it itself.
    for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.path() + "/" + f);
  }

  void walksGroupRecordAndTestFrame() {
    start();
    QVERIFY(fakes.messages.shown.empty());
    // The four frames lie in one place and the raised one is seen: 0 is the group menu, 1 the
    // record menu, 2 the test frame and 3 the welcome frame.
    QCOMPARE(inFront(w->Frame), w->Frame[0]);
    QCOMPARE((*w->cmdGroup)[0]->text(), QString("Converter"));
    QCOMPARE(twips((*w->cmdGroup)[0]).topLeft(), QPoint(2520, 3000));
    QVERIFY(!w->cmdMainMenu->isEnabled());
    shot(w.get(), "main-menu");

    w->cmdGroup_Click(0);
    QCOMPARE(inFront(w->Frame), w->Frame[1]);
    QCOMPARE(w->Frame[1]->title(), QString("Converter Menu"));
    QCOMPARE((*w->cmdTest)[1]->text(), QString("Trace"));
    QCOMPARE(twips((*w->cmdTest)[0]).topLeft(), QPoint(2520, 1800));
    QCOMPARE(twips((*w->cmdTest)[1]).topLeft(), QPoint(2520, 3000));
    QVERIFY(w->cmdMainMenu->isEnabled());
    shot(w.get(), "group-menu");

    w->cmdTest_Click(0);
    QCOMPARE(inFront(w->Frame), w->Frame[2]);
    QCOMPARE(w->Frame[2]->title(), QString("Channel setup"));
    QCOMPARE(w->CurRecordNo, std::string("10"));
    // An index, not a count: the record has the fields 0, 1 and 2.
    QCOMPARE(w->LastField, int16_t(2));
    QCOMPARE(w->lblRecDesc->text(), QString("Channel, gain and mode"));
    QCOMPARE(w->lblDatalength->text(), QString("Datalength: 16"));
    QLineEdit* f0 = (*w->testField)[0];
    QCOMPARE(f0->text(), QString("0"));
    QCOMPARE(twips(f0).topLeft(), QPoint(3360, 1335));
    QCOMPARE(twips((*w->lblField)[0]).topLeft(), QPoint(1460, 1335));
    // A field has its control in one of the two arrays under its own index, so testField has a gap
    // where field 1 is a list.
    QVERIFY(!w->testField->exists(1));
    QComboBox* gain = (*w->testList)[1];
    QCOMPARE(gain->count(), 3);
    QCOMPARE(gain->currentIndex(), 0);
    QCOMPARE(gain->toolTip(), QString("x1"));
    QCOMPARE(twips(gain).topLeft(), QPoint(3360, 2055));
    QLineEdit* mode = (*w->testField)[2];
    // A fixed value can be read but not typed over. It is still sent with the record and replaced
    // by what is received.
    QVERIFY(mode->isReadOnly());
    QVERIFY(mode->isEnabled());
    QCOMPARE(mode->text(), QString("3"));
    QCOMPARE((*w->lblField)[2]->text(), QString("Mode"));
    // Enable states of the record: Send, Receive and Cyclic; no Stop, no Help.
    QVERIFY(w->cmdSend->isEnabled() && w->cmdReceive->isEnabled() && w->cmdCyclic->isEnabled());
    QVERIFY(!w->cmdStop->isEnabled() && !w->cmdHelp->isEnabled());
    QCOMPARE(w->CyclicTimer->interval(), 500);
    QVERIFY(w->mnuSaveSettings->isEnabled() && w->mnuLoadSettings->isEnabled());
    QCOMPARE(menuButtonInFront(*w), w->cmdGroupMenu);
    QVERIFY(w->cmdGroupMenu->isDefault());
    shot(w.get(), "test-frame");

    w->cmdGroupMenu_Click();
    QCOMPARE(inFront(w->Frame), w->Frame[1]);
    // Going back removes the controls made for this record, so the next record can create its own
    // under the same indexes.
    QVERIFY(!w->testList->exists(1) && !w->testField->exists(2) && !w->lblField->exists(1));
    QVERIFY(!w->cmdSend->isEnabled() && !w->cmdCyclic->isEnabled());
    QVERIFY(!w->mnuSaveSettings->isEnabled());
    QCOMPARE(w->panel("Receive")->text(), QString("Receive:"));
    QCOMPARE(menuButtonInFront(*w), w->cmdMainMenu);

    // The oscilloscope record offers Send only, with a 32-bit float field.
    w->cmdTest_Click(1);
    QVERIFY(w->cmdSend->isEnabled() && !w->cmdReceive->isEnabled() && !w->cmdCyclic->isEnabled());
    QCOMPARE(w->lblDatalength->text(), QString("Datalength: 32"));
    w->cmdGroupMenu_Click();
    w->cmdMainMenu_Click();
    QCOMPARE(inFront(w->Frame), w->Frame[0]);
    // The way back to the main menu also drops the buttons of the group's records and leaves no
    // group chosen.
    QVERIFY(!w->cmdTest->exists(1));
    QCOMPARE(w->CurGroup, int16_t(-1));
  }

  void startsWithoutDefaultFile() {
    start(false);
    QCOMPARE(fakes.messages.texts(), QStringList{"Could not read the default-configfile!"});
    QCOMPARE(fakes.messages.shown[0].icon, Icon::Exclamation);
    QCOMPARE(inFront(w->Frame), w->Frame[3]);
    // Without a configuration no command has a record to work on, so every command button is off.
    for (QPushButton* b : {w->cmdSend, w->cmdMainMenu, w->cmdGroupMenu, w->cmdReceive, w->cmdCyclic,
                           w->cmdStop, w->cmdHelp})
      QVERIFY(!b->isEnabled());
    QVERIFY(!w->mnuSaveSettings->isEnabled() && !w->mnuLoadSettings->isEnabled());
    QCOMPARE(w->panel("Test")->text(), QString("No Simulation in Progress"));
    shot(w.get(), "welcome");
  }

  void portChoiceIsRemembered() {
    // The saved text must be exactly a known port number: 7 is out of range, and 03 is not
    // accepted for 3; both fall back to port 1.
    struct { QString saved; int port; } cases[] = {{"3", 3}, {"7", 1}, {"", 1}, {"03", 1}};
    for (auto& c : cases) {
      fakes.settings.values["Vosket/Comm/Port"] = c.saved;
      start();
      QCOMPARE(w->commPort, c.port);
      QCOMPARE(w->panel("Port")->text(), QString("CommPort:  %1").arg(c.port));
      QVERIFY(w->mnuPort[c.port - 1]->isChecked());
      // The setting is read while a window loads, so each case needs a new window.
      w.reset();
    }
    start();
    // Opened first to show that choosing another port closes the line in use before the name
    // changes.
    port.open();
    w->mnuPort_Click(2);
    QVERIFY(!port.isOpen());
    QVERIFY(w->mnuPort[1]->isChecked() && !w->mnuPort[0]->isChecked());
    QCOMPARE(fakes.settings.values["Vosket/Comm/Port"], QString("2"));
    QCOMPARE(port.portName(), w->portPath(2));
    QVERIFY(!w->mnuPort[3]->toolTip().isEmpty());
  }

  void sendAndReceiveWithTheBoard() {
    start();
    openRecord(0, 0);
    (*w->testField)[0]->setText("7");
    (*w->testList)[1]->setCurrentIndex(2);
    w->cmdSend_Click();
    // Values 7, 4 (x4) and 3 (fixed) as a 16-bit send frame for record 10.
    QCOMPARE(w->SendStream, std::string("000 255 010 013 007 000 004 000 003 000 248 016 003"));
    QCOMPARE(w->panel("Receive")->text(), QString("Receive:  Data correctly Transmitted"));
    QVERIFY(onTop(w->imgConnected));
    QCOMPARE(w->panel("Test")->text(), QString("Simulation in Progress"));
    QVERIFY(w->Timer1->enabled());
    // The double's clock stands still until it is advanced: 65000 ms show as one minute and five
    // seconds at the next tick of Timer1.
    fakes.clock.advance(65000);
    QVERIFY(w->Timer1->trigger());
    QCOMPARE(w->panel("ConnectTime")->text(), QString("00:01:05 "));

    // Low byte first: F6 FF is -10. The 2 picks list index 1, whose value is 2, and the 16 lands
    // in the fixed field, which shows what the board has instead of its configured 3.
    board.records[10] = {0xF6, 0xFF, 2, 0, 16, 0};  // -10, 2, 16
    w->cmdReceive_Click();
    QVERIFY(fakes.messages.shown.empty());
    QCOMPARE((*w->testField)[0]->text(), QString("-10"));
    QCOMPARE((*w->testList)[1]->currentIndex(), 1);
    QCOMPARE((*w->testField)[2]->text(), QString("16"));
    QCOMPARE(w->panel("Receive")->text(), QString("Receive:  Data correctly received"));
    // The command after a send ends the simulation display: the clock is back at zero and the lamp
    // is off.
    QCOMPARE(w->panel("ConnectTime")->text(), QString("00:00:00"));
    QVERIFY(onTop(w->imgNotConnected));

    w->cmdStop_Click();
    QCOMPARE(board.stops, 1);
    // The stop frame carries 99 in place of a record number, but the open record stays 10.
    QCOMPARE(w->CurRecordNo, std::string("10"));
    QCOMPARE(w->SendStream, std::string("000 255 099 007 155 016 003"));
    QVERIFY(fakes.messages.shown.empty());
  }

  void badInputIsNotSent() {
    start();
    // Typing checks only that the text is a number; the range 0 to 15 is checked on Send, before a
    // byte is written.
    openRecord(0, 0);
    (*w->testField)[0]->setText("150");
    w->cmdSend_Click();
    QVERIFY(port.written.empty());
    QCOMPARE(fakes.messages.texts(),
             QStringList{"Please check inserted values:\r\nPlease Check Value of Channel\r\n150 not "
                         "within 0 and 15."});
    fakes.messages.clear();
    (*w->testField)[0]->setText("x");
    QCOMPARE(fakes.messages.texts(), QStringList{"Not a numeric value."});
    // The refused text is replaced by 0, so the field holds a number again.
    QCOMPARE((*w->testField)[0]->text(), QString("0"));
    fakes.messages.clear();
    (*w->testField)[0]->setText("-");
    QVERIFY(fakes.messages.shown.empty());
  }

  void boardErrorsAndFaults() {
    start();
    openRecord(0, 0);
    // The two numbers are error type and error number; 1 and 2 are listed in the configuration's
    // error table.
    board.inject(BoardSim::Fault::ErrorCode, 1, 2);
    w->cmdSend_Click();
    QCOMPARE(w->panel("Receive")->text(), QString("Receive:  Error- data incorrectly transmitted"));
    QCOMPARE(fakes.messages.texts(), QStringList{"Unknown record"});
    QCOMPARE(fakes.messages.shown[0].icon, Icon::Critical);
    fakes.messages.clear();

    // Type 1 is listed but number 10 is not, so the message gives both numbers instead of a text.
    board.inject(BoardSim::Fault::ErrorCode, 1, 10);
    w->cmdSend_Click();
    QCOMPARE(fakes.messages.texts(),
             QStringList{"Unknown error reported by the micro-controller. Errornumber=10  Errortype=1"});
    fakes.messages.clear();

    board.inject(BoardSim::Fault::NoReply);
    w->cmdReceive_Click();
    QCOMPARE(fakes.messages.texts(), QStringList{"Error -  nothing received from the micro controller"});
    fakes.messages.clear();

    board.records[10] = {1, 0, 2, 0, 3, 0};
    (*w->testField)[0]->setText("5");
    // An answer for another record changes no field and shows no box: the panel alone reports it,
    // and the message list checked after the next fault still has one entry.
    board.inject(BoardSim::Fault::WrongRecord);
    w->cmdReceive_Click();
    QCOMPARE(w->panel("Receive")->text(), QString("Receive:  Error-please resubmit receive request"));
    QCOMPARE((*w->testField)[0]->text(), QString("5"));

    // A cut answer to Receive fails while its values are decoded, whereas the cut acknowledge to
    // Send below is explained from its length, hence the two texts.
    board.inject(BoardSim::Fault::Short, 8);
    w->cmdReceive_Click();
    QCOMPARE(fakes.messages.texts(), QStringList{"Error: You received less data than expected."});
    fakes.messages.clear();

    board.inject(BoardSim::Fault::Short, 6);
    w->cmdSend_Click();
    QCOMPARE(fakes.messages.texts(),
             QStringList{"Error - no correct answer received from the target application."});
    fakes.messages.clear();

    port.openError = "Permission denied";
    // Closed so that the next command has to open the port and meets the error.
    port.close();
    w->cmdStop_Click();
    QVERIFY(fakes.messages.texts().first().startsWith("Problems affecting your CommPort\r\n"));
    QVERIFY(fakes.messages.texts().first().contains("Permission denied"));
    QCOMPARE(fakes.messages.shown[0].title, QString("Error!"));
  }

  void lateBytesStayUntilTheNextWrite() {
    start();
    openRecord(0, 0);
    board.records[10] = {1, 0, 2, 0, 3, 0};
    board.inject(BoardSim::Fault::Late);
    w->cmdReceive_Click();
    QCOMPARE(fakes.messages.texts(), QStringList{"Error -  nothing received from the micro controller"});
    port.feed(board.held);  // they come after the wait
    // Bytes that come after the wait are still collected. They stay in the buffer until the next
    // command writes, or they would stand in front of its answer.
    QVERIFY(!w->ReceiveBuffer.empty());
    fakes.messages.clear();
    w->cmdReceive_Click();  // the next write empties the buffer first
    QVERIFY(fakes.messages.shown.empty());
    QCOMPARE((*w->testField)[0]->text(), QString("1"));
  }

  void cyclicReceiveCollectsAndSaves() {
    start();
    openRecord(0, 0);
    board.records[10] = {5, 0, 1, 0, 3, 0};
    // The double's trigger gives false when the timer would not have fired, here because it is
    // off.
    QVERIFY(!w->CyclicTimer->trigger());  // off until the button
    w->cmdCyclic_Click();
    QVERIFY(w->CyclicTimer->enabled());
    QVERIFY(!w->mnuFileOpen->isEnabled());
    QVERIFY(w->CyclicTimer->trigger());
    board.records[10] = {7, 0, 1, 0, 3, 0};
    QVERIFY(w->CyclicTimer->trigger());
    board.records[10] = {7, 0, 2, 0, 3, 0};
    QVERIFY(w->CyclicTimer->trigger());
    QVERIFY(w->frmCycle && w->frmCycle->isVisible());
    QCOMPARE(w->frmCycle->windowTitle(), QString("Vosket - displaying cyclic results"));
    QCOMPARE((*w->frmCycle->lblDatafield)[2]->text(), QString("Datafield 3"));
    // One line per field, with the newest value at the end. Field 1 rises on the second turn,
    // field 2 on the third.
    std::string want = "Datafield 1\t\t5\t7\t7\r\nDatafield 2\t\t1\t1\t2\r\nDatafield 3\t\t3\t3\t3\r\n";
    QCOMPARE(w->frmCycle->resultsText(), want);
    QCOMPARE((*w->testField)[0]->text(), QString("7"));
    shot(w->frmCycle.get(), "cyclic-results");

    QString out = dir.path() + "/results.txt";
    fakes.files.choices.push_back(out);
    w->frmCycle->cmdSave_Click();
    // Saving stops the timer, so no further turn adds a column during or after the save.
    QVERIFY(!w->CyclicTimer->enabled());
    QCOMPARE(readTextLines(out.toStdString()).size(), size_t(3));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The raw bytes are compared because readTextLines drops the line ends, which must be carriage
    // return and line feed.
    QCOMPARE(f.readAll().toStdString(), want);
    QCOMPARE(fakes.files.requests.back().defaultExt, QString(".txt"));
    // The File menu item comes back only with the button.
    QVERIFY(!w->mnuFileOpen->isEnabled());
    // The timer was stopped by the save, not by the button, so this click starts a new run instead
    // of ending the old one.
    w->cmdCyclic_Click();
    QVERIFY(w->CyclicTimer->enabled());
    QVERIFY(!w->frmCycle || !w->frmCycle->isVisible());  // the old run's window is released
    QVERIFY(w->CyclicTimer->trigger());
    QVERIFY(w->frmCycle && w->frmCycle->isVisible());
    w->cmdGroupMenu_Click();  // Go Back stops cyclic receive and closes the results window
    QVERIFY(!w->CyclicTimer->enabled());
    QVERIFY(!w->frmCycle->isVisible());
  }

  void cyclicIntervalZeroNeverTicks() {
    QFile::copy(QString(qgetenv("KVN_SOURCE_DIR")) + "/tests/vosket2000/Inputs/worked.cfg",
                dir.path() + "/in.cfg");
    QFile in(dir.path() + "/in.cfg");
    QVERIFY(in.open(QIODevice::ReadOnly));
    // The only change to the worked configuration is the interval; writing the result as
    // default.cfg is why start is told not to copy one.
    QByteArray text = in.readAll().replace("Cyclic = \"500\"", "Cyclic = \"0\"");
    in.close();
    QFile out(dir.path() + "/default.cfg");
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();
    start(false);
    openRecord(0, 0);
    QVERIFY(w->cmdCyclic->isEnabled());
    w->cmdCyclic_Click();
    QVERIFY(w->CyclicTimer->enabled());
    // The timer counts as enabled but with interval 0 it does not fire, so a click starts no
    // endless stream of requests.
    QVERIFY(!w->CyclicTimer->trigger());
  }

  // The welcome frame, a record of 16 fields with long captions and its
  // cyclic results, at the default font: every caption whole, the lamp
  // beside the clock, the results window showing all rows and the newest
  // values.
  void captionsAreWhole() {
    start(false);
    QCOMPARE(inFront(w->Frame), w->Frame[3]);
    fakes.messages.clear();
    // cutTexts lists the captions that do not fit their widgets; an empty list means that all are
    // whole.
    QCOMPARE(cutTexts(w.get()), QStringList());
    QVERIFY(!w->grab().isNull());
    shot(w.get(), "welcome");

    fakes.files.choices.push_back(QString(qgetenv("KVN_SOURCE_DIR")) + "/tests/vosket2000/Inputs/layout.cfg");
    w->cmdSelect_Click();
    QCOMPARE(fakes.messages.texts(), QStringList());
    QCOMPARE(cutTexts(w.get()), QStringList());
    shot(w.get(), "long-group");
    openRecord(0, 0);
    QCOMPARE(w->LastField, int16_t(15));
    QCOMPARE(cutTexts(w.get()), QStringList());
    // Labels keep their places before their controls and overlap none.
    for (int i = 0; i <= 15; ++i) {
      QLabel* l = (*w->lblField)[i];
      // A field from 1 on has its control in testList or in testField; field 0 is taken from
      // testField without asking the list.
      QWidget* c = i > 0 && w->testList->exists(i) ? static_cast<QWidget*>((*w->testList)[i]) : (*w->testField)[i];
      // The label ends 175 twips before its control. QRect::right() is the last pixel inside,
      // hence the 1 added, and one pixel is allowed for rounding.
      QVERIFY(std::abs(l->geometry().right() + 1 - (c->x() - kvn::desktop::toPixels(175))) <= 1);
      for (QWidget* other : w->Frame[2]->findChildren<QWidget*>())
        if (other != l && other->isVisible() && (qobject_cast<QLineEdit*>(other) || qobject_cast<QComboBox*>(other)))
          QVERIFY2(!l->geometry().intersects(other->geometry()), qPrintable(l->text()));
    }
    // The longest texts of the status panels.
    for (const char* t : {"Receive:  Error-please resubmit receive request",
                          "Receive:  Error- data incorrectly transmitted"}) {
      // Set directly, so that the widths are checked without having to provoke the faults.
      w->panel("Receive")->setText(t);
      QCOMPARE(cutTexts(w->sbrStatus), QStringList());
    }
    w->panel("Receive")->setText("Receive:");
    // The lamp stands before the clock's digits.
    QLabel* clock = w->panel("ConnectTime");
    QVERIFY(w->Picture1->geometry().right() < clock->contentsRect().left() + clock->indent());
    shot(w.get(), "sixteen-fields");

    BoardSim::Bytes values;
    // Sixteen 16-bit values, low byte first, so field i gets the value i.
    for (int i = 0; i < 16; ++i) values.insert(values.end(), {static_cast<uint8_t>(i), 0});
    board.records[20] = values;
    w->cmdCyclic_Click();
    for (int turn = 0; turn < 30; ++turn) {
      // Three-digit values from 100 to 129 make the first row long enough to test that the newest
      // value stays in sight.
      values[0] = static_cast<uint8_t>(100 + turn);
      board.records[20] = values;
      QVERIFY(w->CyclicTimer->trigger());
    }
    QCOMPARE(fakes.messages.texts(), QStringList());
    CycleWindow* cyc = w->frmCycle.get();
    QVERIFY(cyc && cyc->isVisible());
    QCOMPARE(cutTexts(cyc), QStringList());
    QTextEdit* box = cyc->rtbDisplay;
    // All sixteen rows in view, each beside its label, and the newest value.
    QCOMPARE(box->verticalScrollBar()->maximum(), 0);
    QTextBlock last = box->document()->findBlockByNumber(15);
    QRect lastRow = box->cursorRect(QTextCursor(last));
    QVERIFY(lastRow.top() >= 0 && lastRow.bottom() < box->viewport()->height());
    int labelMiddle = (*cyc->lblDatafield)[15]->geometry().center().y();
    // The row is measured in the viewport and the label in the window, so the row's middle is
    // mapped before the two are compared; 4 pixels of difference are allowed.
    int rowMiddle = box->viewport()->mapTo(cyc, lastRow.center()).y();
    QVERIFY2(std::abs(labelMiddle - rowMiddle) <= 4, qPrintable(QString("%1 %2").arg(labelMiddle).arg(rowMiddle)));
    QTextCursor end(box->document()->findBlockByNumber(0));
    end.movePosition(QTextCursor::EndOfBlock);
    // The end of the first row is where the value of the last turn stands.
    QVERIFY(box->viewport()->rect().contains(box->cursorRect(end)));
    QVERIFY(!box->textCursor().hasSelection());
    shot(cyc, "cyclic-results-16");
    // The window grows, and the text box with it.
    int before = box->width();
    cyc->resize(cyc->width() + 200, cyc->height() + 50);
    QCOMPARE(box->width(), before + 200);
    QVERIFY(box->geometry().bottom() <= cyc->height());
  }

  void oscilloscopeDrawsAfterSend() {
    start();
    openRecord(0, 1);
    BoardSim::Bytes values;
    for (int i = 0; i < 100; ++i) {
      // A sawtooth of 20 steps from -2 to 2.75, so the graph has values on both sides of zero.
      float v = static_cast<float>(i % 20) * 0.25f - 2.0f;
      uint32_t bits;
      // Copies the float's bit pattern, since the board sends the four bytes of the number and not
      // a converted integer.
      std::memcpy(&bits, &v, 4);
      auto b = BoardSim::value32(bits);
      values.insert(values.end(), b.begin(), b.end());
    }
    board.series[11] = values;
    (*w->testField)[0]->setText("1.5");
    w->cmdSend_Click();
    QCOMPARE(fakes.messages.texts(), QStringList());
    // One send frame and four requests.
    QCOMPARE(board.framesIn.size(), size_t(5));
    QVERIFY(w->frmOscilloscope && w->frmOscilloscope->isVisible());
    QCOMPARE(w->frmOscilloscope->windowTitle(), QString("VOSKET 2000      Oscilloscope"));
    QCOMPARE(w->frmOscilloscope->circles.size(), size_t(100));
    shot(w->frmOscilloscope.get(), "oscilloscope");
    // In a small window the grid lines lie closer than a line of text: the
    // labels that would run into others are left out.
    w->frmOscilloscope->resize(400, 650);
    auto labels = w->frmOscilloscope->shownLabels();
    QVERIFY(labels.size() > 4);
    // Fewer labels are shown than were printed, but more than a handful remain, and the first, the
    // sample 0, is among them.
    QVERIFY(labels.size() < w->frmOscilloscope->texts.size());
    QCOMPARE(labels[0].text, QString("0"));
    for (size_t i = 0; i < labels.size(); ++i)
      for (size_t j = i + 1; j < labels.size(); ++j)
        QVERIFY2(!labels[i].rect.intersects(labels[j].rect), qPrintable(labels[i].text + " " + labels[j].text));
    shot(w->frmOscilloscope.get(), "oscilloscope-small");
    // Too few messages declared for the values: no window, no message.
    w->frmOscilloscope.reset();
    w->Groups[0]->getDatarecord(1)->Oscilloscope()->NoOfMessages = 1;
    w->cmdSend_Click();
    QVERIFY(!w->frmOscilloscope);
    QCOMPARE(fakes.messages.texts(), QStringList());
  }

  void settingsFilesSaveAndLoad() {
    start();
    openRecord(0, 0);
    (*w->testField)[0]->setText("12");
    (*w->testList)[1]->setCurrentIndex(1);
    fakes.files.choices.push_back(dir.path() + "/run.vos");
    w->mnuSaveSettings_Click();
    // The record's extension CHAN goes in before the last four characters of the chosen name, here
    // before ".vos".
    QString saved = dir.path() + "/runCHAN.vos";
    QCOMPARE(readTextLines(saved.toStdString()),
             (std::vector<std::string>{"10", "12", "2", "3"}));
    QCOMPARE(fakes.files.requests.back().filter, QString("Vosket Logs(*.vos)|*.vos"));
    QVERIFY(fakes.files.requests.back().confirmOverwrite);

    (*w->testField)[0]->setText("0");
    (*w->testList)[1]->setCurrentIndex(0);
    fakes.files.choices.push_back(saved);
    w->mnuLoadSettings_Click();
    QCOMPARE((*w->testField)[0]->text(), QString("12"));
    QCOMPARE((*w->testList)[1]->currentIndex(), 1);

    // A first line of 11 belongs to another record, so the file is refused before a value is used.
    writeTextFile((dir.path() + "/other.vos").toStdString(), "11\r\n1\r\n2\r\n3\r\n");
    fakes.files.choices.push_back(dir.path() + "/other.vos");
    w->mnuLoadSettings_Click();
    QCOMPARE(fakes.messages.texts(), QStringList{"Error - the settings are for another test"});
    fakes.messages.clear();
    writeTextFile((dir.path() + "/short.vos").toStdString(), "10\r\n1\r\n");
    fakes.files.choices.push_back(dir.path() + "/short.vos");
    w->mnuLoadSettings_Click();
    QCOMPARE(fakes.messages.shown.size(), size_t(1));
    QCOMPARE(fakes.messages.shown[0].title, QString("Error!"));
    // The short file holds a 1 for this field, yet 12 stays: no value is applied unless all could
    // be read.
    QCOMPARE((*w->testField)[0]->text(), QString("12"));
    fakes.messages.clear();
    // No file choice is queued any more, which the double answers as a cancelled dialog.
    w->mnuLoadSettings_Click();  // cancelled
    QVERIFY(fakes.messages.shown.empty());
  }

  // Saving and loading through the real file dialog under a folder and a
  // name with letters outside ASCII: the file is written under the name
  // typed and read back from it; a name typed without ".vos" gets it.
  void settingsFilesUnderNamesOutsideAscii() {
    QtServices qt;
    start(true, qt.services().files);
    openRecord(0, 0);
    (*w->testField)[0]->setText("12");
    QString folder = dir.path() + QString::fromUtf8("/M\u00FCller \u0141\u00F3d\u017A");
    QVERIFY(QDir().mkpath(folder));
    // Queued before the menu item is triggered, because the trigger does not return until the
    // dialog is closed.
    typeIntoFileDialog(folder + QString::fromUtf8("/Einstellung_M\u00FCller.vos"));
    w->mnuSaveSettings->trigger();
    QCOMPARE(fakes.messages.texts(), QStringList());
    QString saved = folder + QString::fromUtf8("/Einstellung_M\u00FCllerCHAN.vos");
    // The folder must hold exactly this one file, so a second one under a garbled name would show.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(saved).fileName()});
    // readTextLines takes a byte string, so the path is given in the encoding of the file system.
    std::vector<std::string> lines = readTextLines(QFile::encodeName(saved).toStdString());
    QCOMPARE(lines.size(), size_t(4));
    QCOMPARE(lines[0], std::string("10"));
    QCOMPARE(lines[1], std::string("12"));
    (*w->testField)[0]->setText("0");
    typeIntoFileDialog(saved);
    w->mnuLoadSettings->trigger();
    QCOMPARE(fakes.messages.texts(), QStringList());
    QCOMPARE((*w->testField)[0]->text(), QString("12"));
    // cleanup deletes files but not folders, so this one is removed here.
    QDir(folder).removeRecursively();

    // A name typed without a suffix: the dialog adds ".vos", then the
    // record's extension goes in before it.
    typeIntoFileDialog(dir.path() + "/settings");
    w->mnuSaveSettings->trigger();
    QCOMPARE(fakes.messages.texts(), QStringList());
    QVERIFY(QFileInfo::exists(dir.path() + "/settingsCHAN.vos"));
    // What the name would become if the extension went in before the dialog had added its suffix,
    // by the rule of the last four characters.
    QVERIFY(!QFileInfo::exists(dir.path() + "/settCHANings"));
  }

  // A configuration in UTF-8 and the same in Windows-1252, chosen with
  // Select: names shown whole either way.
  void configurationTextInUtf8AndWindows1252() {
    QFile in(QString(qgetenv("KVN_SOURCE_DIR")) + "/tests/vosket2000/Inputs/worked.cfg");
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray cfg = in.readAll();
    QString group = QString::fromUtf8("Pr\u00FCfstand J\u00FCrgen M\u00FCller \u20AC");
    struct { const char* name; QByteArray bytes; } cases[] = {
        {"utf8.cfg", group.toUtf8()},
        {"cp1252.cfg", QByteArray("Pr\xFC""fstand J\xFC""rgen M\xFC""ller \x80")}};
    start(false);
    for (auto& c : cases) {
      QByteArray text = cfg;
      text.replace("Name = \"Converter\"", "Name = \"" + c.bytes + "\"");
      writeTextFile((dir.path() + "/" + c.name).toStdString(), text.toStdString());
      fakes.messages.clear();
      fakes.files.choices.push_back(dir.path() + "/" + c.name);
      w->mnuFileOpen_Click();
      QCOMPARE(fakes.messages.texts(), QStringList());
      // The button may break a long name into lines, so line breaks are turned back into blanks
      // before comparing.
      QCOMPARE((*w->cmdGroup)[0]->text().replace('\n', ' '), group);
      QCOMPARE(cutTexts(w.get()), QStringList());
      w->cmdGroup_Click(0);
      QCOMPARE(w->Frame[1]->title(), group + " Menu");
    }
  }

  void debugWindowShowsTheFrames() {
    start();
    openRecord(0, 0);
    // Calling the handler does not toggle the menu item as a real click would, so the check mark
    // is set by hand first.
    w->mnuDebug->setChecked(true);
    w->mnuDebug_Click();
    QVERIFY(w->frmDebug && w->frmDebug->isVisible());
    QCOMPARE(w->frmDebug->windowTitle(), QString("VOSKET 2000   Debug"));
    QVERIFY(w->frmDebug->txtSend->toPlainText().isEmpty());
    w->cmdSend_Click();
    QVERIFY(w->frmDebug->txtSend->toPlainText().startsWith("SEND-MESSAGE: "));
    QVERIFY(w->frmDebug->txtSend->toPlainText().contains(QString::fromStdString(w->SendStream)));
    QVERIFY(w->frmDebug->txtReceive->toPlainText().startsWith("ACKNOWLEDGE-MESSAGE: "));
    shot(w->frmDebug.get(), "debug");
    w->mnuDebug->setChecked(false);
    w->mnuDebug_Click();
    QVERIFY(!w->frmDebug->isVisible());
    w->mnuDebug->setChecked(true);
    w->mnuDebug_Click();
    // Unchecking only hides the window; its text is still there when it is shown again.
    QVERIFY(w->frmDebug->txtSend->toPlainText().startsWith("SEND-MESSAGE: "));
    w->frmDebug->close();
    // Closing the window itself must clear the check mark too, or the menu would claim that it is
    // open.
    QVERIFY(!w->mnuDebug->isChecked());
  }

  // The debug window shows a long answer whole; the cyclic results open
  // below it, not over it; a missing help page is named as the file looked
  // for.
  void debugWindowHoldsLongFrames() {
    start();
    w->mnuDebug->trigger();
    QVERIFY(w->frmDebug && w->frmDebug->isVisible());
    openRecord(0, 1);
    BoardSim::Bytes values;
    // Four answers of the board's 248 bytes, each 16 among them sent twice.
    for (int i = 0; i < 248; ++i) values.insert(values.end(), {0x10, 0x00, 0x20, 0x3F});
    board.series[11] = values;
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    QPlainTextEdit* rx = w->frmDebug->txtReceive;
    QVERIFY(rx->toPlainText().startsWith("RECEIVED DATA: "));
    QVERIFY2(rx->toPlainText().size() > 4 * 150, qPrintable(rx->toPlainText()));
    // Lets pending layout and resize events run, as the scroll range is not final before that.
    QApplication::processEvents();
    QCOMPARE(rx->verticalScrollBar()->maximum(), 0);
    QCOMPARE(cutTexts(w->frmDebug.get()), QStringList());
    shot(w->frmDebug.get(), "debug-long");
    w->frmOscilloscope.reset();

    fakes.messages.clear();
    w->cmdGroupMenu_Click();
    w->cmdTest_Click(0);
    board.records[10] = {1, 0, 1, 0, 3, 0};
    QTest::mouseClick(w->cmdCyclic, Qt::LeftButton);
    QVERIFY(w->CyclicTimer->trigger());
    QVERIFY(w->frmCycle && w->frmCycle->isVisible());
    QVERIFY(!w->frmCycle->frameGeometry().intersects(w->frmDebug->frameGeometry()));
    QTest::mouseClick(w->cmdCyclic, Qt::LeftButton);

    auto viewer = std::make_unique<kvn::desktop::QtHelpViewer>(fakes.messages);
    Services services = fakes.services();
    // The real viewer with the recorded message box: it looks for the file on disk, and its
    // complaint can still be read.
    services.help = viewer.get();
    vosket::WindowOptions o;
    o.programDir = dir.path();
    o.answerWaitMs = 0;
    w = std::make_unique<MainWindow>(services, &port, o);
    w->Form_Load();
    fakes.messages.clear();
    w->mnuTopics->trigger();
    // The window asks for a page ending in .hlp, as the recorded requests in the menu test show;
    // the viewer looks for the .html page of that name.
    QCOMPARE(fakes.messages.texts(), QStringList{"Cannot find the help file " + dir.path() + "/VOSKET2000Help.html."});
  }

  // The wait after each write follows the line: ten Receives at 9600 baud
  // take well under the five seconds of a fixed half-second wait, each
  // answer received; a slower line waits longer.
  void answerWaitFollowsTheLine() {
    QFile::copy(QString(qgetenv("KVN_SOURCE_DIR")) + "/tests/vosket2000/Inputs/worked.cfg",
                dir.path() + "/default.cfg");
    // answerWaitMs is left at its default, so the wait is worked out from the line settings.
    vosket::WindowOptions o;
    o.programDir = dir.path();
    w = std::make_unique<MainWindow>(fakes.services(), &port, o);
    w->Form_Load();
    openRecord(0, 0);
    // A request of 7 bytes, an answer of at most 4 + 2 * (3 * 2 + 1) + 2
    // bytes, 10 bits a byte at 9600 baud: 28.1 ms, half as much again, and 50.
    QCOMPARE(w->answerWait(7), 43 + 50);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 10; ++i) {
      // A new value each turn, so a field left over from the turn before would be noticed.
      board.records[10] = {static_cast<uint8_t>(i), 0, 1, 0, 3, 0};
      QTest::mouseClick(w->cmdReceive, Qt::LeftButton);
      QCOMPARE((*w->testField)[0]->text(), QString::number(i));
    }
    // Ten waits of 93 ms are under one second; the limit leaves room for a slow machine and is
    // still half of the five seconds.
    QVERIFY2(t.elapsed() < 2500, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(fakes.messages.texts(), QStringList());
    port.setSettings("1200,E,8,2");
    // Start bit, 8 data bits, parity and 2 stop bits make 12 bits, so 27 bytes take 270 ms; times
    // 1.5 is 405.
    QCOMPARE(w->answerWait(7), 405 + 50);  // 12 bits a byte at 1200 baud: 270 ms
  }

  void openingConfigurationsFromTheMenu() {
    start();
    openRecord(0, 0);
    fakes.files.choices.push_back("");  // cancelled
    w->mnuFileOpen_Click();
    // The old configuration is dropped even when the dialog is cancelled, so the window returns to
    // the welcome frame with its commands off.
    QCOMPARE(inFront(w->Frame), w->Frame[3]);
    QVERIFY(!w->cmdMainMenu->isEnabled() && !w->cmdGroupMenu->isEnabled());
    QVERIFY(!w->cmdSend->isEnabled() && !w->cmdReceive->isEnabled());
    QCOMPARE(w->cmdGroup->ubound(), 0);

    writeTextFile((dir.path() + "/bad.cfg").toStdString(), "Foo\r\n[GROUP]\r\nBar\r\n[ENDGROUP]\r\n");
    fakes.files.choices.push_back(dir.path() + "/bad.cfg");
    w->mnuFileOpen_Click();
    // All errors of a file come in one box, with the line numbers counted from 1 and the section
    // lines included.
    QCOMPARE(fakes.messages.texts(),
             QStringList{"Syntax Error in config-file line 1. Unexpected keyword.\r\n"
                         "Syntax Error in config-file line: 3. Unexpected keyword\r\n"});
    QCOMPARE(inFront(w->Frame), w->Frame[3]);
    fakes.messages.clear();
    // The list is emptied once shown, so the next file does not repeat these errors.
    QVERIFY(w->ConfigErrors.empty());

    fakes.files.choices.push_back(dir.path() + "/default.cfg");
    w->cmdSelect_Click();
    QCOMPARE(inFront(w->Frame), w->Frame[0]);
    QCOMPARE(fakes.files.requests.back().filter, QString("Config Files (*.cfg)|*.cfg"));
    QVERIFY(fakes.files.requests.back().mustExist);
    w->cmdHelp_Click();
    w->mnuTopics_Click();
    QCOMPARE(fakes.help.shown,
             (QStringList{dir.path() + "/Default_Help.hlp", dir.path() + "/VOSKET2000Help.hlp"}));
  }

  void elevenGroupsAreTooMany() {
    std::string cfg;
    for (int i = 0; i < 11; ++i)
      cfg += "[GROUP]\r\nName = \"G" + std::to_string(i) + "\"\r\n[ENDGROUP]\r\n";
    writeTextFile((dir.path() + "/default.cfg").toStdString(), cfg);
    start(false);
    QCOMPARE(fakes.messages.texts(), QStringList{"Error, too many tests, must be 10 or less"});
    QCOMPARE((*w->cmdGroup)[0]->text(), QString("G0"));
    // No button beyond the first is created when the limit of ten is exceeded.
    QCOMPARE(w->cmdGroup->ubound(), 0);
    w.reset();
    cfg.clear();
    for (int i = 0; i < 6; ++i)
      cfg += "[GROUP]\r\nName = \"G" + std::to_string(i) + "\"\r\n[ENDGROUP]\r\n";
    writeTextFile((dir.path() + "/default.cfg").toStdString(), cfg);
    fakes.messages.clear();
    start(false);
    // Buttons stand 1200 twips apart, five to a column: the fifth is at 600 + 4 * 1200 = 5400 and
    // the sixth starts the second column at 600.
    QCOMPARE(twips((*w->cmdGroup)[4]).topLeft(), QPoint(1320, 5400));
    QCOMPARE(twips((*w->cmdGroup)[5]).topLeft(), QPoint(3960, 600));
  }
};

// Supplies main, which creates the application and runs the private slots in order. The moc output
// has to be included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
