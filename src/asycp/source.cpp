// Source lines and statements: reading and storing lines, replaying them in
// later file passes, the statement loop of one file, the statement reader
// and the byte output of pass 2.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>

#include "asycp.h"
#include "debuginfo.h"
#include "listing.h"

namespace asycp {

const char *main_source_name = nullptr;
bool line_store_on = true;

namespace {

constexpr int32_t kMarkFileStart = -809;
constexpr int32_t kMarkIncludeEnd = -666;

struct StoredLine {
    const char *text;
    int32_t line;
    bool nul = false;  // the line held a NUL byte, which ends the text
};
std::vector<StoredLine> g_store;
size_t g_replay = 0;

std::string g_injected;
size_t g_injected_pos = 0;

// The file being read in the first sub-pass (or with the line store off).
InputFile g_in;
std::string g_line;  // current line when it is not stored

int g_file_seq = 0;
uint64_t g_lines_read = 0;
Stmt g_stmt;
bool g_line_nul = false;  // the current line held a NUL byte
std::unordered_map<std::string, std::shared_ptr<const SourceText>> g_texts;

// A source is read whole into memory: a larger file (or an endless
// device) is refused.
constexpr size_t kMaxSourceBytes = size_t(1) << 28;

// The block that holds a source's bytes, with room for a NUL after them.  A large one is laid out on
// huge pages where the system allows: filling it a small page at a time
// cost more than all the work on its lines.
constexpr size_t kHugePage = size_t(2) << 20;

std::unique_ptr<char[], SourceText::Release> text_block(size_t size) {
    void *block;
    if (size >= kHugePage / 2) {
        size_t rounded = (size + kHugePage)  & ~(kHugePage - 1);
        block = std::aligned_alloc(kHugePage, rounded);
        if (block)
            madvise(block, rounded, MADV_HUGEPAGE);
    } else {
        block = std::malloc(size + 1);
    }
    if (!block)
        throw std::bad_alloc();
    return std::unique_ptr<char[], SourceText::Release>(static_cast<char *>(block));
}

void store_line(const char *text, int32_t line, bool nul = false) {
    g_store.push_back({text, line, nul});
}

void check_file_size(const std::string &name, size_t size) {
    if (pass != 1 || subpass != 1)
        return;
    if (trace_on('v'))
        std::printf("checkfilesize(%s) size=%d\n", name.c_str(), int32_t(size));
    if (size > 1048576)
        line_store_on = false;
}

} // namespace

void SourceText::Release::operator()(char *block) const { std::free(block); }

InputFile &current_input() { return g_in; }

uint64_t source_lines_read() { return g_lines_read; }

bool open_source(const char *name, bool top) {
    if (subpass != 1 && line_store_on)
        return true;
    // Without the line store every file pass reads the sources again: the
    // texts read in the first one are kept for the later ones.
    if (subpass != 1) {
        auto cached = g_texts.find(name);
        if (cached != g_texts.end()) {
            g_in = InputFile{cached->second, 0, true};
            return true;
        }
    }
    FILE *in = gen_fopen(name, "rb");
    auto text = std::make_shared<SourceText>();
    std::string rest;  // what the size of a regular file did not cover
    bool special = false;  // a NUL or Ctrl-Z byte was read
    int err = in ? 0 : errno ? errno : ENOENT;
    struct stat st {};
    if (in && fstat(fileno(in), &st) == 0 && S_ISDIR(st.st_mode))
        err = EISDIR;
    if (in && !err) {
        // A regular file is read into a block of its size, which is not
        // cleared first: the reads fill what is used of it.  Each piece is
        // looked at for NUL and Ctrl-Z bytes while it is fresh in the cache.
        if (S_ISREG(st.st_mode) && st.st_size > 0 && uint64_t(st.st_size) <= kMaxSourceBytes) {
            size_t size = size_t(st.st_size);
            text->bytes = text_block(size);
            char *to = text->bytes.get();
            constexpr size_t kPiece = size_t(1) << 18;
            while (text->length < size) {
                size_t got = std::fread(to + text->length, 1, std::min(kPiece, size - text->length), in);
                if (got == 0)
                    break;
                if (!special)
                    special = std::memchr(to + text->length, '\0', got) ||
                              std::memchr(to + text->length, 26, got);
                text->length += got;
            }
        }
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) {
            if (text->length + rest.size() + n > kMaxSourceBytes) {
                err = EFBIG;
                break;
            }
            rest.append(buf, n);
            if (!special)
                special = std::memchr(buf, '\0', n) || std::memchr(buf, 26, n);
        }
        if (!err && std::ferror(in))
            err = errno ? errno : EIO;
    }
    if (in)
        std::fclose(in);
    if (err) {
        if (top)
            std::fprintf(stderr, "%s: %s\n", name, std::strerror(err));
        return false;
    }
    if (!rest.empty()) {
        auto whole = text_block(text->length + rest.size());
        if (text->length)
            std::memcpy(whole.get(), text->bytes.get(), text->length);
        std::memcpy(whole.get() + text->length, rest.data(), rest.size());
        text->bytes = std::move(whole);
        text->length += rest.size();
    }
    text->plain = !special;
    if (text->bytes) {
        char *bytes = text->bytes.get();
        bytes[text->length] = '\0';
        if (text->plain && !std::memchr(bytes, '\r', text->length)) {
            for (char *lf = bytes; (lf = static_cast<char *>(std::memchr(lf, '\n', size_t(bytes + text->length - lf))));)
                *lf++ = '\0';
            text->split = true;
        }
    }
    std::shared_ptr<const SourceText> shared = std::move(text);
    g_in = InputFile{shared, 0, true};
    if (top)
        check_file_size(name, shared->size());
    if (!line_store_on)
        g_texts[name] = shared;
    if (top) {
        if (subpass == 1 && line_store_on) {
            // Room for the file's lines at once: copying the store as it
            // grew cost a tenth of a macro-heavy run.
            const char *b = shared->data();
            g_store.reserve(g_store.size() + 2 +
                            size_t(b ? std::count(b, b + shared->size(), shared->split ? '\0' : '\n') : 0));
            store_line(pool_strcpy(name, std::strlen(name)), kMarkFileStart);
        }
    }
    return true;
}

