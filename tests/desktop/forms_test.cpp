// The forms helpers and the services on the offscreen platform.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "desktop/doubles.h"
#include "desktop/forms.h"
#include "desktop/services.h"

using namespace kvn::desktop;

// Qt Test runs each private slot as a test of its own, so every slot builds the widgets and
// doubles it needs.
class FormsTest : public QObject {
  Q_OBJECT
 private slots:
  void twipsFollowTheScreen() {
    int t = twipsPerPixel();
    QVERIFY(t > 0);
    // At 15 twips a pixel, 1440 twips make 96 pixels; the expectation uses the measured ratio so
    // that it holds on other screens.
    QCOMPARE(toPixels(1440), 1440 / t);
    QWidget w;
    setTwipsGeometry(&w, 8040, 120, 1575, 735);
    QCOMPARE(w.x(), toPixels(8040));
    QCOMPARE(leftTwips(&w), 8040);
    // At 15 twips a pixel 1460 lies between pixels 97 and 98, and reading back from pixel 97 would
    // give 1455.
    moveTwips(&w, 1460, 1335);  // not whole pixels: the twips are kept
    QCOMPARE(leftTwips(&w), 1460);
    QCOMPARE(topTwips(&w), 1335);
    w.move(0, 0);  // moved by other means: read from the pixels
    QCOMPARE(leftTwips(&w), 0);
  }

  void controlArrayLoadsCopiesOfElementZero() {
    QWidget parent;
    auto* b0 = new QPushButton("Group Button", &parent);
    b0->setGeometry(10, 20, 30, 40);
    b0->setToolTip("tip");
    ControlArray<QPushButton> arr(b0);
    // The copy takes parent, geometry, text and tool tip from element 0 but starts hidden, so the
    // caller has to show it.
    QPushButton* b1 = arr.load(1);
    QCOMPARE(b1->parentWidget(), &parent);
    QCOMPARE(b1->geometry(), QRect(10, 20, 30, 40));
    QCOMPARE(b1->text(), QString("Group Button"));
    QCOMPARE(b1->toolTip(), QString("tip"));
    QVERIFY(b1->isHidden());
    QCOMPARE(arr.ubound(), 1);
    // With indexes 0 and 1 loaded, loading 1 again gives 360, unloading element 0 gives 362, and
    // an index that is not loaded gives 340.
    struct { std::function<void()> f; int number; } faults[] = {
        {[&] { arr.load(1); }, 360},
        {[&] { arr.unload(0); }, 362},
        {[&] { arr.unload(5); }, 340},
        {[&] { (void)arr[2]; }, 340}};
    for (auto& c : faults) {
      try {
        c.f();
        QFAIL("no failure");
      } catch (const Failure& e) {
        QCOMPARE(e.number(), c.number);
      }
    }
    // QPointer turns null when its object is destroyed. No event loop runs in between, so unload
    // must delete the button at once.
    QPointer<QPushButton> gone = b1;
    arr.unload(1);
    QVERIFY(gone.isNull());
    QVERIFY(!arr.exists(1));
    QCOMPARE(arr[0], b0);
  }

  void timerWithIntervalZeroNeverTicks() {
    FormTimer t(nullptr, 0, true);
    QSignalSpy spy(&t, &FormTimer::timeout);
    QVERIFY(!t.trigger());
    t.setInterval(500);
    QVERIFY(t.trigger());
    t.setEnabled(false);
    QVERIFY(!t.trigger());
    // Only the accepted trigger emitted; those refused for interval 0 and for the disabled timer
    // add nothing to the count.
    QCOMPARE(spy.count(), 1);
  }

