/*
 * Drives a serial line through QSerialPort behind the SerialPort interface. A settings text is
 * parsed into LineSettings and kept in the base class; the port takes it from there at opening, or
 * at once when it is already open. Received bytes wait in QSerialPort's buffer: the received
 * signal only announces them, and read takes them out one at a time. The event loop has to run for
 * that signal to come.
 */
#include "serial.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QStringList>

#include "failure.h"

namespace kvn::desktop {

// Fields are trimmed and the parity letter is raised to upper case, so "9600, e, 7, 1.5" gives
// {9600, 'E', 7, 15}. `out` is written only after all four fields have passed; on false it keeps
// what it held.
bool parseLineSettings(const QString& text, LineSettings& out) {
  QStringList p = text.split(',');
  if (p.size() != 4) return false;
  static const int32_t bauds[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                  19200, 28800, 38400, 56000, 57600, 115200, 128000, 256000};
  bool ok = false;
  int32_t baud = p[0].trimmed().toInt(&ok);
  if (!ok || std::find(std::begin(bauds), std::end(bauds), baud) == std::end(bauds)) return false;
  QString par = p[1].trimmed().toUpper();
  // The length is tested first because contains looks for a substring: "NE" or an empty field
  // would pass it.
  if (par.size() != 1 || !QString("NEOMS").contains(par)) return false;
  int data = p[2].trimmed().toInt(&ok);
  if (!ok || data < 5 || data > 8) return false;
  QString stop = p[3].trimmed();
  // The field is compared as text, so "1.0" is refused like any other spelling; 0 marks that case.
  int stopBits = stop == "1" ? 1 : stop == "1.5" ? 15 : stop == "2" ? 2 : 0;
  if (!stopBits) return false;
  out = LineSettings{baud, par[0].toLatin1(), data, stopBits};
  return true;
}

void SerialPort::setSettings(const QString& text) {
  LineSettings l;
  // raiseFailure does not return, so line_ and settingsText_ change together or not at all.
  if (!parseLineSettings(text, l)) raiseFailure(kErrInvalidProperty, "", "Invalid property value");
  line_ = l;
  settingsText_ = text;
}

namespace {

class QtSerialPort : public SerialPort {
 public:
  explicit QtSerialPort(QObject* parent) : SerialPort(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::received);
    // A device that vanishes keeps its descriptor reporting an error; the
    // port is closed at once (else its notifier fires without end).
    // The system's text is no help here: a line whose far end went away
    // reads as end of file, and the text then tells of whatever call failed
    // last ("Resource temporarily unavailable").
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
      // A failed open also reports here, but then the port is not open and open itself raises the
      // failure. For a lost device the port is closed before lost is emitted, so receivers find
      // isOpen false.
      if (e != QSerialPort::ResourceError || !port_.isOpen()) return;
      QString reason = portName() + ": the device is no longer there (unplugged, or its far end closed)";
      port_.close();
      emit lost(reason);
    });
  }
  void setPortName(const QString& path) override {
    SerialPort::setPortName(path);
    // An open port stays on its device; the new path waits in the base class until the next open.
    if (!port_.isOpen()) port_.setPortName(path);
  }
  void setSettings(const QString& text) override {
    SerialPort::setSettings(text);
    if (port_.isOpen()) apply();
  }
  bool isOpen() const override { return port_.isOpen(); }
  void open() override {
    if (port_.isOpen()) return;
    port_.setPortName(portName());
    if (!port_.open(QIODevice::ReadWrite)) {
      QString reason = port_.errorString();
      raiseFailure(kErrPortOpen, "", (portName() + ": " + reason).toStdString());
    }
    // Settings taken while the port was closed have only reached the base class, so they are
    // passed on here.
    apply();
  }
  void close() override {
    if (port_.isOpen()) port_.close();
  }
  void write(uint8_t byte) override {
    if (!port_.isOpen()) raiseFailure(kErrPortNotOpen, "", "Port is not open");
    char c = static_cast<char>(byte);
    if (port_.write(&c, 1) != 1) raiseFailure(kErrPortOpen, "", port_.errorString().toStdString());
    // Hands the byte to the system now, not when control returns to the event loop.
    port_.flush();
  }
  int read() override {
    char c;
    if (port_.bytesAvailable() <= 0 || port_.read(&c, 1) != 1) return -1;
    // The cast keeps byte 0xFF at 255, distinct from the -1 for an empty buffer.
    return static_cast<unsigned char>(c);
  }

 private:
  void apply() {
    const LineSettings& l = line();
    port_.setBaudRate(l.baud);
    port_.setDataBits(static_cast<QSerialPort::DataBits>(l.dataBits));
    switch (l.parity) {
      case 'E': port_.setParity(QSerialPort::EvenParity); break;
      case 'O': port_.setParity(QSerialPort::OddParity); break;
      case 'M': port_.setParity(QSerialPort::MarkParity); break;
      case 'S': port_.setParity(QSerialPort::SpaceParity); break;
      default: port_.setParity(QSerialPort::NoParity); break;
    }
    port_.setStopBits(l.stopBits == 2    ? QSerialPort::TwoStop
                      : l.stopBits == 15 ? QSerialPort::OneAndHalfStop
                                         : QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
  }
  QSerialPort port_;
};

}  // namespace

std::unique_ptr<SerialPort> makeQtSerialPort(QObject* parent) {
  return std::make_unique<QtSerialPort>(parent);
}

QStringList defaultPortPaths() {
  QStringList paths;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    paths << info.systemLocation();
  // The order is that of text, so "/dev/ttyS10" comes before "/dev/ttyS2".
  paths.sort();
  QStringList out;
  // The list has exactly four entries: ports after the fourth are left out, and with two found,
  // entries 2 and 3 become /dev/ttyS2 and /dev/ttyS3.
  for (int i = 0; i < 4; ++i)
    out << (i < paths.size() ? paths[i] : QString("/dev/ttyS%1").arg(i));
  return out;
}

}  // namespace kvn::desktop