namespace {

void set_current_line(const char *text, size_t length) {
    lex_new_line(text, length);
}

// One physical line from the injected text or the file.
bool read_line() {
    // The line is taken into g_line, whose room is kept from line to line,
    // unless it can be read in place.
    bool nul = false;
    const char *line = nullptr;
    size_t line_len = 0;
    bool injected = g_injected_pos < g_injected.size();
    if (injected) {
        size_t e = g_injected.find('\n', g_injected_pos);
        if (e == std::string::npos)
            e = g_injected.size();
        g_line.assign(g_injected, g_injected_pos, e - g_injected_pos);
        g_injected_pos = e + 1;
        if (g_injected_pos >= g_injected.size()) {
            g_injected.clear();
            g_injected_pos = 0;
        }
    } else {
        if (!g_in.open || !g_in.text || g_in.pos >= g_in.text->size())
            return false;
        const SourceText &file = *g_in.text;
        size_t p = g_in.pos;
        size_t n = file.size();
        const char *base = file.data();
        if (file.split) {
            line = base + p;
            line_len = std::strlen(line);
            g_in.pos = p + line_len + 1;
        } else {
            // The line ends at a line feed or a Ctrl-Z, whichever comes first.
            const char *lf = static_cast<const char *>(std::memchr(base + p, '\n', n - p));
            size_t e = lf ? size_t(lf - base) : n;
            if (!file.plain) {
                if (const void *z = std::memchr(base + p, 26, e - p))
                    e = size_t(static_cast<const char *>(z) - base);
            }
            if (e < n && base[e] == 26) {
                // Ctrl-Z ends the file; text before it on the line still counts.
                g_in.pos = n;
            } else {
                g_in.pos = e + 1;
            }
            if (e == p && e < n && base[e] == 26)
                return false;
            size_t len = e - p;
            if (len > 0 && e < n && base[e] == '\n' && base[e - 1] == '\r')
                len--;
            g_line.assign(base + p, len);
            nul = !file.plain && std::memchr(g_line.data(), '\0', len) != nullptr;
        }
        line_no++;
        if (pass == 1 && subpass == 1)
            g_lines_read++;
    }
    if (!line) {
        line = g_line.c_str();
        line_len = g_line.size();
    }
    g_line_nul = nul;
    if (line_store_on) {
        const char *copy = pool_strcpy(line, line_len);
        store_line(copy, injected ? 0 : line_no, nul);
        if (trace_on('s'))
            std::printf("Pass 1 <%s>\n", copy);
        set_current_line(copy, line_len);
    } else {
        if (trace_on('s'))
            std::printf("Pass %d sub %d(!incore)<%s> %d\n", pass, subpass, line, line_no);
        set_current_line(line, line_len);
    }
    return true;
}

} // namespace

