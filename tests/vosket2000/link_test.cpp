// Vosket2000 over a real serial line: the program's port on the slave side
// of a pseudo-terminal pair, the simulated board on the master side.
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "board_sim.h"
#include "desktop/doubles.h"
#include "desktop/serial.h"
#include "desktop/textfile.h"
#include "main_window.h"

using namespace kvn::desktop;
using vosket::MainWindow;

class LinkTest : public QObject {
  Q_OBJECT

  int master = -1, slave = -1;
  QString slavePath;
  QTemporaryDir dir;
  FakeServices fakes;
  BoardSim board;
  std::unique_ptr<QSocketNotifier> notifier;
  std::unique_ptr<SerialPort> port;
  std::unique_ptr<MainWindow> w;

  void writeMaster(const BoardSim::Bytes& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(master, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
  }

  // Lets the event loop run until `ok` holds (bounded; the line is local).
  template <class F>
  bool waitFor(F ok) {
    for (int i = 0; i < 400 && !ok(); ++i) QTest::qWait(5);
    return ok();
  }

 private slots:
  void initTestCase() {
    setProgramTitle("Vosket2000");
    char name[256];
    QVERIFY(::openpty(&master, &slave, name, nullptr, nullptr) == 0);
    slavePath = name;
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    notifier = std::make_unique<QSocketNotifier>(master, QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this] {
      uint8_t buf[256];
      ssize_t n;
      while ((n = ::read(master, buf, sizeof buf)) > 0)
        for (ssize_t i = 0; i < n; ++i) board.receive(buf[i]);
    });
    board.send = [this](const BoardSim::Bytes& b) { writeMaster(b); };
    board.records[10] = {};
    board.records[11] = {};
    QFile::copy(QString(qgetenv("KVN_SOURCE_DIR")) + "/tests/vosket2000/Inputs/worked.cfg",
                dir.path() + "/default.cfg");
    fakes.settings.values["Vosket/Comm/Device1"] = slavePath;
    fakes.settings.values["Vosket/Comm/Device2"] = dir.path() + "/no-such-port";
    port = makeQtSerialPort();
    vosket::WindowOptions o;
    o.programDir = dir.path();
    // Generous: the board answers at once, but the sanitizer build on a
    // loaded machine missed a one-second wait.  Only the late case waits it out.
    o.answerWaitMs = 4000;
    w = std::make_unique<MainWindow>(fakes.services(), port.get(), o);
    w->Form_Load();
    w->cmdGroup_Click(0);
    w->cmdTest_Click(0);
  }

  void init() { fakes.messages.clear(); }

  void cleanupTestCase() {
    w.reset();
    port.reset();
    notifier.reset();
    if (master >= 0) ::close(master);
    ::close(slave);
  }

  void sendAndReceive() {
    (*w->testField)[0]->setText("15");
    w->cmdSend_Click();
    QCOMPARE(w->panel("Receive")->text(), QString("Receive:  Data correctly Transmitted"));
    QVERIFY(fakes.messages.shown.empty());
    // The board got the frame as built.
    QCOMPARE(board.framesIn.back(), (BoardSim::Bytes{0, 255, 10, 13, 15, 0, 1, 0, 3, 0, 245}));
    board.records[10] = {12, 0, 4, 0, 3, 0};  // 12, x4, 3
    w->cmdReceive_Click();
    QVERIFY(fakes.messages.shown.empty());
    QCOMPARE((*w->testField)[0]->text(), QString("12"));
    QCOMPARE((*w->testList)[1]->currentIndex(), 2);
    QCOMPARE(w->panel("Receive")->text(), QString("Receive:  Data correctly received"));
  }

  void boardErrorsAreExplained() {
    board.inject(BoardSim::Fault::ErrorCode, 1, 1);
    w->cmdSend_Click();
    QCOMPARE(fakes.messages.texts(), QStringList{"Checksum wrong"});
    fakes.messages.clear();
  }

  void lateBytesArriveAfterTheWait() {
    board.inject(BoardSim::Fault::Late);
    w->cmdReceive_Click();
    QCOMPARE(fakes.messages.texts(), QStringList{"Error -  nothing received from the micro controller"});
    fakes.messages.clear();
    writeMaster(board.held);
    board.held.clear();
    QVERIFY(waitFor([&] {
      const std::string& b = w->ReceiveBuffer;
      return b.size() >= 8 && b.compare(b.size() - 8, 8, "016 003 ") == 0;
    }));
    QCOMPARE(w->ReceiveBuffer.substr(0, 12), std::string("000 255 010 "));
  }

  void cyclicResultsAndTheirFile() {
    board.records[10] = {1, 0, 1, 0, 3, 0};
    w->cmdCyclic_Click();
    QVERIFY(w->CyclicTimer->trigger());
    board.records[10] = {2, 0, 1, 0, 3, 0};
    QVERIFY(w->CyclicTimer->trigger());
    QVERIFY(w->frmCycle && w->frmCycle->isVisible());
    QString out = dir.path() + "/cyclic.txt";
    fakes.files.choices.push_back(out);
    w->frmCycle->cmdSave_Click();
    QCOMPARE(readTextLines(out.toStdString()),
             (std::vector<std::string>{"Datafield 1\t\t1\t2", "Datafield 2\t\t1\t1",
                                       "Datafield 3\t\t3\t3"}));
    QVERIFY(!w->CyclicTimer->enabled());
    w->cmdCyclic_Click();  // off again: the File menu item comes back
    w->cmdCyclic_Click();
    QVERIFY(w->mnuFileOpen->isEnabled());
  }

