/*
 * Records what the desktop code asks for and answers from queues filled by the test. Message box
 * and file dialog requests are logged before their answer is taken, and scripted answers are used
 * up front to back.
 */
#include "desktop/doubles.h"

#include "desktop/failure.h"

namespace kvn::desktop {

QStringList FakeMessageBoxes::texts() const {
  QStringList out;
  for (const auto& r : shown) out << r.text;
  return out;
}

Answer FakeMessageBoxes::present(const MessageBoxRequest& r) {
  shown.push_back(r);
  if (!answers.empty()) {
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  return r.buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
}

QString FakeFileDialogs::choose(const FileDialogRequest& r) {
  requests.push_back(r);
  if (choices.empty()) return {};
  QString c = choices.front();
  choices.pop_front();
  return c;
}

QString MemorySettingsStore::read(const QString& app, const QString& section, const QString& key,
                                  const QString& def) {
  return values.value(app + "/" + section + "/" + key, def);
}

void MemorySettingsStore::write(const QString& app, const QString& section, const QString& key,
                                const QString& value) {
  values[app + "/" + section + "/" + key] = value;
}

void FakeSerialPort::open() {
  // raiseFailure throws, so a refused open leaves `open_` and `opens` as they were.
  if (!openError.isEmpty()) raiseFailure(kErrPortOpen, "", (portName() + ": " + openError).toStdString());
  open_ = true;
  ++opens;
}

void FakeSerialPort::write(uint8_t byte) {
  if (!open_) raiseFailure(kErrPortNotOpen, "", "Port is not open");
  written.push_back(byte);
  // The byte is recorded first, so a hook that answers through feed() finds it in `written`.
  if (onWrite) onWrite(byte);
}

int FakeSerialPort::read() {
  if (input_.empty()) return -1;
  int b = input_.front();
  input_.pop_front();
  return b;
}

void FakeSerialPort::feed(const std::vector<uint8_t>& bytes) {
  input_.insert(input_.end(), bytes.begin(), bytes.end());
  // One signal per call, after all bytes are queued; an empty feed emits nothing.
  if (!bytes.empty()) emit received();
}

}  // namespace kvn::desktop