  void messageBoxesTakeTheProgramTitle() {
    setProgramTitle("Prog");
    FakeMessageBoxes m;
    m.answers.push_back(Answer::No);
    QCOMPARE(m.show("Save?", Icon::Question, Buttons::YesNo), Answer::No);
    // The one scripted answer is used up, so the double falls back to Ok for an Ok box.
    QCOMPARE(m.show("x", Icon::Exclamation), Answer::Ok);
    m.showFailure(13, "Type mismatch");
    QCOMPARE(m.shown.size(), size_t(3));
    QCOMPARE(m.shown[0].title, QString("Prog"));
    QCOMPARE(m.shown[2].title, QString("Error!"));
    QCOMPARE(m.shown[2].icon, Icon::Critical);
    QCOMPARE(m.shown[2].text, QString("13\r\nType mismatch"));
  }

  void filtersAndHelpNames() {
    QCOMPARE(qtFileFilter("Config Files (*.cfg)|*.cfg"), QString("Config Files (*.cfg)"));
    QCOMPARE(qtFileFilter("Vosket Logs(*.vos)|*.vos"), QString("Vosket Logs(*.vos)"));
    // A description without its pattern gets it added in brackets, while one that already holds it
    // is left alone.
    QCOMPARE(qtFileFilter("text|*.txt|all|*.*"), QString("text (*.txt);;all (*.*)"));
    QCOMPARE(htmlHelpFile("/p/Default_Help.hlp"), QString("/p/Default_Help.html"));
  }

  void helpWindowShowsHtmlOrReportsTheMissingFile() {
    QTemporaryDir dir;
    FakeMessageBoxes m;
    auto help = std::make_unique<QtHelpViewer>(m);
    help->show(dir.path() + "/Missing.hlp");
    QCOMPARE(m.shown.size(), size_t(1));
    QCOMPARE(m.shown[0].text, "Cannot find the help file " + dir.path() + "/Missing.html.");  // the file looked for
    QFile f(dir.path() + "/Topic.html");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h1>Topic</h1>Text of the topic.</body></html>");
    f.close();
    help->show(dir.path() + "/Topic.hlp");
    QCOMPARE(m.shown.size(), size_t(1));
    QTextBrowser* shown = nullptr;
    // The test holds no pointer to the help window, so it looks for a visible browser among the
    // top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible()) shown = b;
    QVERIFY(shown);
    QVERIFY(shown->toPlainText().contains("Text of the topic."));
  }

  void settingsStoreKeepsValuesAcrossInstances() {
    QTemporaryDir dir;
    QString file = dir.path() + "/user.ini";
    // This store is a temporary destroyed at the end of the statement, so the value has to outlive
    // it to be read below.
    QtSettingsStore(file).write("Vosket", "Comm", "Port", "3");
    QtSettingsStore again(file);
    QCOMPARE(again.read("Vosket", "Comm", "Port", "1"), QString("3"));
    QCOMPARE(again.read("Vosket", "Comm", "Other", "1"), QString("1"));
  }

  void fakeSerialPortEchoesThroughItsPeer() {
    FakeSerialPort port;
    try {
      port.write(1);
      QFAIL("write on a closed port");
    } catch (const Failure& e) {
      QCOMPARE(e.number(), kErrPortNotOpen);
    }
    port.openError = "Permission denied";
    try {
      port.open();
      QFAIL("open should fail");
    } catch (const Failure& e) {
      QVERIFY(QString::fromStdString(e.description()).contains("Permission denied"));
    }
    port.openError.clear();
    port.open();
    port.onWrite = [&](uint8_t b) { port.feed({uint8_t(b + 1)}); };
    QSignalSpy spy(&port, &SerialPort::received);
    // The hook runs inside write(), so the peer's answer, 41 + 1, is already queued when the call
    // returns.
    port.write(41);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(port.read(), 42);
    QCOMPARE(port.read(), -1);
    try {
      port.setSettings("9600,Q,8,1");
      QFAIL("bad settings accepted");
    } catch (const Failure& e) {
      QCOMPARE(e.number(), kErrInvalidProperty);
    }
    // The refused text changes nothing: the port still has the settings it started with.
    QCOMPARE(port.settings(), QString("9600,N,8,1"));
  }
};

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
