// Message reporter.
#include "er.h"
#include "drv.h"
#include "in.h"
#include "neighbours.h"
#include "t_target.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

// Looks a message code up in one of three text tables, formats its arguments and prints the line
// with a severity letter and a position. A report first goes to er_listener, which may take it
// over; otherwise the severity bits pick how it is counted and whether the run ends. The counters
// and flags are shared by all reports: er_info_suppressed makes an informational message follow
// the fate of the warning or error before it. Disabling a message replaces its table entry, which
// later reports recognise by address.
int er_errors;
int er_warnings;
int er_warnings_on = 1;
int er_info_suppressed;
FILE *er_stream;
int er_statement_line;
int (*er_listener)(int code, va_list args);

const char *const er_disabled_text = "<message disabled by -w option>";

#include "er_texts.inc"

namespace {

struct Group {
    const char *name;
    const char *numbers;
};
const Group front_groups[] = {{"strict", "183,196,216"}};
const Group back_groups[] = {{"strict", "303"}};

// Front-end numbers run from 0 to 223, the next table from 300 to 359, and the target's from 500
// up to its own count. So 303 gives er_back_texts[3], while 250 or 400 falls in a gap and gives a
// null pointer.
const char **entry_of(int number) {
    if (number >= 500) {
        int n = number - 500;
        return n < tgt_message_count ? &tgt_message_texts[n] : nullptr;
    }
    if (number >= 300) {
        int n = number - 300;
        return n < 60 ? &er_back_texts[n] : nullptr;
    }
    return number >= 0 && number < 224 ? &er_front_texts[number] : nullptr;
}

// Formats into a growing buffer: no text can overflow it.
std::string format(const char *text, va_list ap) {
    std::string out;
    va_list ap2;
    // The first pass uses up the copy, so ap is still at its start when a longer text needs the
    // second pass.
    va_copy(ap2, ap);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, text, ap2);
    va_end(ap2);
    if (n < 0)
        return text;
    // The count leaves out the terminator: 255 characters still fit in the 256 bytes, 256 do not.
    if (static_cast<size_t>(n) < sizeof small)
        return small;
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), text, ap);
    out.resize(static_cast<size_t>(n));
    return out;
}

void er_print(int letter, int number, const char *text, va_list ap) {
    FILE *s = er_stream ? er_stream : stderr;
    tgt_message_hook(s);
    std::string body;
    // An empty table text means that the caller's first argument is the format and the remaining
    // ones are its arguments.
    if (!*text) {
        const char *first = va_arg(ap, const char *);
        body = format(first ? first : "", ap);
    } else {
        body = format(text, ap);
    }
    int line = er_statement_line ? er_statement_line : in_current_line();
    tgt_message_prefix(s, letter, number, in_current_name(), line);
    std::fputs(body.c_str(), s);
    if (!body.empty())
        std::fputc('\n', s);
}

void print_fixed(int letter, int number, const char *text, ...) {
    va_list ap;
    va_start(ap, text);
    er_print(letter, number, text, ap);
    va_end(ap);
}

} // namespace

void er_report(int code, ...) {
    std::fflush(stdout);
    if (er_listener) {
        // The listener reads its own pass over the arguments; printing starts a fresh one below.
        va_list args;
        va_start(args, code);
        int taken = er_listener(code, args);
        va_end(args);
        if (taken)
            return;
    }
    int number = code & ~ER_SEVERITY;
    const char **e = entry_of(number);
    if (!e || !*e) {
        er_report(ER_FATAL | MSG_UNKNOWN_ERROR_NUMBER, number);
        return;
    }
    const char *text = *e;
    va_list ap;
    va_start(ap, code);
    switch (code & ER_SEVERITY) {
    case ER_INFO:
        if (!er_info_suppressed)
            er_print('I', number, text, ap);
        break;
    case ER_WARNING:
        if (er_warnings_on && text != er_disabled_text) {
            er_warnings++;
            er_print('W', number, text, ap);
            er_info_suppressed = 0;
        } else {
            er_info_suppressed = 1;
        }
        break;
    case ER_ERROR:
        // A leading '+' is a mark, not text: such an error is printed and counted but does not
        // reach st_note_error.
        if (text[0] == '+')
            text++;
        else
            st_note_error();
        er_print('E', number, text, ap);
        if (drv_output && !drv_e_word)
            rg_pseudo_error(number);
        er_errors++;
        er_info_suppressed = 0;
        // The first error past ER_MAX_ERRORS ends the run through the fatal branch.
        if (er_errors > ER_MAX_ERRORS) {
            va_end(ap);
            er_report(ER_FATAL | MSG_SORRY_MORE_THAN_ERRORS, ER_MAX_ERRORS);
            return;
        }
        break;
    case ER_FATAL:
        er_print('F', number, text, ap);
        er_errors++;
        va_end(ap);
        drv_exit(0, 2);
        return;
    default:
        print_fixed('S', number,
                    text == er_disabled_text ? text
                    : er_errors == 0         ? "assertion failed - please report"
                                             : "internal consistency check failed - cannot continue");
        er_errors++;
        va_end(ap);
        drv_exit(0, 2);
        return;
    }
    va_end(ap);
}

int er_disable(int number) {
    // Numbers 0, 300 and 500 are refused here even where entry_of would answer them.
    bool ok = (number >= 1 && number <= 223) || (number >= 301 && number <= 359) ||
              (number >= 501 && number <= 570);
    const char **e = ok ? entry_of(number) : nullptr;
    if (!e) {
        er_report(ER_WARNING | MSG_INVALID_WARNING_NUMBER, number);
        return 0;
    }
    *e = er_disabled_text;
    return 1;
}

int er_disable_group(const char *name) {
    int matched = 0;
    auto walk = [&](const Group *g, size_t n) {
        for (size_t i = 0; i < n; i++) {
            if (std::strcmp(g[i].name, name) != 0)
                continue;
            matched = 1;
            for (const char *p = g[i].numbers; *p;) {
                char *end;
                // For "183,196,216" the first round reads 183 and stops at the comma, which is
                // stepped over; a round that finds no digits ends the walk.
                long v = std::strtol(p, &end, 10);
                if (end == p)
                    break;
                er_disable(static_cast<int>(v));
                p = *end == ',' ? end + 1 : end;
            }
        }
    };
    walk(front_groups, sizeof front_groups / sizeof *front_groups);
    walk(back_groups, sizeof back_groups / sizeof *back_groups);
    if (!matched)
        er_report(ER_WARNING | MSG_UNRECOGNIZED_W_ARGUMENT, name);
    return matched;
}

void er_begin_file(int announce) {
    if (announce)
        std::fprintf(er_stream ? er_stream : stderr, "\n%s:\n", in_current_name());
    er_statement_line = 0;
}
