// Process start.  Every tool is started directly on an argument vector with
// posix_spawn, never through a shell, so no character of a directory or file
// name can change what runs.  Its arguments travel in an argument file
// ("-f" and the file's name); its standard output and standard error are
// captured into an exclusive temporary file, which is copied to cckvn's
// standard output when the tool has ended.
#include "cc_spawn.h"
#include "qlr.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// ---------------------------------------------------------------- cc_exec

static void cc_print_command(const cc_list &argv)
{
    std::fputs("+", stdout);
    for (const std::string &a : argv) {
        if (a.find_first_of(" \t;") != std::string::npos)
            std::fprintf(stdout, " \"%s\"", a.c_str());
        else
            std::fprintf(stdout, " %s", a.c_str());
    }
    std::fputc('\n', stdout);
    cc_fclose(stdout, true);   // a failed write ends the run here
}

void cc_write_argfile(FILE *fp, const cc_list &argv)
{
    for (size_t i = 1; i < argv.size(); ++i) {
        char *q = qlr_quote_arg(argv[i].c_str());
        if (!q)
            cc_error("out of memory");
        cc_put_line(fp, q);
        std::free(q);
    }
}

// direct: the tool reads no argument files and gets its arguments as they
// are (the coprocessor assembler).
int cc_exec(cc_state &st, const cc_list &argv, bool direct)
{
    if (st.opts.verbose)
        cc_print_command(argv);
    if (st.opts.verbose == 2)
        return 0;
    cc_check_interrupt();
    if (direct || st.runner)
        return cc_spawn(st, argv, 1);

    cc_spawn(st, argv, 0);
    // The argument file is made anew for every tool: the name was taken at
    // start-up, and each step creates the file exclusively again.
    cc_remove(st.argfile);
    FILE *fp = cc_fcreate_new(st.argfile);
    cc_write_argfile(fp, argv);
    cc_fclose(fp, true);
    cc_list call = {argv[0], "-f", st.argfile};
    int status = cc_spawn(st, call, 1);
    cc_remove(st.argfile);
    return status;
}

static int cc_spawn_once(cc_state &st, const cc_list &argv)
{
    int status = st.runner ? st.runner(st, argv) : cc_spawn_cmdline(argv);
    cc_check_interrupt();
    if (status == 3 || status == SPAWN_INTERRUPTED)
        throw cc_exit_request{CC_EXIT_INTERRUPT};
    return status & 0xff;
}

int cc_spawn(cc_state &st, const cc_list &argv, int start)
{
    if (start == 0)
        return -1;
    int result = cc_spawn_once(st, argv);
    if (result == 255 && argv[0].find('/') == std::string::npos) {
        // A bare program name: try once more in cckvn's own directory.
        char *path = qlr_program_dir(nullptr, nullptr, argv[0].c_str());
        if (!path)
            cc_error("out of memory");
        cc_list again = argv;
        again[0] = path;
        std::free(path);
        result = cc_spawn_once(st, again);
    }
    if (result == 255)
        cc_error("cannot execute \"%s\"", argv[0].c_str());
    return result;
}

int cc_spawn_cmdline(const cc_list &argv)
{
    // The context (and its capture file) goes also when showing the output
    // ends the run.
    std::unique_ptr<spawn_ctx, void (*)(spawn_ctx *)> ctx(spawn_open(CC_SPAWN_FLAGS), spawn_close);
    if (!ctx)
        cc_error("can't access temporary directory");
    return spawn_run(ctx.get(), argv, cc_show_output, nullptr);
}

void cc_show_output(void *, int fd)
{
    char buf[8192];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        std::fwrite(buf, 1, static_cast<size_t>(n), stdout);
    }
    cc_fclose(stdout, true);   // a failed write ends the run here
}

// ------------------------------------------------------ the start layer

spawn_ctx *spawn_open(unsigned flags)
{
    spawn_ctx *ctx = new spawn_ctx;
    ctx->flags = flags;
    const char *dir = tmp_dir();
    if (flags & (SPAWN_CAPTURE | SPAWN_CAPTURE_READ)) {
        if (dir)
            ctx->capture = tmp_unique_name(dir, "cmdXXXXX.out", 'X', true);
        if (!ctx->capture) {
            spawn_close(ctx);
            return nullptr;
        }
    }
    return ctx;
}

