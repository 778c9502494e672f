// kelvra: one pass over an error log, converting each message line.
//
// Compiler lines    "ckvn E042 (t.c, line 12): text"
//   become          "t.c(12) : error ckvn E042 : text"
// Assembler lines   "askvn E330: \"t.src\" line 12 : text"
//   become          "\"t.src\"(12) : error askvn E330: text"
// Every line, converted or not, goes to the output file (when one is named)
// and is echoed on standard output.
#include "kelvra.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// ------------------------------------------------------------------ streams

errlog_ifstream::errlog_ifstream(const char *name)
{
    // Only an existing file is opened: never created, never a directory.
    struct stat st;
    if (stat(name, &st) == 0 && !S_ISDIR(st.st_mode))
        open(name, std::ios::in | std::ios::binary);
    else
        setstate(std::ios::failbit);
}

void errlog_ifstream::readline(std::string &buf)
{
    buf.clear();
    std::streambuf *sb = rdbuf();
    for (;;) {
        int c = sb->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            at_end_ = true;
            setstate(std::ios::eofbit);
            return;
        }
        if (c == '\n' || buf.size() == KELVRA_LINE_MAX)
            return; // a full line drops the character just read
        buf.push_back(static_cast<char>(c));
    }
}

errlog_ofstream::errlog_ofstream(const char *name)
{
    // Created with read and write for the owner and read for the others.
    int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        setstate(std::ios::failbit);
        return;
    }
    ::close(fd);
    open(name, std::ios::out | std::ios::trunc | std::ios::binary);
}

void errlog_ofstream::writeline(const std::string &text)
{
    size_t n = text.size() < KELVRA_LINE_MAX ? text.size() : KELVRA_LINE_MAX;
    write(text.data(), static_cast<std::streamsize>(n));
    put('\n');
}

// --------------------------------------------------------------- conversion

namespace {

const size_t npos = std::string::npos;

// "ckvn E042 (t.c, line 12): text": F = t.c, N = 12, P = "ckvn E042 ",
// R = ": text".  A line whose '(' ", line " ')' do not come in that order
// is left as it is.
void kelvra_convert_compiler(std::string &line)
{
    size_t open = line.find('(');
    if (open == npos)
        return;
    size_t comma = line.find(',', open + 1);
    if (comma == npos || line.compare(comma, 7, ", line ") != 0)
        return;
    size_t close = line.find(')', comma + 7);
    if (close == npos || line.find(')') != close)
        return;
    std::string out;
    out.reserve(line.size() + 7);
    out.append(line, open + 1, comma - open - 1);
    out += '(';
    out.append(line, comma + 7, close - comma - 7);
    out += ") : error ";
    out.append(line, 0, open);
    out.append(line, close + 1, npos);
    line.swap(out);
}

// "askvn E330: \"t.src\" line 12 : text" or, without a file,
// "askvn F401: (no file) (options) : text".  A is the first ": ", B the
// next one, C the " line " of the location.  A line without both
// separators, or whose " line " lies before the location or leaves no room
// for the number, is left as it is.
void kelvra_convert_assembler(std::string &line)
{
    size_t a = line.find(": ");
    if (a == npos)
        return;
    size_t b = line.find(": ", a + 1);
    if (b == npos)
        return;
    size_t start = a + 2;
    size_t c = line.find(" line ");
    if (c != npos && c >= b)
        c = npos; // not in the location: a message without a line
    if (c != npos && (c < start || c + 6 > b - 1))
        return;

    std::string out;
    out.reserve(line.size() + 7);
    if (c != npos) {
        // Doubled backslashes of the file name are written once.
        for (size_t i = start; i < c; ++i) {
            out += line[i];
            if (line[i] == '\\' && i + 1 < c && line[i + 1] == '\\')
                ++i;
        }
        out += '(';
        out.append(line, c + 6, b - 1 - (c + 6));
        out += ')';
    } else {
        out.append(line, start, b - start);
    }
    out += " : error ";
    out.append(line, 0, a + 1);
    out.append(line, b + 1, npos);
    line.swap(out);
}

} // namespace

void kelvra_convert(std::string &line)
{
    // The message's word "error" (else "Error") reads "err. ", so that the
    // studio finds only the " : error " of the location.
    size_t e = line.find("error");
    if (e == npos)
        e = line.find("Error");
    if (e != npos) {
        line[e + 3] = '.';
        line[e + 4] = ' ';
    }
    if (line.compare(0, 4, "ckvn") == 0) {
        kelvra_convert_compiler(line);
        return;
    }
    size_t tool = line.find("askvn");
    if (tool == npos)
        tool = line.find("asycp");
    if (tool == 0)
        kelvra_convert_assembler(line);
}

// ------------------------------------------------------------------ program

static void kelvra_usage(void)
{
    std::fputs("\n"
               "kelvra: Converts and shows the error log file.\n"
               "\n"
               "   Calling convention:\n"
               "      kelvra <Error Log File Name> [-m]\n"
               "      Use -m when DevStudio is used for error tracing\n"
               "\n",
               stdout);
}

int kelvra_main(int argc, char **argv)
{
    int nargs = argc - 1;
    if (nargs < 1 || nargs > 3) {
        kelvra_usage();
        return 0;
    }
    bool echo_newline = nargs >= 2 && std::strcmp(argv[argc - 1], "-m") == 0;
    const char *log_name = argv[1];
    const char *out_name = nullptr;
    if (nargs >= 2 && !(nargs == 2 && echo_newline))
        out_name = argv[2];

    // Both files are opened before the log is tested.
    errlog_ifstream log(log_name);
    std::unique_ptr<errlog_ofstream> out;
    if (out_name) {
        out = std::make_unique<errlog_ofstream>(out_name);
        if (!out->is_open()) {
            // The conversion is still shown; only the file is missing.
            std::fprintf(stderr, "kelvra: cannot create file %s\n", out_name);
            out.reset();
        }
    }
    if (!log.is_open()) {
        std::printf("ERROR: Cannot open file %s.\n", log_name);
        return 1;
    }

    std::string line;
    while (!log.at_end()) {
        log.readline(line);
        kelvra_convert(line);
        if (out)
            out->writeline(line);
        std::fwrite(line.data(), 1, line.size(), stdout);
        if (echo_newline)
            std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    if (out) {
        out->close();
        if (out->fail())
            std::fprintf(stderr, "kelvra: error while writing file %s\n", out_name);
    }
    return 0;
}
