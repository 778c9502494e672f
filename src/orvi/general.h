// Text, path and list operations that every part of the project manager uses.
//
// Paths are POSIX paths: "/" separates folders.  File names that a project
// file gives relative to its folder may be written with "\" (the form the
// project files carry); fromProjectName() turns them into "/" form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/textfile.h"

namespace orvi {

// Blanks (space characters only) removed at both ends.
std::string trimBlanks(std::string_view s);
// Texts are UTF-8 (files are read through readWholeFile, which decodes them).
// Upper case: a-z and the accented small letters of Latin-1.
std::string upperCase(std::string_view s);
std::string lowerCase(std::string_view s);
// Letter case ignored.
bool equalsNoCase(std::string_view a, std::string_view b);

// Everything after the last "/"; the whole path when there is none.
std::string getFileName(std::string_view path);
// Everything before the last "/"; empty when there is none.
std::string getDirectory(std::string_view path);
// Everything before the last "." of the whole text (folders included).
std::string stripExtension(std::string_view name);
// The folder with exactly one trailing "/".
std::string withSlash(std::string_view folder);
// A relative name from a project file in "/" form ("cfg\main.h" -> "cfg/main.h").
std::string fromProjectName(std::string_view name);

// Number of ";" in the text.
int32_t countSemicolons(std::string_view s);
// The part before the first ";", leaving the rest after it in `text`; empty
// and `text` unchanged when there is no ";".
std::string splitFirstItem(std::string& text);
// Splits a list that ends with ";" into names: a name runs from its first
// character up to the next ";" after that character, so a name is never
// empty and "A;;B;" gives "A" and ";B".
std::vector<std::string> splitNameList(std::string_view list);

// "_" shown as " ".
std::string nameToCaption(std::string_view name);
// The first "," replaced by ".".
std::string commaToPoint(std::string_view s);

// Lines of a text without their line ends (CR LF, LF or a lone CR).
std::vector<std::string> splitLines(std::string_view text);
// Whole content of a text file as UTF-8 (see kvn::desktop::decodeText); the
// file's encoding goes to `found`.  False when it cannot be read.
bool readWholeFile(const std::string& path, std::string& out, kvn::desktop::TextEncoding* found = nullptr);
// The file's bytes as they are.
bool readFileBytes(const std::string& path, std::string& out);
// Replaces a file's bytes.  An existing file that is read-only (no write
// permission at all, or none for this user) is left untouched.  Otherwise
// the bytes go to an exclusive temporary file in the same folder, which
// takes the old file's mode and owner and is renamed over it, so that a
// failed write leaves the old file intact.  Where the folder takes no
// temporary file but the file is writable, or the owner cannot be kept, the
// file is overwritten in place after a complete copy of its old content
// elsewhere.  Empty on success, the reason otherwise.
std::string replaceFile(const std::string& path, std::string_view content);

// Decimal text of a whole number.
std::string decimal(int64_t v);

}  // namespace orvi
