// Everything modal or external that a desktop program uses goes through one
// of these small services: message boxes and questions, file dialogs, the
// help viewer, the shell's open, the clock and the per-user settings store.
// The real services show Qt windows; the tests' doubles record what was
// asked and answer from a script, so offscreen tests never block.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class QSettings;
class QTextBrowser;
class QWidget;

namespace kvn::desktop {

// The program's title: the caption of message boxes that have none.
void setProgramTitle(const QString& title);
QString programTitle();

// Message box icons and buttons with the values a program combines.
enum class Icon : int { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class Buttons : int { Ok = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4 };
enum class Answer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageBoxRequest {
  QString text;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  QString title;  // never empty: the program's title when the caller gave none
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a box and returns the button chosen.  An empty title gives the
  // program's title.
  Answer show(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
              const QString& title = {});
  // The generic error box: titled "Error!", critical icon, the failure's
  // number, CR LF and its description.
  void showFailure(int32_t number, const QString& description);

 protected:
  virtual Answer present(const MessageBoxRequest& request) = 0;
};

// File dialogs.  Filters are written "Name|pattern|Name|pattern".
struct FileDialogRequest {
  bool save = false;
  QString filter;
  QString defaultExt;    // appended when the chosen name has no suffix ("" = none)
  bool mustExist = false;         // open: only an existing file can be chosen
  bool confirmOverwrite = false;  // save: ask before replacing a file
  QString title;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen path, or an empty text when the user cancelled.
  virtual QString choose(const FileDialogRequest& request) = 0;
};

// Shows a help file.  Help files are HTML; a request for "name.hlp" shows
// "name.html" from the same folder.  A missing file is reported by the viewer.
class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  virtual void show(const QString& helpFile) = 0;
};

// Opens a document or a folder with the desktop's associated program.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual bool open(const QString& path) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() = 0;
};

// Per-user settings by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual QString read(const QString& app, const QString& section, const QString& key,
                       const QString& defaultValue) = 0;
  virtual void write(const QString& app, const QString& section, const QString& key,
                     const QString& value) = 0;
};

// The services of one program.  The members stay owned by whoever made them.
struct Services {
  MessageBoxes* messages = nullptr;
  FileDialogs* files = nullptr;
  HelpViewer* help = nullptr;
  Shell* shell = nullptr;
  Clock* clock = nullptr;
  SettingsStore* settings = nullptr;
};

// The real help viewer: an HTML window; a missing file is reported through
// `messages`.
class QtHelpViewer : public HelpViewer {
 public:
  explicit QtHelpViewer(MessageBoxes& messages);
  ~QtHelpViewer() override;
  void show(const QString& helpFile) override;

 private:
  MessageBoxes& messages_;
  std::unique_ptr<QTextBrowser> window_;
};

// The real settings store: QSettings in INI form, one file per application
// with the sections as groups, in `file` or, when empty, the user's
// configuration folder.
class QtSettingsStore : public SettingsStore {
 public:
  explicit QtSettingsStore(const QString& file) : file_(file) {}
  QString read(const QString& app, const QString& section, const QString& key,
               const QString& def) override;
  void write(const QString& app, const QString& section, const QString& key,
             const QString& value) override;

 private:
  std::unique_ptr<QSettings> open(const QString& app);
  QString file_;
};

// The real services.  `parent` is the owner window of dialogs (may be null).
class QtServices {
 public:
  explicit QtServices(QWidget* parent = nullptr, const QString& settingsFile = {});
  ~QtServices();
  Services services();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// "A|*.a|B|*.b" as a Qt file-dialog filter "A (*.a);;B (*.b)" (a name that
// already shows its pattern keeps its text).
QString qtFileFilter(const QString& filter);

// The help file actually shown for a requested one ("x.hlp" -> "x.html").
QString htmlHelpFile(const QString& helpFile);

}  // namespace kvn::desktop