  void oscilloscopeDraws() {
    w->cmdGroupMenu_Click();
    w->cmdTest_Click(1);
    BoardSim::Bytes values;
    for (int i = 0; i < 100; ++i) {
      float v = static_cast<float>(i) / 10.0f;
      uint32_t bits;
      std::memcpy(&bits, &v, 4);
      auto b = BoardSim::value32(bits);
      values.insert(values.end(), b.begin(), b.end());
    }
    board.series[11] = values;
    w->cmdSend_Click();
    QCOMPARE(fakes.messages.texts(), QStringList());
    QVERIFY(w->frmOscilloscope && w->frmOscilloscope->isVisible());
    QCOMPARE(w->frmOscilloscope->circles.size(), size_t(100));
    w->frmOscilloscope->close();
    w->cmdGroupMenu_Click();
    w->cmdTest_Click(0);
  }

  void settingsReachTheLine() {
    termios t;
    QVERIFY(::tcgetattr(slave, &t) == 0);
    QCOMPARE(cfgetospeed(&t), speed_t(B9600));
    QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
    QVERIFY(!(t.c_cflag & PARENB));
    QFile in(dir.path() + "/default.cfg");
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray cfg = in.readAll().replace("9600,N,8,1", "19200,E,7,2");
    writeTextFile((dir.path() + "/fast.cfg").toStdString(), cfg.toStdString());
    fakes.files.choices.push_back(dir.path() + "/fast.cfg");
    w->mnuFileOpen_Click();
    QVERIFY(fakes.messages.shown.empty());
    QVERIFY(::tcgetattr(slave, &t) == 0);
    // A pseudo-terminal keeps 8 data bits without parity whatever it is
    // asked for; the rate and the stop bits show on the line.
    QCOMPARE(cfgetospeed(&t), speed_t(B19200));
    QVERIFY(t.c_cflag & CSTOPB);
    QCOMPARE(port->settings(), QString("19200,E,7,2"));
  }

  void aPortThatCannotOpenShowsTheReason() {
    w->cmdGroup_Click(0);
    w->cmdTest_Click(0);
    w->mnuPort_Click(2);
    QVERIFY(!port->isOpen());
    w->cmdReceive_Click();
    QStringList texts = fakes.messages.texts();
    QVERIFY(!texts.isEmpty());
    QVERIFY2(texts[0].startsWith("Problems affecting your CommPort\r\n"), qPrintable(texts[0]));
    QVERIFY2(texts[0].contains("no-such-port"), qPrintable(texts[0]));
    QCOMPARE(fakes.messages.shown[0].title, QString("Error!"));
    fakes.messages.clear();
    w->mnuPort_Click(1);
  }

  // The board's end of the line goes away during cyclic receive, between
  // two turns (an adapter pulled out): the port is closed, cyclic receive
  // stops, the user is told once in plain words, and nothing keeps running;
  // a command then shows one box.  Last, since it ends the line.
  void aVanishedDeviceClosesThePort() {
    board.records[10] = {1, 0, 1, 0, 3, 0};
    w->cmdCyclic_Click();
    QVERIFY(w->CyclicTimer->trigger());
    QVERIFY(port->isOpen());
    QVERIFY(w->CyclicTimer->enabled());
    fakes.messages.clear();
    notifier.reset();
    ::close(master);
    master = -1;
    QVERIFY(waitFor([&] { return !port->isOpen(); }));
    QVERIFY(!w->CyclicTimer->enabled());  // at once: no tick opens the port again
    QVERIFY(!w->Timer1->enabled());
    QVERIFY(w->mnuFileOpen->isEnabled());
    QVERIFY(waitFor([&] { return !fakes.messages.shown.empty(); }));
    QTest::qWait(100);
    QStringList texts = fakes.messages.texts();
    QCOMPARE(texts, QStringList{"Problems affecting your CommPort\r\n" + slavePath +
                                ": the device is no longer there (unplugged, or its far end closed)"});
    QCOMPARE(fakes.messages.shown[0].title, QString("Error!"));
    QCOMPARE(w->panel("Test")->text(), QString("No Simulation in Progress"));
    // Send on the oscilloscope record (a send and four requests) with the
    // device gone: one box, why the port could not be opened.
    fakes.messages.clear();
    w->cmdGroupMenu_Click();
    w->cmdTest_Click(1);
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    QTest::qWait(100);
    texts = fakes.messages.texts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].startsWith("Problems affecting your CommPort\r\n" + slavePath + ": "), qPrintable(texts[0]));
  }
};

QTEST_MAIN(LinkTest)
#include "link_test.moc"