void inject_source(const char *text) {
    g_injected = g_injected.substr(std::min(g_injected_pos, g_injected.size())) + text;
    g_injected_pos = 0;
}

void rewind_lines() { g_replay = 0; }

bool next_line() {
    if (subpass == 1 || !line_store_on) {
        for (;;) {
            if (read_line())
                return true;
            if (incl_depth() == 0)
                return false;
            // The end of an included file: the including file goes on.
            if (line_store_on)
                store_line("<end include file>", kMarkIncludeEnd);
            incl_pop();
        }
    }
    while (g_replay < g_store.size() && g_store[g_replay].line < 0) {
        const StoredLine &m = g_store[g_replay];
        if (m.line == kMarkFileStart) {
            main_source_name = m.text;
            msg_file = m.text;
            line_offset = 0;
        } else if (m.line == kMarkIncludeEnd) {
            incl_pop();
        } else {
            panic("negative sourceline in core line list");
        }
        g_replay++;
    }
    if (g_replay >= g_store.size())
        return false;
    const StoredLine &l = g_store[g_replay++];
    line_no = l.line;
    g_line_nul = l.nul;
    set_current_line(l.text, std::strlen(l.text));
    if (trace_on('s'))
        std::printf("Pass %d subpass %d <%s> %d\n", pass, subpass, l.text, l.line);
    return true;
}

Stmt *read_stmt() {
    Stmt *st = &g_stmt;
    st->ntok = 0;
    st->bytes = 0;
    st->gtlt = false;
    st->set_rewritten = false;
    stmt_count++;
    macro_drop_finished();
    st->macro = macro_current();
    if (msl > 0 && macro_next_stmt(st))
        return st;
    for (;;) {
        if (!next_line())
            return nullptr;
        st->ntok = 0;
        st->bytes = 0;
        try {
            // A NUL byte would end the line's text unseen.
            if (g_line_nul)
                diag_abort("illegal character (0x0)");
            for (;;) {
                int32_t code = lex_token();
                Token &t = st->toks[st->ntok++];
                t.code = code;
                t.v = tok_last.v;
                if (!tok_has_value(code))
                    t.v.num = 0;
                st->bytes += tok_bytes(code);
                if (code == TOK_END)
                    break;
                if (st->bytes > kTokenLimitBytes) {
                    // The line is dropped; it is counted as an error so that
                    // the run cannot end as a success without it.
                    if (opt.alt_msgs) {
                        diag_position();
                        diag_error("statement too complicated");
                    } else {
                        diag_position();
                        std::fputs("statement too complicated\n", stderr);
                        error_count++;
                    }
                    throw AbandonStatement{};
                }
            }
        } catch (const AbandonStatement &) {
            if (opt.errmsg_fix) {
                st->ntok = 1;
                st->toks[0].code = TOK_END;
                st->toks[0].v.num = 0;
                st->bytes = 4;
                return st;
            }
            continue;
        }
        break;
    }
    // ".set name, value" is read as "name .set value".
    if (st->ntok >= 3 && st->toks[0].code == TOK_IDENT && st->toks[0].v.text[0] == '.' &&
        std::strcmp(st->toks[0].v.text, ".set") == 0 &&
        st->toks[1].code == TOK_IDENT) {
        if (st->toks[2].code != TOK_COMMA) {
            cur_tokens = st->toks;
            diag_at_token("Invalid .set syntax", &st->toks[2]);
        }
        st->toks[0] = st->toks[1];
        st->toks[1].code = TOK_SET;
        st->toks[1].v.num = 0;
        std::memmove(&st->toks[2], &st->toks[3], sizeof(Token) * size_t(st->ntok - 3));
        st->ntok--;
        st->bytes -= 4;
        st->set_rewritten = true;
    }
    hook_fixup_tokens(st);
    return st;
}

