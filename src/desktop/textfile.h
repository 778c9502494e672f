// Text files of the desktop programs: UTF-8 text in byte strings, read
// from UTF-8 or the older Windows-1252.  Reading takes CR LF, LF or a lone CR as a line end;
// writing puts the line end the file format fixes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvn::desktop {

// True when a regular file of that name exists.
bool fileExists(const std::string& path);

// All lines of a text file without their line ends, as UTF-8 text (read
// as decodeText reads a file: UTF-8 when the bytes are, else
// Windows-1252).  A missing file raises
// failure 53 ("File not found"), a file that cannot be read 70 or 75 with
// the system's reason as description.
std::vector<std::string> readTextLines(const std::string& path);

// Writes a text file, replacing an existing one; the text is written as it
// stands.  Failure 75 with the system's reason when it cannot be written.
void writeTextFile(const std::string& path, const std::string& text);

// How a text file's bytes stand for characters.  Files written today are
// UTF-8 (with or without a byte-order mark); the older ones are Windows-1252.
enum class TextEncoding { Utf8, Utf8Bom, Windows1252 };

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool isValidUtf8(std::string_view bytes);
// A file's bytes as UTF-8 text: valid UTF-8 stays as it is (a leading
// byte-order mark is dropped), anything else is read as Windows-1252.  The
// encoding found goes to `found` when given.
std::string decodeText(std::string_view bytes, TextEncoding* found = nullptr);
// UTF-8 text as the bytes of an encoding.  A text that Windows-1252 cannot
// hold whole is written as UTF-8 instead, so that no character is lost; the
// encoding used goes to `used` when given.
std::string encodeText(std::string_view text, TextEncoding encoding, TextEncoding* used = nullptr);
// Number of characters (code points) of UTF-8 text.
size_t characterCount(std::string_view text);

}  // namespace kvn::desktop
