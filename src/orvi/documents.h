// Document references ("name;page") and opening documents.
//
// A document page opens once: in the PDF reader that the settings file
// names, else with the desktop's opener (which cannot turn to the page).
// The reader is started with an argument vector built from a template
// in the settings file: section PDF, key Exe (the reader program; none is
// set by default) and key Args (default "%1"), whose
// blank-separated words are the arguments, "%1" standing for the document
// path and "%2" for the page.  A reader with a page option takes for
// example "--page=%2 %1".  The words are split before the path is put in,
// so a document name with blanks stays one argument.
#pragma once

#include <string>
#include <vector>

namespace orvi {

class Settings;
class ProgramStarter;

struct DocumentReference {
  std::string document;
  std::string page;  // plain decimal text
};

DocumentReference parseReference(const std::string& reference);

// The message of a shell-open result of 32 or less ("" for the others).
std::string shellOpenMessage(int result);

// The reader's program and its arguments for a document page; false when
// the settings file names no reader.
bool pdfCommand(const Settings& settings, const std::string& path, const std::string& page,
                std::string& program, std::vector<std::string>& args);

// What opening documents needs of the program.
class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  virtual void showError(const std::string& message, const std::string& detail) = 0;
  virtual bool fileExists(const std::string& path) = 0;
  // The shell's open: its result (above 32 for success).
  virtual int shellOpen(const std::string& path) = 0;
  virtual bool start(const std::string& program, const std::vector<std::string>& args) = 0;
};

// `hint`, when given, is the detail of a failure's box.
void openDocument(const std::string& path, DocumentHost& host, const std::string& hint = "");
void showPdfDocument(const std::string& path, const std::string& page, const Settings& settings,
                     DocumentHost& host);
void openDocumentPage(const std::string& reference, const std::string& projectFolder,
                      const Settings& settings, DocumentHost& host);

}  // namespace orvi