bool assemble_file(const std::string &name) {
    ++g_file_seq;
    main_source_name = pool_strcpy(name.data(), name.size());
    if (subpass == 1 || !msg_file)
        msg_file = main_source_name;
    line_no = 0;
    line_offset = 0;
    incl_reset();
    if (!open_source(name.c_str(), true)) {
        error_count++;
        fatal_error_seen = true;
        return false;
    }
    try {
        debug_file_begin();
    } catch (const AbandonStatement &) {
    }
    for (;;) {
        Stmt *st;
        try {
            st = read_stmt();
        } catch (const AbandonStatement &) {
            continue;
        }
        if (!st)
            break;
        if (trace_on('m')) {
            std::printf("msl=%d mlevel=%d macrodef=%08x ", msl, macrolevel,
                        unsigned(reinterpret_cast<uintptr_t>(macrodef) & 0xFFFFFFFFu));
            std::fflush(stdout);
            diag_tokens(st->toks, nullptr, false);
        }
        if (trace_on('r'))
            macro_trace(st);
        stmt_mark = true;
        cur_tokens = st->toks;
        list_decide(st);
        bool listed = pass == 2 && opt.listing;
        if (listed) {
            list_capture.clear();
            list_capturing = true;
            list_capture_section = cur_section;
        }
        int32_t size = 0;
        uint32_t stmt_start = 0;
        try {
            stmt_resolve(st);
            if (macrodef) {
                macro_record(st);
            } else {
                stmt_start = sect_st[size_t(cur_section)].location;
                size = process_stmt(st, nullptr);
            }
        } catch (const AbandonStatement &) {
            size = 0;
        }
        stmt_mark = false;
        list_capturing = false;
        if (listed && list_this_stmt)
            list_line(list_capture.data(), size, int32_t(list_capture.size()));
        // The location advances after the listing line, which shows where
        // the statement began.
        if (size != 0) {
            uint32_t &loc = sect_st[size_t(cur_section)].location;
            int64_t next = int64_t(loc) + size;
            if (next < 0 || uint64_t(next) > sect_limit(cur_section)) {
                size = 0;
                try {
                    diag_abort("location counter out of range");
                } catch (const AbandonStatement &) {
                }
            } else {
                loc = uint32_t(next);
            }
        }
        try {
            debug_statement_done(size, stmt_start);
        } catch (const AbandonStatement &) {
        }
    }
    try {
        debug_file_end();
    } catch (const AbandonStatement &) {
    }
    if (subpass == 1 || !line_store_on)
        g_in = InputFile{};
    if (dep_requested() && pass == 1 && subpass == 1)
        dep_write(opt.append_inf);
    return true;
}

void emit_bytes(const uint8_t *bytes, int count, uint8_t *listing, const Token *toks) {
    if (pass != 2 || count <= 0)
        return;
    out_place();
    if (!sect_is_bss(cur_section))
        out_write(bytes, size_t(count));
    if (trace_on('l')) {
        char letter = cur_section == 0 ? 't' : cur_section == 1 ? 'd' : cur_section == 2 ? 'b' : 's';
        std::printf("%c %08x ", letter, dot_sym ? dot_sym->val.w0 : 0u);
        std::fflush(stdout);
        if (toks)
            diag_tokens(toks, nullptr, false);
        std::printf("\t   ");
        for (int i = count - 1; i >= 0; i--)
            std::printf("%02x ", bytes[i]);
        std::printf("\n");
    }
    if (listing)
        std::memcpy(listing, bytes, size_t(std::min(count, 256)));
}

} // namespace asycp
