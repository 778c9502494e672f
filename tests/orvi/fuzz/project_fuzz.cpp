// Fuzz target: project files and profile files, header files of defines and
// wizard conditions, all read from the same input, and the input's decoding
// (UTF-8 or Windows-1252), which must write back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop/textfile.h"
#include "orvi/defines.h"
#include "orvi/expr.h"
#include "orvi/profile.h"
#include "orvi/project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  kvn::desktop::TextEncoding found{};
  std::string text = kvn::desktop::decodeText(bytes, &found);
  if (!kvn::desktop::isValidUtf8(text) || kvn::desktop::encodeText(text, found) != bytes) __builtin_trap();
  orvi::ProjectTable t;
  if (t.loadProjectText(text)) {
    for (int32_t i = 1; i <= t.count(); ++i)
      if (t.findProjectKey(t.at(i).Key) < 1) __builtin_trap();
  }
  std::string v = orvi::readProfileText("General", "Projectname", "", text);
  std::string w = orvi::writeProfileText("Main", "Top", "1", text);
  if (orvi::readProfileText("Main", "Top", "", w) != "1") __builtin_trap();
  std::string d;
  orvi::findDefine(text, "ABC", d);
  std::string first = text.substr(0, text.find('\n'));
  orvi::formatDefineValue(first, "H8");
  orvi::Expr e([](const std::string& n) { return n.size() % 2 ? std::string("1") : std::string("x"); },
               [](const std::string&, const std::string&) {});
  e.evaluate(first);
  e.evaluate(first);
  return 0;
}