void spawn_close(spawn_ctx *ctx)
{
    if (!ctx)
        return;
    tmp_name_delete(ctx->capture);
    delete ctx;
}

int spawn_run(spawn_ctx *ctx, const cc_list &argv, spawn_output_fn callback, void *user)
{
    if (argv.empty() || argv[0].find_first_not_of(" \t\n") == std::string::npos)
        return 0;
    int result = spawn_process(ctx, argv);
    if ((ctx->flags & (SPAWN_CAPTURE | SPAWN_CAPTURE_READ)) && ctx->capture && result >= 0) {
        if (lseek(ctx->capture->fd, 0, SEEK_SET) != 0)
            return SPAWN_NO_OUTPUT;
        if (callback)
            callback(user, ctx->capture->fd);
    }
    return result;
}

static void spawn_child_ended(int)
{
}

// The end of a child interrupts the wait below.
static void spawn_catch_children(void)
{
    static bool done = false;
    if (done)
        return;
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = spawn_child_ended;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_NOCLDSTOP | SA_RESTART;
    sigaction(SIGCHLD, &sa, nullptr);
    done = true;
}

int spawn_process(spawn_ctx *ctx, const cc_list &argv)
{
    if (!tmp_dir())
        return SPAWN_NOT_STARTED;
    spawn_catch_children();
    std::fflush(stdout);
    std::fflush(stderr);

    std::vector<char *> cargv;
    for (const std::string &a : argv)
        cargv.push_back(const_cast<char *>(a.c_str()));
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (ctx->capture && ctx->capture->fd >= 0) {
        posix_spawn_file_actions_adddup2(&fa, ctx->capture->fd, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&fa, ctx->capture->fd, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_adddup2(&fa, STDOUT_FILENO, STDERR_FILENO);
    }

    // Block the signals the wait listens for, so that none of them can slip
    // in between a test and the wait; the child starts with the old mask.
    sigset_t block, old;
    sigemptyset(&block);
    sigaddset(&block, SIGCHLD);
    sigaddset(&block, SIGINT);
    sigaddset(&block, SIGTERM);
    sigaddset(&block, SIGHUP);
    sigprocmask(SIG_BLOCK, &block, &old);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setsigmask(&attr, &old);
    short spawn_flags = POSIX_SPAWN_SETSIGMASK;
    if (cc_tools_pipe_default) {
        sigset_t dfl;
        sigemptyset(&dfl);
        sigaddset(&dfl, SIGPIPE);
        posix_spawnattr_setsigdefault(&attr, &dfl);
        spawn_flags |= POSIX_SPAWN_SETSIGDEF;
    }
    posix_spawnattr_setflags(&attr, spawn_flags);

    pid_t pid;
    int rc = posix_spawn(&pid, cargv[0], &fa, &attr, cargv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);

    int result = SPAWN_NOT_STARTED;
    if (rc == 0) {
        // Wait without a time limit.  An interrupt of cckvn asks the tool
        // to end (a second one insists), and the wait goes on until it has.
        int killed = 0;
        int status = 0;
        for (;;) {
            pid_t r = waitpid(pid, &status, WNOHANG);
            if (r == pid)
                break;
            if (r < 0 && errno != EINTR) {
                status = -1;
                break;
            }
            if (cc_interrupt_count > killed && killed < 2) {
                kill(pid, killed == 0 ? SIGTERM : SIGKILL);
                ++killed;
                continue;
            }
            sigsuspend(&old);
        }
        if (status == -1)
            result = SPAWN_NOT_STARTED;
        else if (WIFEXITED(status))
            result = WEXITSTATUS(status);
        else if (WIFSIGNALED(status)) {
            int sig = WTERMSIG(status);
            result = (sig == SIGINT || sig == SIGTERM || sig == SIGHUP)
                         ? SPAWN_INTERRUPTED
                         : SPAWN_SIGNAL_BASE + sig;
        }
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    return result;
}
