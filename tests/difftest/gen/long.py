#!/usr/bin/env python3
"""Writes a C89 program whose work is done in a few long functions.

  long.py SEED

Each long function (100 to 600 statements over the program, the count taken
from the seed) has many locals of the integer types and some doubles, local
arrays, nested for, while and do loops with breaks and continues, if/else
chains, switches (dense, sparse and with few cases), forward gotos, pointer
walks over local and global arrays and calls of small helpers while many
values are live.  At the end every local is folded into a checksum; main
prints the checksum after each call.

The program is free of undefined behaviour: every expression carries a
bound on its magnitude, and an operation whose signed result could overflow
is done in unsigned; divisors are made nonzero and positive; shift counts
are masked; every variable is set where it is declared; an expression with
a side effect reads the changed variable nowhere else.
"""
import random
import sys

INT_MAX = 2 ** 31 - 1
FULL = 2 ** 31          # bound of an int that may hold any value
UFULL = 2 ** 32 - 1     # bound of an unsigned int
DBOUND = 8192.0         # bound kept by every double variable

# type name -> (kind after promotion, bound)
INT_TYPES = {
    'int': ('i', FULL),
    'unsigned': ('u', UFULL),
    'short': ('i', 32768),
    'unsigned short': ('i', 65535),
    'signed char': ('i', 128),
    'unsigned char': ('i', 255),
}
NARROW = {'short': (-32768, 32767), 'unsigned short': (0, 65535), 'signed char': (-128, 127),
          'unsigned char': (0, 255)}
SAFE_INC = ('unsigned', 'short', 'unsigned short', 'signed char', 'unsigned char')


class E:
    def __init__(self, text, kind, bound, ctype=None):
        self.text, self.kind, self.bound, self.ctype = text, kind, bound, ctype


def pow2_cover(b):
    p = 1
    while p < b + 1:
        p *= 2
    return p


class Var:
    def __init__(self, name, ctype, size=0):
        self.name, self.ctype, self.size = name, ctype, size

    def read(self):
        kind, bound = ('d', DBOUND) if self.ctype == 'double' else INT_TYPES[self.ctype]
        return E(self.name, kind, bound, self.ctype)


