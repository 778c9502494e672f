// A stand-in for every program cckvn starts, for tests only.  Installed
// under a tool's name (ckvn, askvn, asycp, lkkvn, ...), it
//  - checks that it was started as cckvn starts tools: with "-f" and an
//    argument file (asycp: with its arguments directly), with COPYRIGHT set;
//  - reads the argument file with the kit's own argument-file reader;
//  - appends one line to the file named by STANDIN_LOG: its name and its
//    arguments (an argument with a blank, or an empty one, in single quotes);
//  - creates the file named after "-o" (separate or joined);
//  - acts on the first rule of STANDIN_RULES that names it:
//    rules are "tool[@text]=action" separated by ',', where @text must
//    occur in one of the arguments, and the action is an exit status,
//    "sig:N" (die by signal N), "say" (print a line on standard output and
//    one on standard error), "hang" (write its process id into the file STANDIN_MARK, then
//    sleep until killed, at most a minute) or "wait" (create STANDIN_MARK,
//    wait until the file STANDIN_GO exists, at most a minute, and succeed);
//  - with STANDIN_PARENT set, checks that the program that started it has
//    that name (so that nothing, a shell say, stood in between).
//  The C++ front end also leaves a template information file of four
//  lines when STANDIN_II is set.
#include "qlr.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

static std::string base_name(const std::string &p)
{
    size_t s = p.rfind('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

static void fail(const char *what)
{
    std::fprintf(stderr, "standin: %s\n", what);
    std::exit(99);
}

static void write_file(const std::string &path, const std::string &text)
{
    FILE *fp = std::fopen(path.c_str(), "w");
    if (!fp)
        fail("cannot write output");
    std::fputs(text.c_str(), fp);
    std::fclose(fp);
}

int main(int argc, char **argv)
{
    const std::string name = base_name(argv[0]);
    std::vector<std::string> args;
    if (name == "asycp") {
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
    } else {
        if (argc != 3 || std::strcmp(argv[1], "-f") != 0)
            fail("expected -f and an argument file");
        FILE *fp = std::fopen(argv[2], "r");
        if (!fp)
            fail("cannot open the argument file");
        while (qlr_argfile_token(fp, argv[2]))
            args.push_back(qlr_argfile_tokbuf);
        std::fclose(fp);
    }
    const char *cr = std::getenv("COPYRIGHT");
    if (!cr || std::strcmp(cr, "QUELSAR") != 0)
        fail("COPYRIGHT is not set");

    if (const char *parent = std::getenv("STANDIN_PARENT")) {
        char exe[4096];
        std::string link = "/proc/" + std::to_string(getppid()) + "/exe";
        ssize_t n = readlink(link.c_str(), exe, sizeof exe - 1);
        exe[n > 0 ? n : 0] = '\0';
        if (base_name(exe) != parent) {
            std::fprintf(stderr, "standin: started by %s\n", exe);
            return 99;
        }
    }

    if (const char *log = std::getenv("STANDIN_LOG")) {
        std::string line = name;
        for (const std::string &a : args)
            line += (a.empty() || a.find(' ') != std::string::npos) ? " '" + a + "'" : " " + a;
        line += '\n';
        int fd = open(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0 || write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            fail("cannot write the log");
        close(fd);
    }

    std::string input = args.empty() ? "" : args.back();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            write_file(args[i + 1], name + " " + input + "\n");
        else if (args[i].size() > 2 && args[i].compare(0, 2, "-o") == 0 && name != "cpkvn")
            write_file(args[i].substr(2), name + " " + input + "\n");
    }
    if (name == "cpkvn" && std::getenv("STANDIN_II")) {
        std::string ii = base_name(input);
        size_t dot = ii.rfind('.');
        if (dot != std::string::npos)
            ii.erase(dot);
        write_file(ii + ".ii", "old command\nold directory\nold source\nkept line\n");
    }

    const char *rules = std::getenv("STANDIN_RULES");
    std::string all = rules ? rules : "";
    size_t pos = 0;
    while (pos < all.size()) {
        size_t end = all.find(',', pos);
        if (end == std::string::npos)
            end = all.size();
        std::string rule = all.substr(pos, end - pos);
        pos = end + 1;
        size_t eq = rule.find('=');
        if (eq == std::string::npos)
            continue;
        std::string who = rule.substr(0, eq), action = rule.substr(eq + 1), text;
        size_t at = who.find('@');
        if (at != std::string::npos) {
            text = who.substr(at + 1);
            who.erase(at);
        }
        if (who != name)
            continue;
        bool found = text.empty();
        for (const std::string &a : args)
            if (!text.empty() && a.find(text) != std::string::npos)
                found = true;
        if (!found)
            continue;
        if (action == "say") {
            std::printf("%s says out\n", name.c_str());
            std::fflush(stdout);
            std::fprintf(stderr, "%s says err\n", name.c_str());
            return 0;
        }
        if (action == "hang") {
            if (const char *mark = std::getenv("STANDIN_MARK"))
                write_file(mark, std::to_string(getpid()) + "\n");
            for (int i = 0; i < 60; ++i)
                sleep(1);
            return 0;
        }
        if (action == "wait") {
            if (const char *mark = std::getenv("STANDIN_MARK"))
                write_file(mark, "started\n");
            const char *go = std::getenv("STANDIN_GO");
            for (int i = 0; go && i < 6000 && access(go, F_OK) != 0; ++i)
                usleep(10000);
            return 0;
        }
        if (action.compare(0, 4, "sig:") == 0) {
            std::signal(std::atoi(action.c_str() + 4), SIG_DFL);
            raise(std::atoi(action.c_str() + 4));
            return 98;
        }
        return std::atoi(action.c_str());
    }
    return 0;
}
