// Binary file layer: a stdio stream with a 20-byte header, a base position,
// compression, an address size and sticky error flags, and the encoders of
// the debug table writer.  Fixed words are big-endian.
#include <cerrno>
#include <cstring>

#include "dbg_host.h"
#include "libst_internal.h"

namespace asycp {

// Writes a binary file over a stdio stream: gf_open puts out the header, then the encoders append
// values in a form chosen by the settings kept in the GFile. With compression, most numbers take a
// variable length and pairs are stored as differences; without it they are fixed four-byte words.
// Positions are relative to base, so the data may begin inside a larger stream. The encoders
// return nothing, so callers poll gf_has_error, and at most one message is printed per open file.
void gf_report(GFile *gf, int syserror) {
    if (gf->reported)
        return;
    gf->reported = 1;
    const char *name = gf->name ? gf->name : "UNKNOWN";
    if (syserror)
        dbg_message(102, "Error while processing \"%s\"", name);
    else
        dbg_message(3, "Error while processing \"%s\"", name);
}

// Uses the caller's record, or allocates one when rec is null and remembers that for gf_close.
// Gives null on failure, in which case a stream passed in stays open.
GFile *gf_open(GFile *rec, FILE *stream, const char *name, int writing, uint32_t kind,
               uint32_t compress, uint8_t addrSize, uint8_t descriptors, uint8_t rawArrays) {
    if (!writing) {
        libst_unimplemented("reading a GFile");
        return nullptr;
    }
    bool allocated = false;
    if (rec) {
        std::memset(static_cast<void *>(rec), 0, sizeof *rec);
    } else {
        rec = static_cast<GFile *>(dbg_alloc(1, sizeof(GFile)));
        if (!rec)
            return nullptr;
        allocated = true;
    }
    rec->allocated = allocated;
    if (stream) {
        rec->stream = stream;
        rec->owned = 0;
        long pos = std::ftell(stream);
        // A stream that cannot tell its position counts as starting at 0.
        rec->base = pos < 0 ? 0 : int32_t(pos);
    } else {
        rec->stream = name ? dbg_hooks.open_file(name, "wbc") : nullptr;
        rec->owned = 1;
        rec->base = 0;
        if (!rec->stream) {
            if (allocated)
                dbg_free(rec);
            return nullptr;
        }
    }
    if (descriptors)
        dbg_message(4, "GFile desciptors not supported");
    rec->compress = compress;
    // The header uses only fixed-width encoders, whatever compress says, because the compress word
    // is itself part of it: 4 + 12 + 4 = 20 bytes.
    gf_put_byte(rec, 0x7F);
    gf_put_byte(rec, 'M');
    gf_put_byte(rec, 'R');
    gf_put_byte(rec, 'V');
    gf_put_u32(rec, 1);
    gf_put_u32(rec, kind);
    gf_put_u32(rec, compress);
    gf_put_byte(rec, addrSize);
    gf_put_byte(rec, 0);
    gf_put_byte(rec, rawArrays ? 2 : 0);
    gf_put_byte(rec, 0);
    if (std::ferror(rec->stream)) {
        if (rec->owned)
            dbg_hooks.close_file(rec->stream);
        if (allocated)
            dbg_free(rec);
        return nullptr;
    }
    rec->gfVersion = 1;
    rec->kind = kind;
    rec->addrSize = addrSize;
    rec->descriptors = 0;
    rec->rawHostOrder = 1;
    // A copy, so the caller's string need not outlive the file.
    rec->name = dbg_strdup(name);
    rec->writingFile = 1;
    rec->rawArrays = rawArrays;
    rec->mapAddress = -1;
    rec->mapHandle = -1;
    return rec;
}

GFile *gf_open_write(GFile *rec, FILE *stream, const char *name, uint32_t kind, uint32_t compress,
                     uint8_t addrSize, uint8_t descriptors, uint8_t rawArrays) {
    return gf_open(rec, stream, name, 1, kind, compress, addrSize, descriptors, rawArrays);
}

int gf_close(GFile *gf) {
    // Keeps an old error from appearing in the report of a failed close.
    errno = 0;
    int result = 1;
    if (gf->owned && gf->stream) {
        if (dbg_hooks.close_file(gf->stream) != 0) {
            gf_report(gf, 1);
            result = 0;
        }
    }
    // Clearing these fields lets a caller-supplied record be closed again without harm.
    gf->owned = 0;
    gf->stream = nullptr;
    dbg_free(gf->name);
    gf->name = nullptr;
    if (gf->mapped)
        gf_close_memory_map(gf, gf->mapAddress, gf->mapHandle);
    // Must come last; the pointer is dead for the caller afterwards.
    if (gf->allocated)
        dbg_free(gf);
    return result;
}

void gf_close_memory_map(GFile *, int32_t, int32_t) {
    // No memory map is ever established for a GFile here.
}

// With base 100 and the stream at 120 this gives 20. On failure both the result and *out are -1.
int32_t gf_tell(GFile *gf, int32_t *out) {
    long pos = gf->stream ? std::ftell(gf->stream) : -1;
    int32_t r = -1;
    if (pos < 0)
        gf_report(gf, 1);
    else
        r = int32_t(pos) - gf->base;
    if (out)
        *out = r;
    return r;
}

int gf_seek(GFile *gf, int32_t position) {
    if (!gf->stream || std::fseek(gf->stream, long(gf->base) + position, SEEK_SET) != 0) {
        gf_report(gf, 1);
        return -1;
    }
    return 0;
}

int gf_has_error(GFile *gf) {
    if (gf->readError || gf->valueMismatch || gf->badPadding || gf->mapFailure)
        return 1;
    return gf->stream && std::ferror(gf->stream) ? 1 : 0;
}

void gf_expect(GFile *gf, uint32_t value, uint32_t expected) {
    if (value != expected) {
        gf->valueMismatch = 1;
        gf_report(gf, 0);
    }
}

void gf_put_byte(GFile *gf, uint32_t v) { std::fputc(int(v & 0xFFu), gf->stream); }

void gf_put_u16(GFile *gf, uint32_t v) {
    gf_put_byte(gf, v >> 8);
    gf_put_byte(gf, v);
}

void gf_put_u32(GFile *gf, uint32_t v) {
    gf_put_u16(gf, v >> 16);
    gf_put_u16(gf, v);
}

// Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
// 0x02. Zero still takes one byte.
void gf_put_uleb(GFile *gf, uint32_t v) {
    if (!gf->compress) {
        gf_put_u32(gf, v);
        return;
    }
    do {
        uint32_t byte = v & 0x7Fu;
        v >>= 7;
        gf_put_byte(gf, v ? byte | 0x80u : byte);
    } while (v);
}

void gf_put_sleb(GFile *gf, int32_t v) {
    if (!gf->compress) {
        gf_put_u32(gf, uint32_t(v));
        return;
    }
    for (;;) {
        uint32_t byte = uint32_t(v) & 0x7Fu;
        v >>= 7; // arithmetic shift
        // Stops once the rest is pure sign and bit 6 already shows that sign. So -64 fits in 0x40,
        // while 64 needs 0xC0 0x00.
        if ((v == 0 && !(byte & 0x40u)) || (v == -1 && (byte & 0x40u))) {
            gf_put_byte(gf, byte);
            return;
        }
        gf_put_byte(gf, byte | 0x80u);
    }
}

// The shift by one turns the common "none" value -1 into 0, which takes one byte instead of five.
void gf_put_index(GFile *gf, int32_t v) {
    if (gf->compress)
        gf_put_uleb(gf, uint32_t(v) + 1u);
    else
        gf_put_u32(gf, uint32_t(v));
}

namespace {
// Subtracts unsigned, because a signed difference could overflow.
int32_t wrap_diff(int32_t b, int32_t a) { return int32_t(uint32_t(b) - uint32_t(a)); }
} // namespace

void gf_put_pair(GFile *gf, int32_t a, int32_t b) {
    if (!gf->compress) {
        gf_put_u32(gf, uint32_t(a));
        gf_put_u32(gf, uint32_t(b));
        return;
    }
    gf_put_index(gf, a);
    // The pair 100, 103 becomes 101 and +3, two bytes instead of eight.
    gf_put_sleb(gf, wrap_diff(b, a));
}

void gf_put_triple(GFile *gf, int32_t a, int32_t b, int32_t c) {
    if (!gf->compress) {
        gf_put_u32(gf, uint32_t(a));
        gf_put_u32(gf, uint32_t(b));
        gf_put_u32(gf, uint32_t(c));
        return;
    }
    gf_put_index(gf, a);
    gf_put_sleb(gf, wrap_diff(b, a));
    // Relative to b, not a, so a reader must rebuild the values in order.
    gf_put_sleb(gf, wrap_diff(c, b));
}

// The length counts the terminator, which is written too. Null is thus 0 and an empty string is 1
// plus a zero byte, so the two stay distinct.
void gf_put_string(GFile *gf, const char *s) {
    if (!s) {
        gf_put_uleb(gf, 0);
        return;
    }
    uint32_t n = uint32_t(std::strlen(s));
    gf_put_uleb(gf, n + 1);
    std::fwrite(s, 1, n + 1, gf->stream);
}

void gf_put_addr(GFile *gf, const gadr *g) {
    if (gf->addrSize == 8)
        gf_put_u32(gf, g->high);
    gf_put_u32(gf, g->low);
}

// The first address keeps its fixed width even when compressing. With 8-byte addresses the two
// halves are subtracted separately, without a borrow between them.
void gf_put_addr_pair(GFile *gf, const gadr *g, const gadr *h) {
    if (!gf->compress) {
        gf_put_addr(gf, g);
        gf_put_addr(gf, h);
        return;
    }
    if (gf->addrSize == 8) {
        gf_put_addr(gf, g);
        gf_put_sleb(gf, int32_t(h->high - g->high));
        gf_put_sleb(gf, int32_t(h->low - g->low));
    } else {
        gf_put_u32(gf, g->low);
        gf_put_sleb(gf, int32_t(h->low - g->low));
    }
}

void gf_pad_align(GFile *gf, uint32_t size) {
    if (size <= 1)
        return;
    int32_t pos = gf_tell(gf, nullptr);
    if (pos < 0)
        return;
    uint32_t r = uint32_t(pos) % size;
    if (r == 0)
        return;
    // At position 10 with size 4, two bytes are missing, and the countdown writes 0xAC, 0xAB.
    uint32_t k = size - r;
    for (uint32_t i = k; i >= 1; --i)
        gf_put_byte(gf, 0xAAu + i);
}

// Raw arrays are aligned to 4 and stored low byte first, unlike the other numbers. An empty array
// writes nothing, not even padding.
void gf_put_int_array(GFile *gf, const int32_t *array, int32_t n) {
    if (n <= 0)
        return;
    if (gf->rawArrays)
        gf_pad_align(gf, 4);
    for (int32_t i = 0; i < n; ++i) {
        uint32_t v = uint32_t(array[i]);
        if (gf->rawArrays) {
            gf_put_byte(gf, v);
            gf_put_byte(gf, v >> 8);
            gf_put_byte(gf, v >> 16);
            gf_put_byte(gf, v >> 24);
        } else {
            gf_put_u32(gf, v);
        }
    }
}

} // namespace asycp