class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.out = []
        self.helpers = []       # (name, return type, [param types])
        self.globals = []       # scalar Vars
        self.garrays = []       # array Vars

    # ---- expressions

    def const(self):
        r = self.r
        c = r.choice([0, 1, 2, 3, 5, 7, 8, 15, 16, 31, 100, 255, 256, 1000, 32767, 32768, 65535,
                      65536, 123456, 0x7fffffff, -1, -2, -7, -128, -1000, -32768, -100000])
        if c < 0:
            return E('(%d)' % c, 'i', -c)
        if r.random() < 0.3 or c > 0x7fffff:
            return E('%du' % c if c < 0x10000 else '0x%Xu' % c, 'u', UFULL)
        return E('%d' % c, 'i', c)

    def ucast(self, e):
        return e.text if e.kind == 'u' else '(unsigned)%s' % e.text

    def leaf(self, ctx, avoid):
        r = self.r
        pick = r.random()
        if pick < 0.12:
            return self.const()
        if pick < 0.22 and ctx.arrays:
            a = r.choice(ctx.arrays)
            return self.array_read(ctx, a, avoid)
        if pick < 0.28 and self.garrays:
            a = r.choice(self.garrays)
            return self.array_read(ctx, a, avoid)
        if pick < 0.32 and self.globals:
            return r.choice(self.globals).read()
        if pick < 0.36 and ctx.ptrs_valid and ctx.ptrs:
            p, home = r.choice(ctx.ptrs)
            kind, bound = INT_TYPES[home.ctype]
            if r.random() < 0.5:
                return E('(*%s)' % p, kind, bound)
            return E('%s[%d]' % (p, r.randrange(home.size // 2)), kind, bound)
        if pick < 0.44 and ctx.counters:
            name, lo, hi = r.choice(ctx.counters)
            return E(name, 'i', max(abs(lo), abs(hi)))
        vs = [v for v in ctx.ints() if v.name not in avoid]
        if not vs:
            return self.const()
        return r.choice(vs).read()

    def index(self, ctx, a, avoid):
        r = self.r
        fits = [(n, lo, hi) for n, lo, hi in ctx.counters if lo >= 0 and hi < a.size]
        if fits and r.random() < 0.5:
            n, lo, hi = r.choice(fits)
            if r.random() < 0.3 and hi + 1 < a.size:
                return '%s + 1' % n
            return n
        if r.random() < 0.25:
            return str(r.randrange(a.size))
        e = self.expr(ctx, 1, avoid)
        return '%s & %d' % (self.paren(e), a.size - 1)

    def array_read(self, ctx, a, avoid):
        kind, bound = INT_TYPES[a.ctype]
        return E('%s[%s]' % (a.name, self.index(ctx, a, avoid)), kind, bound, a.ctype)

    def paren(self, e):
        return '(%s)' % e.text

    def expr(self, ctx, depth, avoid=()):
        """An integer expression of kind 'i' or 'u' with its bound."""
        r = self.r
        if depth <= 0 or r.random() < 0.25:
            return self.leaf(ctx, avoid)
        op = r.choices(['+', '-', '*', '/', '%', '<<', '>>', '&', '|', '^', 'cmp', '&&', '||',
                        '?:', 'neg', '~', '!', 'cast', 'call', 'dcmp', 'dint'],
                       [8, 6, 5, 3, 3, 3, 3, 4, 3, 4, 5, 2, 2, 4, 1, 2, 1, 3, 3, 1, 1])[0]
        a = self.expr(ctx, depth - 1, avoid)
        if op in ('+', '-', '*'):
            b = self.expr(ctx, depth - 1, avoid)
            res = a.bound + b.bound if op != '*' else a.bound * b.bound
            if a.kind == 'i' and b.kind == 'i' and res <= INT_MAX:
                return E('(%s %s %s)' % (a.text, op, b.text), 'i', res)
            return E('(%s %s %s)' % (self.ucast(a), op, b.text), 'u', UFULL)
        if op in ('/', '%'):
            if r.random() < 0.5:
                d = r.choice([1, 2, 3, 5, 7, 10, 16, 100, 255, 1000, 65536])
                if a.kind == 'i' and r.random() < 0.3:
                    d = -d
                dt, db = ('(%d)' % d if d < 0 else str(d)), abs(d)
            else:
                b = self.expr(ctx, depth - 1, avoid)
                if b.kind == 'u':
                    dt, db = '(%s | 1u)' % b.text, UFULL
                else:
                    m = r.choice([1, 7, 15, 255])
                    dt, db = '((%s & %d) + 1)' % (b.text, m), m + 1
            if a.kind == 'u' or dt.endswith('1u)') or (dt.startswith('(-') and a.bound > INT_MAX):
                kind = 'u'
            else:
                kind = 'i'
            left = a.text if kind == 'i' or a.kind == 'u' else self.ucast(a)
            if op == '/':
                return E('(%s / %s)' % (left, dt), kind, a.bound if kind == 'i' else UFULL)
            return E('(%s %% %s)' % (left, dt), kind, min(a.bound, db) if kind == 'i' else UFULL)
        if op == '<<':
            n = self.shift_count(ctx, depth, avoid)
            return E('(%s << %s)' % (self.ucast(a), n), 'u', UFULL)
        if op == '>>':
            n = self.shift_count(ctx, depth, avoid)
            return E('(%s >> %s)' % (a.text, n), a.kind, a.bound)
        if op in ('&', '|', '^'):
            b = self.expr(ctx, depth - 1, avoid)
            if a.kind == 'u' or b.kind == 'u':
                return E('(%s %s %s)' % (a.text, op, b.text), 'u', UFULL)
            return E('(%s %s %s)' % (a.text, op, b.text), 'i', min(FULL, pow2_cover(max(a.bound, b.bound))))
        if op == 'cmp':
            b = self.expr(ctx, depth - 1, avoid)
            return E('(%s %s %s)' % (a.text, r.choice(['<', '<=', '>', '>=', '==', '!=']), b.text), 'i', 1)
        if op in ('&&', '||'):
            b = self.expr(ctx, depth - 1, avoid)
            return E('(%s %s %s)' % (a.text, op, b.text), 'i', 1)
        if op == '?:':
            b = self.expr(ctx, depth - 1, avoid)
            c = self.expr(ctx, depth - 1, avoid)
            kind = 'u' if 'u' in (b.kind, c.kind) else 'i'
            return E('(%s ? %s : %s)' % (a.text, b.text, c.text), kind,
                     UFULL if kind == 'u' else max(b.bound, c.bound))
        if op == 'neg':
            if a.kind == 'i' and a.bound <= INT_MAX:
                return E('(-%s)' % a.text, 'i', a.bound)
            return E('(0u - %s)' % a.text, 'u', UFULL)
        if op == '~':
            if a.kind == 'i':
                return E('(~%s)' % a.text, 'i', min(FULL, a.bound + 1))
            return E('(~%s)' % a.text, 'u', UFULL)
        if op == '!':
            return E('(!%s)' % a.text, 'i', 1)
        if op == 'cast':
            t = r.choice(list(INT_TYPES))
            kind, bound = INT_TYPES[t]
            return E('((%s)%s)' % (t, a.text), kind, bound, t)
        if op == 'call' and self.helpers:
            e = self.call(ctx, depth, avoid)
            if e.kind == 'd':
                return E('((int)%s)' % e.text, 'i', int(e.bound) + 1)
            return e
        if op in ('dcmp', 'call'):
            x = self.dexpr(ctx, depth - 1, avoid)
            y = self.dexpr(ctx, depth - 1, avoid)
            return E('(%s %s %s)' % (x.text, r.choice(['<', '<=', '>', '>=', '==', '!=']), y.text), 'i', 1)
        x = self.dexpr(ctx, depth - 1, avoid)
        x = self.dscale(x, 30000.0)
        return E('((int)%s)' % x.text, 'i', int(x.bound) + 1)

    def shift_count(self, ctx, depth, avoid):
        if self.r.random() < 0.5:
            return str(self.r.randrange(32))
        b = self.expr(ctx, depth - 1, avoid)
        return '(%s & 31)' % b.text

    def cond(self, ctx, depth=2, avoid=()):
        r = self.r
        a = self.expr(ctx, depth - 1, avoid)
        if r.random() < 0.6:
            b = self.expr(ctx, depth - 1, avoid) if r.random() < 0.6 else self.const()
            return '%s %s %s' % (a.text, r.choice(['<', '<=', '>', '>=', '==', '!=']), b.text)
        return a.text

    # ---- doubles

    def dexpr(self, ctx, depth, avoid=()):
        r = self.r
        ds = [v for v in ctx.doubles() if v.name not in avoid]
        if depth <= 0 or r.random() < 0.3:
            pick = r.random()
            if pick < 0.5 and ds:
                return r.choice(ds).read()
            if pick < 0.75:
                c = r.choice([0.5, 1.0, 0.25, 3.0, -1.5, 100.0, 0.1, 7.75, -0.375, 1024.0])
                return E('%r' % c if c >= 0 else '(%r)' % c, 'd', abs(c))
            a = self.expr(ctx, 1, avoid)
            return E('((double)%s)' % a.text, 'd', float(a.bound))
        op = r.choice(['+', '-', '*', '/', '?:', 'call'])
        a = self.dexpr(ctx, depth - 1, avoid)
        if op in ('+', '-'):
            b = self.dexpr(ctx, depth - 1, avoid)
            return E('(%s %s %s)' % (a.text, op, b.text), 'd', a.bound + b.bound)
        if op == '*':
            b = self.dexpr(ctx, depth - 1, avoid)
            if a.bound * b.bound > 1e12:
                b = self.dscale(b, 1.0)
            return E('(%s * %s)' % (a.text, b.text), 'd', a.bound * b.bound)
        if op == '/':
            b = self.dexpr(ctx, depth - 1, avoid)
            b = self.dscale(b, 1000.0)
            return E('(%s / (%s * %s + 1.0))' % (a.text, b.text, b.text), 'd', a.bound)
        if op == '?:':
            b = self.dexpr(ctx, depth - 1, avoid)
            return E('(%s ? %s : %s)' % (self.cond(ctx, 2, avoid), a.text, b.text), 'd', max(a.bound, b.bound))
        hs = [h for h in self.helpers if h[1] == 'double']
        if not hs:
            return a
        return self.call(ctx, depth, avoid, hs[0])

    def dscale(self, e, limit):
        """e multiplied by a power of two that brings its bound under limit."""
        k = 1.0
        while e.bound * k > limit:
            k /= 2
        if k == 1.0:
            return e
        return E('(%s * %r)' % (e.text, k), 'd', e.bound * k)

    # ---- calls

    def arg(self, ctx, depth, avoid, t):
        if t == 'double':
            return self.dscale(self.dexpr(ctx, depth - 1, avoid), DBOUND).text
        return self.expr(ctx, depth - 1, avoid).text

    def call(self, ctx, depth, avoid, h=None):
        h = h or self.r.choice(self.helpers)
        name, rt, params = h
        text = '%s(%s)' % (name, ', '.join(self.arg(ctx, depth, avoid, t) for t in params))
        if rt == 'double':
            return E(text, 'd', DBOUND)
        kind, bound = INT_TYPES[rt]
        return E(text, kind, bound, rt)

    # ---- statements

    def emit(self, ind, text):
        self.out.append('    ' * ind + text)

    def assign_to(self, ctx, v, e):
        """v = e with e made to fit a double v."""
        if v.ctype == 'double':
            e = self.dscale(e, DBOUND)
        return '%s = %s;' % (v.name, e.text)

    def stmt_assign(self, ctx, ind):
        r = self.r
        ints = ctx.ints()
        pick = r.random()
        if pick < 0.15 and ctx.doubles():
            v = r.choice(ctx.doubles())
            e = self.dexpr(ctx, 3)
            if r.random() < 0.5:
                # keep the old value in: v = v * 0.5 + e * k
                e = self.dscale(e, DBOUND / 2)
                e = E('(%s * 0.5 + %s)' % (v.name, e.text), 'd', DBOUND)
            self.emit(ind, self.assign_to(ctx, v, e))
            return
        v = r.choice(ints)
        if pick < 0.5:
            self.emit(ind, '%s = %s;' % (v.name, self.expr(ctx, 3).text))
        elif pick < 0.75:
            op = r.choice(['+=', '-=', '*=', '^=', '|=', '&=', '/=', '%=', '>>=', '<<='])
            e = self.expr(ctx, 2)
            if op in ('+=', '-=', '*='):
                rhs = self.ucast(e)
            elif op in ('/=', '%='):
                rhs = '((%s & 63) + 1)' % e.text if e.kind == 'i' else '(%s | 1u)' % e.text
            elif op in ('>>=', '<<='):
                if op == '<<=' and v.ctype != 'unsigned':
                    op = '>>='
                rhs = '(%s & 31)' % e.text
            else:
                rhs = e.text
            self.emit(ind, '%s %s %s;' % (v.name, op, rhs))
        elif pick < 0.85:
            vs = [x for x in ints if x.ctype in SAFE_INC]
            v = r.choice(vs) if vs else v
            if v.ctype in SAFE_INC:
                self.emit(ind, r.choice(['%s++;', '%s--;', '++%s;', '--%s;']) % v.name)
            else:
                self.emit(ind, '%s = %s;' % (v.name, self.expr(ctx, 2).text))
        else:
            # a side effect inside an expression; the changed variable is read nowhere else
            vs = [x for x in ints if x.ctype in SAFE_INC and x is not v]
            if not vs:
                self.emit(ind, '%s = %s;' % (v.name, self.expr(ctx, 2).text))
                return
            w = r.choice(vs)
            e = self.expr(ctx, 2, avoid=(w.name,))
            side = r.choice(['%s++', '%s--', '++%s', '--%s']) % w.name
            if r.random() < 0.3:
                side = '(%s += %s)' % (w.name, self.ucast(self.expr(ctx, 1, avoid=(w.name,))))
            if e.kind == 'i' and e.bound < 2 ** 24 and r.random() < 0.5:
                self.emit(ind, '%s = %s + %s;' % (v.name, e.text, side))
            else:
                self.emit(ind, '%s = %s ^ %s;' % (v.name, side, e.text))

    def stmt_array(self, ctx, ind):
        r = self.r
        a = r.choice(ctx.arrays + self.garrays)
        idx = self.index(ctx, a, ())
        e = self.expr(ctx, 3)
        op = r.choice(['=', '=', '+=', '^=', '-='])
        rhs = self.ucast(e) if op in ('+=', '-=') else e.text
        self.emit(ind, '%s[%s] %s %s;' % (a.name, idx, op, rhs))

    def stmt_if(self, ctx, ind, budget):
        r = self.r
        self.emit(ind, 'if (%s) {' % self.cond(ctx, 3))
        self.block(ctx, ind + 1, budget)
        for _ in range(r.choice([0, 0, 1, 1, 2, 3])):
            if ctx.left <= 0:
                break
            self.emit(ind, '} else if (%s) {' % self.cond(ctx, 3))
            self.block(ctx, ind + 1, budget)
        if r.random() < 0.6 and ctx.left > 0:
            self.emit(ind, '} else {')
            self.block(ctx, ind + 1, budget)
        self.emit(ind, '}')

    def loop_room(self, ctx):
        d = len(ctx.counters)
        if d >= len(ctx.counter_names):
            return 0
        room = 2000 // ctx.trips
        return min(room, 24 if d == 0 else 8)

    def stmt_loop(self, ctx, ind, budget):
        r = self.r
        room = self.loop_room(ctx)
        if room < 2:
            return self.stmt_assign(ctx, ind)
        n = r.randint(2, room)
        i = ctx.counter_names[len(ctx.counters)]
        kind = r.choice(['for', 'for', 'fordown', 'forstep', 'while', 'do'])
        if kind == 'for':
            self.emit(ind, 'for (%s = 0; %s < %d; %s++) {' % (i, i, n, i))
            rng = (0, n - 1)
        elif kind == 'fordown':
            self.emit(ind, 'for (%s = %d; %s >= 0; %s--) {' % (i, n - 1, i, i))
            rng = (0, n - 1)
        elif kind == 'forstep':
            s = r.randint(2, 3)
            self.emit(ind, 'for (%s = 1; %s <= %d; %s += %d) {' % (i, i, n, i, s))
            rng = (1, n)
        elif kind == 'while':
            self.emit(ind, '%s = 0;' % i)
            extra = '' if r.random() < 0.5 else ' && %s' % self.cond(ctx, 2)
            self.emit(ind, 'while (%s < %d%s) {' % (i, n, extra))
            self.emit(ind + 1, '%s++;' % i)
            rng = (1, n)
        else:
            self.emit(ind, '%s = 0;' % i)
            self.emit(ind, 'do {')
            self.emit(ind + 1, '%s++;' % i)
            rng = (1, n)
        ctx.counters.append((i,) + rng)
        ctx.trips *= n
        ctx.loops += 1
        self.block(ctx, ind + 1, budget)
        ctx.loops -= 1
        ctx.trips //= n
        ctx.counters.pop()
        if kind == 'do':
            extra = '' if r.random() < 0.5 else ' && %s' % self.cond(ctx, 2)
            self.emit(ind, '} while (%s < %d%s);' % (i, n, extra))
        else:
            self.emit(ind, '}')

    def stmt_switch(self, ctx, ind, budget):
        r = self.r
        style = r.choice(['dense', 'sparse', 'few'])
        e = self.expr(ctx, 2)
        if style == 'dense':
            m = r.choice([3, 7, 15])
            head = '(%s) & %d' % (e.text, m)
            values = sorted(r.sample(range(m + 1), r.randint(max(2, m // 2), m + 1)))
        elif style == 'sparse':
            head = e.text
            values = sorted(r.sample([-100000, -1000, -7, -1, 0, 1, 3, 9, 100, 255, 1000, 4096, 65535,
                                      65536, 1000000, 0x7fffffff], r.randint(3, 8)))
        else:
            head = e.text
            values = r.sample([0, 1, 2, 5, -1, 255], r.randint(1, 2))
        if e.kind == 'u':
            values = sorted(set(v & 0xffffffff for v in values))
        elif e.ctype in NARROW and style != 'dense':
            # a case value is cut to the width of a narrow switch type
            lo, hi = NARROW[e.ctype]
            values = [v for v in values if lo <= v <= hi] or [lo, hi]
        elif e.ctype is None and style != 'dense':
            # folding (x + 0 and the like) may leave a narrow variable's type
            head = '(int)%s' % head
        self.emit(ind, 'switch (%s) {' % head)
        ctx.switches += 1
        for v in values:
            self.emit(ind, 'case %s:' % (('%du' % v) if e.kind == 'u' else ('%d' % v)))
            self.block(ctx, ind + 1, budget)
            if r.random() < 0.8 or v == values[-1]:
                self.emit(ind + 1, 'break;')
        if r.random() < 0.7:
            self.emit(ind, 'default:')
            self.block(ctx, ind + 1, budget)
            self.emit(ind + 1, 'break;')
        ctx.switches -= 1
        self.emit(ind, '}')

    def stmt_jump(self, ctx, ind):
        r = self.r
        choices = []
        if ctx.loops:
            choices += ['break', 'continue']
        if ctx.labels:
            choices += ['goto']
        if not choices:
            return self.stmt_assign(ctx, ind)
        k = r.choice(choices)
        c = self.cond(ctx, 2)
        if k == 'goto':
            self.emit(ind, 'if (%s) goto %s;' % (c, r.choice(ctx.labels)))
        elif k == 'break' and ctx.switches and r.random() < 0.5:
            self.emit(ind, 'if (%s) break;' % c)
        else:
            self.emit(ind, 'if (%s) %s;' % (c, k))

    def stmt_call(self, ctx, ind):
        r = self.r
        pick = r.random()
        if ctx.pure:
            # only the helper's own int parameters may be bumped
            pick = 0.6 + 0.4 * pick if pick > 0.3 or not ctx.addressable() else pick
        if pick < 0.3:
            v = r.choice(ctx.addressable())
            self.emit(ind, 'bump(&%s, %s);' % (v.name, self.expr(ctx, 2).text))
        elif pick < 0.45:
            a = r.choice([x for x in ctx.arrays + self.garrays if x.ctype == 'int'])
            self.emit(ind, 'bump(&%s[%s], %s);' % (a.name, self.index(ctx, a, ()), self.expr(ctx, 2).text))
        elif pick < 0.6:
            self.emit(ind, 'fold((unsigned)%s);' % r.choice(ctx.ints()).name)
        elif not self.helpers:
            self.stmt_assign(ctx, ind)
        else:
            v = r.choice(ctx.ints() + ctx.doubles())
            h = r.choice(self.helpers)
            e = self.call(ctx, 3, (), h)
            if v.ctype != 'double' and e.kind == 'd':
                e = E('(int)%s' % e.text, 'i', DBOUND)
            elif v.ctype == 'double' and e.kind != 'd':
                e = E('(double)%s' % e.text, 'd', float(e.bound))
            if v.ctype != 'double' and r.random() < 0.5:
                x = self.expr(ctx, 2)
                e = E('(%s ^ %s)' % (self.ucast(e), x.text), 'u', UFULL)
            self.emit(ind, self.assign_to(ctx, v, e))

    def stmt_walk(self, ctx, ind):
        """A pointer walk over the pointer's array; the pointer is set back into
        the array's first half after it."""
        r = self.r
        if not ctx.ptrs:
            return self.stmt_assign(ctx, ind)
        p, home = r.choice(ctx.ptrs)
        ctx.ptrs_valid = False
        acc = r.choice(ctx.ints())
        start = r.randrange(home.size // 2)
        as_while = r.random() < 0.5
        if as_while:
            self.emit(ind, '%s = %s + %d;' % (p, home.name, start))
            self.emit(ind, 'while (%s != %s + %d) {' % (p, home.name, home.size))
        else:
            self.emit(ind, 'for (%s = %s + %d; %s < %s + %d; %s++) {' % (p, home.name, start, p, home.name,
                                                                         home.size, p))
        e = self.expr(ctx, 2)
        self.emit(ind + 1, '%s = %s;' % (acc.name, self.walk_value('*%s' % p, acc, e)))
        if r.random() < 0.5:
            e2 = self.expr(ctx, 2)
            self.emit(ind + 1, '*%s = *%s %s %s;' % (p, p, r.choice(['+', '^', '-', '|']), self.ucast(e2)))
        if r.random() < 0.3:
            self.emit(ind + 1, 'if (%s) break;' % self.cond(ctx, 2))
        if as_while:
            self.emit(ind + 1, '%s++;' % p)
        self.emit(ind, '}')
        # the pointer may be past the end until it is set back
        self.emit(ind, '%s = %s + (%s & %d);' % (p, home.name, self.expr(ctx, 2).text, home.size // 2 - 1))
        ctx.ptrs_valid = True

    def walk_value(self, deref, acc, e):
        """The accumulator folded with the element the walk is on."""
        r = self.r
        op = r.choice(['+', '^', '-', '*'])
        return '(%s * 31u) %s ((unsigned)%s %s %s)' % (self.ucast(acc.read()), r.choice(['+', '^']),
                                                        deref, op, self.ucast(e))

    def stmt_rotate(self, ctx, ind):
        """Values exchanged or rotated through a temporary."""
        r = self.r
        by_type = {}
        for v in ctx.ints():
            by_type.setdefault(v.ctype, []).append(v)
        groups = [g for t, g in by_type.items() if len(g) >= 2 and t in ctx.swap_temps]
        if not groups:
            return self.stmt_assign(ctx, ind)
        g = r.choice(groups)
        vs = r.sample(g, min(len(g), r.randint(2, 3)))
        tmp = ctx.swap_temps[g[0].ctype]
        self.emit(ind, '%s = %s;' % (tmp, vs[0].name))
        for a, b in zip(vs, vs[1:]):
            self.emit(ind, '%s = %s;' % (a.name, b.name))
        self.emit(ind, '%s = %s;' % (vs[-1].name, tmp))

    def stmt_block(self, ctx, ind, budget):
        """A block with its own temporaries, read and folded back in."""
        r = self.r
        n = r.randint(1, 3)
        scope = []
        self.emit(ind, '{')
        for k in range(n):
            t = r.choice(list(INT_TYPES))
            v = Var('t%d' % ctx.next_temp(), t)
            self.emit(ind + 1, '%s %s = %s;' % (t, v.name, self.expr(ctx, 2).text))
            scope.append(v)
        ctx.scopes.append(scope)
        self.block(ctx, ind + 1, budget)
        ctx.scopes.pop()
        w = r.choice(ctx.ints())
        self.emit(ind + 1, '%s ^= %s;' % (w.name, ' + '.join('(unsigned)%s' % v.name for v in scope)))
        self.emit(ind, '}')

    def stmt(self, ctx, ind, budget):
        ctx.left -= 1
        r = self.r
        nest = ctx.depth < 5 and ctx.left > 3
        if ctx.pure:
            # a helper changes nothing but its own locals: calls in one
            # expression may come in either order
            kinds, weights = ['assign', 'call'], [30, 6]
        else:
            kinds = ['assign', 'array', 'call', 'jump', 'rotate', 'walk', 'global']
            weights = [30, 10, 8, 6, 2, 3, 2]
        if nest:
            kinds += ['if', 'loop', 'switch', 'block', 'goto']
            weights += [9, 9, 4, 3, 3]
        k = r.choices(kinds, weights)[0]
        ctx.depth += 1
        if k == 'assign':
            self.stmt_assign(ctx, ind)
        elif k == 'array':
            self.stmt_array(ctx, ind)
        elif k == 'call':
            self.stmt_call(ctx, ind)
        elif k == 'jump':
            self.stmt_jump(ctx, ind)
        elif k == 'rotate':
            self.stmt_rotate(ctx, ind)
        elif k == 'walk':
            self.stmt_walk(ctx, ind)
        elif k == 'global':
            self.stmt_global(ctx, ind)
        elif k == 'if':
            self.stmt_if(ctx, ind, budget)
        elif k == 'loop':
            self.stmt_loop(ctx, ind, budget)
        elif k == 'switch':
            self.stmt_switch(ctx, ind, budget)
        elif k == 'block':
            self.stmt_block(ctx, ind, budget)
        else:
            self.stmt_goto(ctx, ind, budget)
        ctx.depth -= 1

    def stmt_global(self, ctx, ind):
        r = self.r
        g = r.choice(self.globals)
        e = self.expr(ctx, 2)
        if r.random() < 0.5:
            self.emit(ind, '%s = %s;' % (g.name, e.text))
        else:
            self.emit(ind, '%s += %s;' % (g.name, self.ucast(e)))

    def stmt_goto(self, ctx, ind, budget):
        """A forward goto over the following statements; nested statements may
        jump to the label too."""
        label = 'L%d' % ctx.next_label()
        self.emit(ind, 'if (%s) goto %s;' % (self.cond(ctx, 2), label))
        ctx.labels.append(label)
        for _ in range(self.r.randint(1, 4)):
            if ctx.left <= 0:
                break
            self.stmt(ctx, ind, budget)
        ctx.labels.remove(label)
        self.emit(ind, '%s: ;' % label)

    def block(self, ctx, ind, budget):
        n = self.r.randint(1, max(1, budget))
        for _ in range(n):
            if ctx.left <= 0:
                break
            self.stmt(ctx, ind, max(1, budget - 1))

    # ---- the program

    def helper(self, k):
        r = self.r
        rt = r.choice(['unsigned', 'int', 'short', 'unsigned char', 'int', 'unsigned', 'double'] if k else
                      ['double'])
        nparams = r.randint(1, 5)
        params = [r.choice(['int', 'unsigned', 'short', 'unsigned char', 'signed char', 'double'])
                  for _ in range(nparams)]
        name = 'h%d' % k
        ctx = Ctx(self, [Var('a%d' % i, t) for i, t in enumerate(params)], [], [], [])
        self.out.append('static %s %s(%s)' % (rt, name, ', '.join('%s a%d' % (t, i) for i, t in enumerate(params))))
        self.out.append('{')
        for v in ctx.vars:
            if v.ctype == 'double':
                ctx.vars.append(Var('x%s' % v.name, 'int'))
                self.out.append('    int x%s = (int)%s;' % (v.name, v.name))
                break
        ctx.pure = True
        ctx.left = r.randint(1, 5)
        while ctx.left > 0:
            self.stmt(ctx, 1, 1)
        if rt == 'double':
            e = self.dscale(self.dexpr(ctx, 2), DBOUND)
        else:
            e = self.expr(ctx, 3)
        self.out.append('    return %s;' % e.text)
        self.out.append('}')
        self.out.append('')
        self.helpers.append((name, rt, params))

    def long_function(self, k, nstmts):
        r = self.r
        nparams = r.randint(1, 4)
        params = [Var('p%d' % i, r.choice(['int', 'unsigned', 'short', 'unsigned char'])) for i in range(nparams)]
        nvars = r.randint(8, 40)
        types = list(INT_TYPES)
        local = [Var('v%d' % i, r.choice(types + ['int', 'unsigned', 'unsigned'])) for i in range(nvars)]
        doubles = [Var('d%d' % i, 'double') for i in range(r.randint(0, 4))]
        arrays = [Var('la%d' % i, r.choice(types), r.choice([4, 8, 16, 32])) for i in range(r.randint(1, 4))]
        if not any(a.ctype == 'int' for a in arrays):
            arrays.append(Var('la%d' % len(arrays), 'int', 8))
        ptr_homes = r.sample(arrays + self.garrays, min(len(arrays) + len(self.garrays), r.randint(0, 3)))
        ptrs = [('q%d' % i, a) for i, a in enumerate(ptr_homes)]
        temps = {}
        ctx = Ctx(self, params + local + doubles, arrays, ptrs, ['i0', 'i1', 'i2', 'i3'])
        ctx.swap_temps = temps
        name = 'f%d' % k
        self.out.append('static unsigned %s(%s)' % (name, ', '.join('%s %s' % (v.ctype, v.name) for v in params)))
        self.out.append('{')
        for v in local:
            init = self.expr(Ctx(self, params, [], [], []), 1).text if r.random() < 0.5 else self.const().text
            self.emit(1, '%s %s = %s;' % (v.ctype, v.name, init))
        for v in doubles:
            self.emit(1, 'double %s = %r;' % (v.name, r.choice([0.0, 1.5, -2.25, 100.0, 0.1])))
        for a in arrays:
            vals = [str(r.randrange(0, 128)) for _ in range(r.randint(1, a.size))]
            self.emit(1, '%s %s[%d] = {%s};' % (a.ctype, a.name, a.size, ', '.join(vals)))
        for p, a in ptrs:
            self.emit(1, '%s *%s = %s + %d;' % (a.ctype, p, a.name, r.randrange(a.size // 2)))
        for t in INT_TYPES:
            if sum(1 for v in local if v.ctype == t) >= 2:
                temps[t] = 's_%s' % t.replace(' ', '_')
                self.emit(1, '%s %s = 0;' % (t, temps[t]))
        self.emit(1, 'int i0 = 0, i1 = 0, i2 = 0, i3 = 0;')
        ctx.left = nstmts
        while ctx.left > 0:
            self.stmt(ctx, 1, 6)
        for v in params + local:
            self.emit(1, 'fold((unsigned)%s);' % v.name)
        for v in doubles:
            self.emit(1, 'fold((unsigned)(int)(%s * 64.0));' % v.name)
        for a in arrays:
            self.emit(1, 'for (i0 = 0; i0 < %d; i0++)' % a.size)
            self.emit(2, 'fold((unsigned)%s[i0]);' % a.name)
        self.emit(1, 'return crc ^ (unsigned)%s;' % r.choice(local).name)
        self.out.append('}')
        self.out.append('')
        return name, params

    def program(self):
        r = self.r
        self.out += ['#include <stdio.h>', '',
                     'static unsigned crc = 0xFFFFFFFFu;', '',
                     'static void fold(unsigned v)', '{',
                     '    crc = (crc ^ v) * 16777619u + (crc >> 15);', '}', '',
                     'static void bump(int *p, int v)', '{', '    *p = (int)((unsigned)*p * 3u ^ (unsigned)v);',
                     '}', '']
        for i in range(r.randint(1, 3)):
            t = r.choice(list(INT_TYPES))
            size = r.choice([8, 16, 32])
            a = Var('ga%d' % i, t, size)
            vals = ', '.join(str(r.randrange(-100, 100) if t in ('int', 'short', 'signed char') else r.randrange(256))
                             for _ in range(size))
            self.out.append('static %s %s[%d] = {%s};' % (t, a.name, size, vals))
            self.garrays.append(a)
        if not any(a.ctype == 'int' for a in self.garrays):
            a = Var('ga%d' % len(self.garrays), 'int', 8)
            self.out.append('static int %s[8] = {3, -1, 4, 1, -5, 9, 2, -6};' % a.name)
            self.garrays.append(a)
        for i in range(r.randint(1, 4)):
            t = r.choice(list(INT_TYPES))
            self.out.append('static %s gs%d = %s;' % (t, i, self.const().text))
            self.globals.append(Var('gs%d' % i, t))
        self.out.append('')
        for k in range(r.randint(3, 7)):
            self.helper(k)
        total = r.randint(100, 600)
        nfuncs = r.randint(1, 3)
        shares = [total // nfuncs] * nfuncs
        funcs = [self.long_function(k, n) for k, n in enumerate(shares)]
        self.out += ['int main(void)', '{', '    int k;']
        for name, params in funcs:
            for _ in range(r.randint(1, 2)):
                args = ', '.join(self.const().text for _ in params)
                self.out.append('    fold(%s(%s));' % (name, args))
                self.out.append('    printf("%s %%X\\n", crc);' % name)
        for a in self.garrays:
            self.out.append('    for (k = 0; k < %d; k++)' % a.size)
            self.out.append('        fold((unsigned)%s[k]);' % a.name)
        for v in self.globals:
            self.out.append('    fold((unsigned)%s);' % v.name)
        self.out += ['    printf("checksum = %X\\n", crc);', '    return 0;', '}']
        return '\n'.join(self.out) + '\n'


class Ctx:
    def __init__(self, gen, vars, arrays, ptrs, counter_names):
        self.gen, self.vars, self.arrays, self.ptrs = gen, list(vars), arrays, ptrs
        self.counter_names = counter_names
        self.counters = []      # (name, lowest, highest) of the loops around
        self.scopes = []
        self.labels = []
        self.loops = self.switches = self.depth = 0
        self.trips = 1
        self.left = 0
        self.ptrs_valid = True
        self.pure = False
        self.swap_temps = {}
        self._temp = self._label = 0

    def ints(self):
        vs = [v for v in self.vars if v.ctype != 'double']
        for s in self.scopes:
            vs += s
        return vs

    def doubles(self):
        return [v for v in self.vars if v.ctype == 'double']

    def addressable(self):
        vs = [v for v in self.vars if v.ctype == 'int' and not v.name.startswith('x')]
        if self.pure:
            return vs
        return vs or [Var(a.name + '[0]', 'int') for a in self.arrays if a.ctype == 'int'] or \
            [Var(a.name + '[0]', 'int') for a in self.gen.garrays if a.ctype == 'int']

    def next_temp(self):
        self._temp += 1
        return self._temp

    def next_label(self):
        self._label += 1
        return self._label


def main():
    seed = int(sys.argv[1])
    sys.stdout.write(Gen(seed).program())


if __name__ == '__main__':
    main()
