// Test doubles of the desktop services: they record every request and
// answer from a script, so that tests on the offscreen platform never block.
#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "desktop/serial.h"
#include "desktop/services.h"

namespace kvn::desktop {

class FakeMessageBoxes : public MessageBoxes {
 public:
  std::vector<MessageBoxRequest> shown;
  // Answers given in turn; when empty, OK for an OK box and Yes otherwise.
  std::deque<Answer> answers;
  // Texts of the boxes shown, in order.
  QStringList texts() const;
  void clear() { shown.clear(); }

 protected:
  Answer present(const MessageBoxRequest& r) override;
};

class FakeFileDialogs : public FileDialogs {
 public:
  std::vector<FileDialogRequest> requests;
  // Paths chosen in turn; an empty path (or none left) is a cancel.
  std::deque<QString> choices;
  QString choose(const FileDialogRequest& r) override;
};

class FakeHelpViewer : public HelpViewer {
 public:
  QStringList shown;
  void show(const QString& helpFile) override { shown << helpFile; }
};

class FakeShell : public Shell {
 public:
  QStringList opened;
  bool result = true;
  bool open(const QString& path) override {
    opened << path;
    return result;
  }
};

class FakeClock : public Clock {
 public:
  QDateTime time = QDateTime(QDate(2000, 1, 1), QTime(12, 0, 0));
  QDateTime now() override { return time; }
  void advance(qint64 ms) { time = time.addMSecs(ms); }
};

class MemorySettingsStore : public SettingsStore {
 public:
  QMap<QString, QString> values;  // "app/section/key" -> value
  QString read(const QString& app, const QString& section, const QString& key,
               const QString& def) override;
  void write(const QString& app, const QString& section, const QString& key,
             const QString& value) override;
};

// The whole set of doubles.
struct FakeServices {
  FakeMessageBoxes messages;
  FakeFileDialogs files;
  FakeHelpViewer help;
  FakeShell shell;
  FakeClock clock;
  MemorySettingsStore settings;
  Services services() { return Services{&messages, &files, &help, &shell, &clock, &settings}; }
};

// A serial port in memory.  What is written goes to `written` and to the
// `onWrite` hook (a simulated peer answers through feed()).
class FakeSerialPort : public SerialPort {
 public:
  std::vector<uint8_t> written;
  std::function<void(uint8_t)> onWrite;
  QString openError;  // non-empty: open() fails with this reason
  int opens = 0;
  bool isOpen() const override { return open_; }
  void open() override;
  void close() override { open_ = false; }
  void write(uint8_t byte) override;
  int read() override;
  // Bytes the peer sends: they wait for read() and `received` is emitted.
  void feed(const std::vector<uint8_t>& bytes);

 private:
  bool open_ = false;
  std::deque<uint8_t> input_;
};

}  // namespace kvn::desktop
