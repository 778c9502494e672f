// kelvra, the error-log converter: rewrites the message lines of the
// compiler's and the assemblers' error files into the "file(line) : error"
// form that a development studio's output window locates.
#ifndef KVN_KELVRA_H
#define KVN_KELVRA_H

#include <cstddef>
#include <fstream>
#include <string>

// Longest line the log reader returns and the output file receives.
constexpr size_t KELVRA_LINE_MAX = 2000;

// The error log, opened for reading without line-end translation and only
// when it exists and is a file.
class errlog_ifstream : public std::ifstream {
public:
    explicit errlog_ifstream(const char *name);
    // Reads one line into buf: up to a line feed (consumed, not stored),
    // the end of the file, or 2000 characters (the 2001st is consumed and
    // dropped).  A carriage return stays in the line.
    void readline(std::string &buf);
    // True once a read has met the end of the file (or a read error).
    bool at_end() const { return at_end_; }

private:
    bool at_end_ = false;
};

// The output file, created or emptied, written without line-end translation.
class errlog_ofstream : public std::ofstream {
public:
    explicit errlog_ofstream(const char *name);
    // Writes at most 2000 characters of text and a line feed.
    void writeline(const std::string &text);
};

// Converts one line in place.
void kelvra_convert(std::string &line);

// The program; returns the exit status.
int kelvra_main(int argc, char **argv);

#endif
