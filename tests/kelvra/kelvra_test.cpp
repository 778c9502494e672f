// Units of kelvra: the line conversion and the line reader.
#include "kelvra.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

TEST(Convert, Lines)
{
    struct {
        const char *in, *out;
    } cases[] = {
        {"ckvn E042 (t.c, line 12): syntax error", "t.c(12) : error ckvn E042 : syntax err. "},
        {"askvn E330: \"t.src\" line 12 : text", "\"t.src\"(12) : error askvn E330: text"},
        {"asycp E1: \"a.ycp\" line 4 : x", "\"a.ycp\"(4) : error asycp E1: x"},
        {"askvn F401: (no file) (options) : no memory", "(no file) (options)  : error askvn F401: no memory"},
        // Doubled backslashes of the location are written once; others stay.
        {"askvn E2: \"a\\\\b\\c\\\\\\d\" line 1 : t", "\"a\\b\\c\\\\d\"(1) : error askvn E2: t"},
        // Step 1 alone: the first "error", else the first "Error".
        {"t.c: Error: error", "t.c: Error: err. "},
        {"Errors", "Err. s"},
        {"error", "err. "},
        {"erro", "erro"},
        {"", ""},
        // An askvn line that names askvn later is not an askvn line.
        {"asycp E1: a line 1 : askvn", "asycp E1: a line 1 : askvn"},
    };
    for (auto &c : cases) {
        std::string line = c.in;
        kelvra_convert(line);
        EXPECT_EQ(line, c.out) << c.in;
    }
}

// Lines whose separators are missing or out of order stay as they are.
TEST(Convert, MalformedLinesStayUnchanged)
{
    const char *cases[] = {
        "ckvn no parenthesis",
        "ckvn (t.c line 12): no comma",
        "ckvn (t.c, lime 12): not \", line \"",
        "ckvn (t.c, line 12: no closing",
        "ckvn ) (t.c, line 12): closing first",
        "ckvn (t.c,",
        "ckvn (t.c, line",
        "askvn no separator",
        "askvn E1: one separator",
        "askvn E1: line 5 : line begins at the blank",
        "askvn E1: f line : no room for the number",
    };
    for (const char *c : cases) {
        std::string line = c;
        kelvra_convert(line);
        EXPECT_EQ(line, c);
    }
}

TEST(Reader, SplitsAtLineFeedsAndAt2000Characters)
{
    char path[] = "/tmp/kelvra_test.XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    std::string text = std::string(2000, 'a') + "\n" + std::string(2001, 'b') + "Zc\r\n";
    std::ofstream(path, std::ios::binary) << text;

    errlog_ifstream in(path);
    ASSERT_TRUE(in.is_open());
    std::vector<std::string> lines;
    std::string line;
    while (!in.at_end()) {
        in.readline(line);
        lines.push_back(line);
    }
    std::remove(path);
    // 2000 a's and their line feed (read as the dropped 2001st character);
    // an empty line for the line feed itself is not made.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(2000, 'a'));
    EXPECT_EQ(lines[1], std::string(2000, 'b'));
    EXPECT_EQ(lines[2], "Zc\r");
    EXPECT_EQ(lines[3], "");
}
