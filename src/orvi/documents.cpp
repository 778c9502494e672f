/*
 * Opens the document that a reference names and reports failures through the host's error box; the
 * callers get no result back. openDocumentPage splits the reference and builds the path,
 * showPdfDocument asks pdfCommand for a reader and starts it, and without a reader openDocument
 * hands the path to the desktop. Files, programs and boxes are reached only through DocumentHost,
 * the reader's command only through Settings.
 */
#include "orvi/documents.h"

#include "desktop/numbers.h"
#include "orvi/general.h"
#include "orvi/settings.h"

namespace orvi {

namespace kd = kvn::desktop;

DocumentReference parseReference(const std::string& reference) {
  DocumentReference r;
  size_t semi = reference.find(';');
  // Without a semicolon the whole text is the document and the page is 1; "a.pdf;12" gives "a.pdf"
  // and "12".
  if (semi == std::string::npos) {
    r.document = reference;
    r.page = "1";
    return r;
  }
  r.document = reference.substr(0, semi);
  double page = 0;
  try {
    // When the conversion throws, page keeps its 0 and the reference still counts, with "0" as its
    // page.
    page = kd::leadingNumber(reference.substr(semi + 1));
  } catch (...) {
  }
  r.page = kd::doubleText(page);
  return r;
}

std::string shellOpenMessage(int result) {
  switch (result) {
    case 0: return "System was out of memory or executable file was corrupt.";
    case 2: return "The specified file was not found.";
    case 3: return "The specified path was not found.";
    case 11: return "The .EXE file is invalid (non-Win32 .EXE or error in the .EXE image)";
    case 26: return "A sharing violation occurred.";
    case 27: return "The filename association is incomplete or invalid.";
    case 28: return "The DDE transaction could not be completed because the request timed out.";
    case 29: return "The DDE transaction failed.";
    case 30: return "The DDE transaction could not be completed beacause other DDE transactions were being processed.";
    case 31: return "There is no application associated with the given filename extension.";
    // A code without a text of its own, 5 for instance, gives the empty text, and openDocument
    // then shows its general message.
    default: return {};
  }
}

bool pdfCommand(const Settings& settings, const std::string& path, const std::string& page,
                std::string& program, std::vector<std::string>& args) {
  program = trimBlanks(settings.readIniString("PDF", "Exe", ""));
  args.clear();
  if (program.empty()) return false;
  std::string templ = settings.readIniString("PDF", "Args", "%1");
  args.clear();
  size_t i = 0;
  while (i < templ.size()) {
    while (i < templ.size() && (templ[i] == ' ' || templ[i] == '\t')) ++i;
    size_t b = i;
    while (i < templ.size() && templ[i] != ' ' && templ[i] != '\t') ++i;
    // Blanks at the end of the template leave no word; without this stop an empty argument would
    // be added.
    if (b == i) break;
    std::string word = templ.substr(b, i - b), arg;
    for (size_t k = 0; k < word.size(); ++k) {
      // Each word is gone through once and the inserted text is not scanned again, so a "%2"
      // within the path stays. With page 3, "--page=%2 %1" gives "--page=3" and the path. A "%"
      // before anything but 1 or 2 is copied as it is.
      if (word[k] == '%' && k + 1 < word.size() && (word[k + 1] == '1' || word[k + 1] == '2')) {
        arg += word[k + 1] == '1' ? path : page;
        ++k;
      } else {
        arg += word[k];
      }
    }
    args.push_back(arg);
  }
  return true;
}

namespace {

// What the user can change when no document program answers.
std::string readerHint(const Settings& settings) {
  return "Check the settings in section [PDF] of " + getFileName(settings.path()) + ".";
}

}  // namespace

void openDocument(const std::string& path, DocumentHost& host, const std::string& hint) {
  if (!host.fileExists(path)) {
    host.showError("Can not access '" + path + "'.", "");
    return;
  }
  int result = host.shellOpen(path);
  // The shell's open reports success by a result above 32; 32 itself is still a failure.
  if (result > 32) return;
  std::string message = shellOpenMessage(result);
  if (!message.empty())
    host.showError(message, hint);
  else
    host.showError("Can not open the document '" + path + "'.",
                   "The document could not be opened." + (hint.empty() ? std::string() : " " + hint));
}

void showPdfDocument(const std::string& path, const std::string& page, const Settings& settings,
                     DocumentHost& host) {
  if (!host.fileExists(path)) {
    host.showError("Can not access the document '" + path + "'.", "");
    return;
  }
  std::string program;
  std::vector<std::string> args;
  // The page is lost on this way, since the desktop's opener takes only a path. A reader that is
  // set but does not start is reported below and does not lead here.
  if (!pdfCommand(settings, path, page, program, args)) {
    openDocument(path, host, readerHint(settings));
    return;
  }
  if (!host.start(program, args))
    host.showError("Can not start the Acrobat Reader " + program + ". " + readerHint(settings),
                   "The program could not be started.");
}

void openDocumentPage(const std::string& reference, const std::string& projectFolder,
                      const Settings& settings, DocumentHost& host) {
  DocumentReference r = parseReference(reference);
  // A reference such as ";5" has no document; without this test the project folder itself would be
  // passed on as the document.
  if (r.document.empty()) {
    host.showError("No document file specified", "");
    return;
  }
  // One request opens the document once: through the reader of the
  // settings file when one is set, else through the desktop's opener.
  showPdfDocument(projectFolder + fromProjectName(r.document), r.page, settings, host);
}

}  // namespace orvi
