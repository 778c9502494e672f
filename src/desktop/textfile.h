// Text files of the desktop programs: 8-bit text (Latin-1 here), kept as
// byte strings.  Reading takes CR LF, LF or a lone CR as a line end;
// writing puts the line end the file format fixes.
#pragma once

#include <string>
#include <vector>

namespace kvn::desktop {

// True when a regular file of that name exists.
bool fileExists(const std::string& path);

// All lines of a text file without their line ends.  A missing file raises
// failure 53 ("File not found"), a file that cannot be read 70 or 75 with
// the system's reason as description.
std::vector<std::string> readTextLines(const std::string& path);

// Writes a text file, replacing an existing one; the text is written as it
// stands.  Failure 75 with the system's reason when it cannot be written.
void writeTextFile(const std::string& path, const std::string& text);

// Latin-1 bytes to UTF-8 and back (characters outside Latin-1 become "?").
std::string latin1ToUtf8(const std::string& s);
std::string utf8ToLatin1(const std::string& s);

}  // namespace kvn::desktop
