// The serial line of a desktop program: a port chosen by its device path,
// line settings in the text form "9600,N,8,1", byte-wise writes and a
// notification when received bytes wait.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

namespace kvn::desktop {

// Failure number of a port that cannot be opened or written (the system's
// reason is the description).
constexpr int32_t kErrPortOpen = 8002;
constexpr int32_t kErrPortNotOpen = 8012;

// Line settings: baud rate, parity letter (N, E, O, M, S), data bits (5 to
// 8), stop bits (1, 1.5 written as 15, or 2).
struct LineSettings {
  int32_t baud = 9600;
  char parity = 'N';
  int dataBits = 8;
  int stopBits = 1;  // 1, 15 (one and a half) or 2
};

// Reads "baud,parity,data,stop"; false when the text is malformed or asks
// for something a line cannot do.
bool parseLineSettings(const QString& text, LineSettings& out);

class SerialPort : public QObject {
  Q_OBJECT
 public:
  explicit SerialPort(QObject* parent = nullptr) : QObject(parent) {}
  QString portName() const { return portName_; }
  // Chooses the device of the next opening (only while closed).
  virtual void setPortName(const QString& path) { portName_ = path; }
  QString settings() const { return settingsText_; }
  // Takes new line settings (applied at once when the port is open); a
  // malformed text raises failure 380 and keeps the settings.
  virtual void setSettings(const QString& text);
  virtual bool isOpen() const = 0;
  // Opens the port; failure 8002 with the system's reason when it cannot.
  virtual void open() = 0;
  virtual void close() = 0;
  // Writes one byte; failure 8012 when closed, 8002 when the write fails.
  virtual void write(uint8_t byte) = 0;
  // Removes and returns the next received byte, -1 when none waits.
  virtual int read() = 0;

 signals:
  // Received bytes wait to be read.
  void received();
  // The device went away while open (an adapter pulled out, the far end of a
  // line closed); the port has been closed.  `reason` names the device and
  // what the system said.  Emitted from within the port's own handling: a
  // receiver that opens windows does so later, from the event loop.
  void lost(const QString& reason);

 protected:
  const LineSettings& line() const { return line_; }

 private:
  QString portName_;
  QString settingsText_ = "9600,N,8,1";
  LineSettings line_;
};

// The real port on QSerialPort.
std::unique_ptr<SerialPort> makeQtSerialPort(QObject* parent = nullptr);

// Device paths of the ports the system offers, else /dev/ttyS0 to /dev/ttyS3.
QStringList defaultPortPaths();

}  // namespace kvn::desktop
