/*
 * Carries out the modal and external services of a desktop program with Qt, together with the
 * small text conversions they need. Message boxes go through the shared show, which settles the
 * title and leaves the display to present. QtServices builds one object of each service and hands
 * out plain pointers to them. The help viewer reports through the same message boxes, and both
 * they and the viewer's window take the program title, so setProgramTitle should be called before
 * they are shown.
 */
#include "services.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

#include "forms.h"

namespace kvn::desktop {

namespace {
// A static inside a function is built on first use, so the title can be set even while other
// static objects are still being constructed.
QString& titleStore() {
  static QString title;
  return title;
}
}  // namespace

void setProgramTitle(const QString& title) { titleStore() = title; }
QString programTitle() { return titleStore(); }

Answer MessageBoxes::show(const QString& text, Icon icon, Buttons buttons, const QString& title) {
  MessageBoxRequest r;
  r.text = text;
  r.icon = icon;
  r.buttons = buttons;
  r.title = title.isEmpty() ? programTitle() : title;
  return present(r);
}

void MessageBoxes::showFailure(int32_t number, const QString& description) {
  // The line break is CR LF whatever implements present; QtMessageBoxes turns it into a plain line
  // feed for display.
  show(QString::number(number) + "\r\n" + description, Icon::Critical, Buttons::Ok, "Error!");
}

QString qtFileFilter(const QString& filter) {
  QStringList parts = filter.split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i].trimmed();
    QString pattern = parts[i + 1].trimmed().replace(';', ' ');
    if (name.contains('(')) {
      // Qt reads the pattern from the parentheses of the name.
      out << name;
    } else {
      out << name + " (" + pattern + ")";
    }
  }
  return out.join(";;");
}

QString htmlHelpFile(const QString& helpFile) {
  QFileInfo fi(helpFile);
  // Only the last suffix is exchanged, so "tool.v2.hlp" becomes "tool.v2.html" in the same folder.
  // A bare "x.hlp" gives "./x.html", and a name with another suffix is returned unchanged.
  if (fi.suffix().compare("hlp", Qt::CaseInsensitive) == 0 ||
      fi.suffix().compare("chm", Qt::CaseInsensitive) == 0)
    return fi.path() + "/" + fi.completeBaseName() + ".html";
  return helpFile;
}

namespace {

class QtMessageBoxes : public MessageBoxes {
 public:
  explicit QtMessageBoxes(QWidget* parent) : parent_(parent) {}

 protected:
  Answer present(const MessageBoxRequest& r) override {
    QMessageBox box(parent_);
    box.setWindowTitle(r.title);
    // CR LF is replaced first; the other way round, each pair would turn into two line breaks.
    box.setText(QString(r.text).replace("\r\n", "\n").replace('\r', '\n'));
    switch (r.icon) {
      case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
      case Icon::Question: box.setIcon(QMessageBox::Question); break;
      case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
      case Icon::Information: box.setIcon(QMessageBox::Information); break;
      case Icon::None: break;
    }
    switch (r.buttons) {
      case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
      case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
      case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
      case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    switch (box.exec()) {
      case QMessageBox::Yes: return Answer::Yes;
      case QMessageBox::No: return Answer::No;
      case QMessageBox::Cancel: return Answer::Cancel;
      default: return r.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
  }

 private:
  QWidget* parent_;
};

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
  QString choose(const FileDialogRequest& r) override {
    QFileDialog dlg(parent_, r.title);
    dlg.setNameFilter(qtFileFilter(r.filter));
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving has to allow a name that does not exist yet, so mustExist counts only for opening.
    dlg.setFileMode(r.save || !r.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt asks before replacing a file unless told not to, so the option is set for the opposite
    // case.
    if (!r.confirmOverwrite) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    QString ext = r.defaultExt;
    // "txt" and ".txt" both mean the suffix "txt".
    if (ext.startsWith('.')) ext.remove(0, 1);
    if (!ext.isEmpty()) dlg.setDefaultSuffix(ext);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().first();
  }

 private:
  QWidget* parent_;
};

class QtShell : public Shell {
 public:
  bool open(const QString& path) override {
    QUrl url = QUrl::fromUserInput(path);
    // An existing file or folder wins over the reading as a web address, so a local file called
    // "example.com" is opened as a file. The path is made absolute because a local file URL has no
    // working directory to start from.
    if (QFileInfo::exists(path)) url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return QDesktopServices::openUrl(url);
  }
};

class SystemClock : public Clock {
 public:
  QDateTime now() override { return QDateTime::currentDateTime(); }
};

}  // namespace

QtHelpViewer::QtHelpViewer(MessageBoxes& messages) : messages_(messages) {}
// Defined here, where QTextBrowser is a complete type; the header only declares it, and unique_ptr
// needs the whole type to delete it.
QtHelpViewer::~QtHelpViewer() = default;

void QtHelpViewer::show(const QString& helpFile) {
  QString html = htmlHelpFile(helpFile);
  if (!QFile::exists(html)) {
    // The message names the file looked for, the HTML page.
    messages_.show("Cannot find the help file " + html + ".", Icon::Exclamation);
    return;
  }
  // The window is made at the first request and reused afterwards, so a second help file replaces
  // the page in the same window.
  if (!window_) {
    window_ = std::make_unique<QTextBrowser>();
    window_->resize(640, 480);
  }
  // Set at each request, as the program title may have changed since the window was made.
  window_->setWindowTitle(programTitle() + " Help");
  window_->setSource(QUrl::fromLocalFile(html));
  window_->show();
  window_->raise();
}

QString QtSettingsStore::read(const QString& app, const QString& section, const QString& key,
                              const QString& def) {
  auto s = open(app);
  // The section becomes a group of the INI file: section "Window" with key "Left" is stored under
  // "Window/Left". `def` comes back when the key is absent.
  return s->value(section + "/" + key, def).toString();
}

void QtSettingsStore::write(const QString& app, const QString& section, const QString& key,
                            const QString& value) {
  auto s = open(app);
  s->setValue(section + "/" + key, value);
  // The value is in the file before the call returns, provided the file can be written.
  s->sync();
}

std::unique_ptr<QSettings> QtSettingsStore::open(const QString& app) {
  // With a fixed file the application name plays no part: all applications then share the same
  // sections and keys.
  if (!file_.isEmpty()) return std::make_unique<QSettings>(file_, QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Korvane", app);
}

struct QtServices::Impl {
  Impl(QWidget* parent, const QString& settingsFile)
      : messages(parent), files(parent), help(messages), settings(settingsFile) {}
  // messages stands before help because members are built in this order and help binds a reference
  // to it.
  QtMessageBoxes messages;
  QtFileDialogs files;
  QtHelpViewer help;
  QtShell shell;
  SystemClock clock;
  QtSettingsStore settings;
};

QtServices::QtServices(QWidget* parent, const QString& settingsFile)
    : impl_(std::make_unique<Impl>(parent, settingsFile)) {}
QtServices::~QtServices() = default;

// The pointers lead into impl_ and are valid only as long as this QtServices lives; the caller
// must not delete them.
Services QtServices::services() {
  return Services{&impl_->messages, &impl_->files, &impl_->help,
                  &impl_->shell,    &impl_->clock, &impl_->settings};
}

}  // namespace kvn::desktop
