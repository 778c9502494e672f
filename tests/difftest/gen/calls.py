#!/usr/bin/env python3
"""Write a C89 program of calls and returns of every class for one seed.

  calls.py [--trace] SEED

(--trace prints h after each statement of each body, the same program
otherwise: the first line where two runs part shows the statement.)

The program passes 0 to 10 arguments of the character, short, int, float and
double classes, pointers (to locals, parameters, globals, arrays and
structures) and structures and unions by value (1 to about 40 bytes, nested,
with arrays inside); it returns each of these classes, structures among them
both small and large; it uses a returned structure directly (f().m), assigns
it and passes it on; it calls through function pointers, tables of them and
structure members holding them; it recurses to a bounded depth; it calls
inside arguments, conditions and loops, keeps many values live across calls
and has callees change static and global variables.  It prints a checksum
of all it computed.

The program has no undefined behaviour and no unspecified order: integer
arithmetic is done in unsigned and converted, floating values stay small
multiples of a quarter (exact in float), an object whose address a statement
passes is not named elsewhere in that statement, and a function that
changes global or static state (an "effectful" one) is called only as the
outermost call of its statement, so all such changes happen in one order.
Only Python's random.Random(SEED) chooses.
"""
import random
import sys

CTYPE = {'c': 'char', 'sc': 'signed char', 'uc': 'unsigned char', 's': 'short', 'us': 'unsigned short',
         'i': 'int', 'u': 'unsigned', 'f': 'float', 'd': 'double'}
SIZE = {'c': 1, 'sc': 1, 'uc': 1, 's': 2, 'us': 2, 'i': 4, 'u': 4, 'f': 4, 'd': 8}
SCALARS = list(CTYPE)
INTEGRAL = [k for k in SCALARS if k not in ('f', 'd')]
ARRAY_KINDS = ['i', 'u', 's', 'uc', 'd']


def to_u(kind, e):
    """An unsigned of any scalar expression, defined for every value it can hold."""
    return 'dfold(%s)' % e if kind in ('f', 'd') else '(unsigned)(%s)' % e


def from_u(kind, u):
    """A value of KIND from an unsigned expression, always in range."""
    return {
        'c': '(char)((%s) & 0x7Fu)',
        'sc': '(signed char)((int)((%s) & 0xFFu) - 128)',
        'uc': '(unsigned char)(%s)',
        's': '(short)((int)((%s) & 0xFFFFu) - 32768)',
        'us': '(unsigned short)(%s)',
        'i': '((int)((%s) & 0x7FFFFFFFu) - 0x3FFFFFFF)',
        'u': '(%s)',
        'f': '((float)((int)((%s) & 0xFFFu) - 2048) + 0.25f)',
        'd': '((double)((int)((%s) & 0xFFFFu) - 32768) + 0.5)',
    }[kind] % u


# Types: ('s', kind) scalar, ('a', agg) structure or union, ('p', type) pointer to one object,
# ('r', kind) pointer to the first of at least four array elements, ('v',) void (results only).

class Agg:
    def __init__(self, index, union, members):
        self.name = 'A%d' % index
        self.union = union
        self.members = members          # [(name, type, array length or 0)]
        self.active = 0                 # the member a union holds

    def ctype(self):
        return '%s %s' % ('union' if self.union else 'struct', self.name)

    def leaves(self, prefix=''):
        """[(access path, scalar kind, path goes through an array)]."""
        out = []
        members = [self.members[self.active]] if self.union else self.members
        for name, t, n in members:
            for i in range(n) if n else [None]:
                path = prefix + name + ('[%d]' % i if n else '')
                if t[0] == 'a':
                    out += [(p, k, arr or n > 0) for p, k, arr in t[1].leaves(path + '.')]
                else:
                    out.append((path, t[1], n > 0))
        return out

    def size(self):
        sizes = [(type_size(t) * (n or 1)) for _, t, n in self.members]
        return max(sizes) if self.union else sum(sizes)


def type_size(t):
    return SIZE[t[1]] if t[0] == 's' else t[1].size() if t[0] == 'a' else 4


def ctype(t):
    if t[0] == 's':
        return CTYPE[t[1]]
    if t[0] == 'a':
        return t[1].ctype()
    if t[0] == 'p':
        return ctype(t[1]) + ' *'
    if t[0] == 'r':
        return CTYPE[t[1]] + ' *'
    return 'void'


def decl(t, name):
    return '%s %s' % (ctype(t), name) if not ctype(t).endswith('*') else ctype(t) + name


class Func:
    def __init__(self, name, family):
        self.name, self.family = name, family


class Family:
    """Functions of one signature; called directly, through pointers, tables and members."""
    def __init__(self, index, ret, params, effectful, recursive):
        self.index, self.ret, self.params = index, ret, params
        self.effectful, self.recursive = effectful, recursive
        self.funcs = []
        self.typedef = 'fam%d_t' % index
        self.table = 'tab%d' % index
        self.ops = 'ops%d' % index

    def proto_params(self):
        ps = ([('s', 'u')] if self.recursive else []) + self.params
        return ', '.join(ctype(p) for p in ps) or 'void'


class Scope:
    """The variables a function body (or main) may name, and the statement's record of names."""
    def __init__(self, gen, func):
        self.gen, self.func = gen, func
        self.vars = []          # (name, type, array length or 0)
        self.decls = []
        self.fresh = 0
        self.reset()

    def reset(self):
        self.mentioned, self.addressed = set(), set()

    def can_read(self, name):
        return name not in self.addressed

    def read(self, name):
        self.mentioned.add(name)
        return name

    def can_address(self, name):
        return name not in self.addressed and name not in self.mentioned

    def address(self, name):
        self.addressed.add(name)

    def new_local(self, t, n=0, counter=False):
        """A new local; a loop counter (k...) is never assigned nor addressed but by its loop."""
        self.fresh += 1
        name = '%s%d' % ('k' if counter else 'v', self.fresh)
        r = self.gen.r
        if n:
            init = ' = {%s}' % ', '.join(self.gen.const(('s', t[1])) for _ in range(n))
            self.decls.append('    %s %s[%d]%s;' % (ctype(t), name, n, init))
        elif t[0] == 'a':
            self.decls.append('    %s %s;' % (ctype(t), name))
            self.decls.append(('fill', t[1], name, r.randrange(1 << 16)))
        else:
            self.decls.append('    %s = %s;' % (decl(t, name), self.gen.const(t)))
        self.vars.append((name, t, n))
        return name


class Gen:
    def __init__(self, seed, tracing=False):
        self.r = random.Random(seed)
        self.tracing = tracing
        self.aggs, self.families = [], []
        self.mglobals = []      # (name, type, n): globals that effectful functions and main change
        self.pglobals = []
        self.out = []

    # ---- types

    def scalar(self):
        return ('s', self.r.choice(SCALARS))

    def global_kind(self):
        """(type, array length or 0) of a global: a scalar, an array of scalars or an aggregate."""
        r = self.r
        x = r.random()
        if x < 0.5:
            return self.scalar(), 0
        if x < 0.75:
            return ('s', r.choice(ARRAY_KINDS)), r.randint(4, 6)
        return ('a', r.choice(self.aggs)), 0

    def make_aggs(self):
        r = self.r
        for i in range(r.randint(4, 7)):
            union = r.random() < 0.25
            target = r.choice([1, 2, 3, 4, 6, 8, 12, 16, 20, 24, 32, 40])
            members, size = [], 0
            while not members or (size < target and len(members) < 6):
                room = max(1, target - size) if not union else target
                choices = []
                for k in SCALARS:
                    if SIZE[k] <= room:
                        choices.append(('s', k))
                for a in self.aggs:
                    if 0 < a.size() <= room:
                        choices.append(('a', a))
                t = r.choice(choices) if choices else ('s', 'c')
                n = 0
                if r.random() < 0.2 and type_size(t) * 2 <= room:
                    n = r.randint(2, max(2, min(5, room // type_size(t))))
                members.append(('m%d' % len(members), t, n))
                sz = type_size(t) * (n or 1)
                size = max(size, sz) if union else size + sz
            a = Agg(i, union, members)
            if union:
                a.active = r.randrange(len(members))
            self.aggs.append(a)

    def any_type(self, for_result=False):
        r = self.r
        x = r.random()
        if x < 0.45:
            return self.scalar()
        if x < 0.7:
            return ('a', r.choice(self.aggs))
        if x < 0.8 and not for_result:
            return ('r', r.choice(ARRAY_KINDS))
        if x < 0.95:
            return ('p', self.scalar() if r.random() < 0.6 else ('a', r.choice(self.aggs)))
        return ('v',) if for_result else self.scalar()

    # ---- constants and helpers

    def const(self, t):
        r = self.r
        if t[0] == 's':
            k = t[1]
            if k == 'f':
                return '%d.%sf' % (r.randint(-300, 300), r.choice(['25', '5', '75']))
            if k == 'd':
                return '%d.%s' % (r.randint(-3000, 3000), r.choice(['25', '5', '75']))
            lo, hi = {'c': (0, 127), 'sc': (-128, 127), 'uc': (0, 255), 's': (-32768, 32767),
                      'us': (0, 65535), 'i': (-100000, 100000), 'u': (0, 4000000000)}[k]
            v = r.choice([lo, hi, 0, 1, r.randint(lo, hi), r.randint(lo, hi)])
            if k == 'u':
                return '%du' % v
            if k == 's' and v == -32768:
                return '(-32767 - 1)'
            return str(v)
        return '0'

    def helpers(self):
        o = self.out
        o.append('static unsigned crc;')
        o.append('static void mix(unsigned v) { crc = crc * 1103515245u + v + 12345u; }')
        o.append('static unsigned dfold(double d)\n{\n    if (d < 0.0)\n        d = -d;\n'
                 '    while (d >= 1048576.0)\n        d = d / 1048576.0;\n    return (unsigned)(d * 16.0);\n}')
        o.append('static float fclamp(float x)\n{\n    while (x > 4096.0f)\n        x = x - 4096.0f;\n'
                 '    while (x < -4096.0f)\n        x = x + 4096.0f;\n    return x;\n}')
        o.append('static double dclamp(double x)\n{\n    while (x > 1048576.0)\n        x = x - 1048576.0;\n'
                 '    while (x < -1048576.0)\n        x = x + 1048576.0;\n    return x;\n}')
        for a in self.aggs:
            body = ['    s = s * 2654435761u + 7u;\n    p->%s = %s;' % (path, from_u(k, 's >> 7'))
                    for path, k, _ in a.leaves()]
            o.append('static void fill_%s(%s *p, unsigned s)\n{\n%s\n}' % (a.name, a.ctype(), '\n'.join(body)))
            body = ['    h = h * 33u + %s;' % to_u(k, 'p->' + path) for path, k, _ in a.leaves()]
            o.append('static unsigned hash_%s(const %s *p)\n{\n    unsigned h = 5381u;\n%s\n    return h;\n}'
                     % (a.name, a.ctype(), '\n'.join(body)))

    # ---- expressions

    def callable_families(self, fam, effectful):
        """Families a body of FAM may call (all for main); effectful ones only when asked."""
        out = []
        for f in self.families:
            if fam is not None and f.index >= fam.index and not (f is fam and f.recursive):
                continue
            if f.effectful and not effectful:
                continue
            out.append(f)
        return out

    def callee(self, f, sc):
        """The callee expression: a name, a pointer, a table entry or a member."""
        r = self.r
        x = r.random()
        if sc.func is f:
            return f.funcs[0].name
        if x < 0.45 or len(f.funcs) == 1 and x < 0.7:
            return r.choice(f.funcs).name
        if x < 0.7:
            return '%s[%s %% %du]' % (f.table, self.index_expr(sc), len(f.funcs))
        if x < 0.8:
            return '%s[%s %% %du].fn' % (f.ops, self.index_expr(sc), len(f.funcs))
        if x < 0.9:
            # A local pointer to a function of the family.
            sc.fresh += 1
            name = 'fp%d' % sc.fresh
            sc.decls.append('    %s %s = %s;' % (f.typedef, name, r.choice(f.funcs).name))
            return name if r.random() < 0.5 else '(*%s)' % name
        return '(*%s[%d])' % (f.table, r.randrange(len(f.funcs)))

    def index_expr(self, sc):
        cands = [v for v in sc.vars if v[1] == ('s', 'u') and not v[2] and sc.can_read(v[0])]
        if cands and self.r.random() < 0.7:
            return sc.read(self.r.choice(cands)[0])
        return '%du' % self.r.randrange(100)

    def call(self, f, sc, depth):
        args = []
        if f.recursive:
            if sc.func is f:
                args.append('n - 1u')
            else:
                args.append('%s %% 5u' % to_u('u', self.value('u', sc, depth + 1)))
        args += [self.arg(t, sc, depth + 1) for t in f.params]
        return '%s(%s)' % (self.callee(f, sc), ', '.join(args))

    def pure_call_to(self, sc, depth, want):
        """A pure call whose result WANT accepts (a predicate on the result type), or None."""
        fams = [f for f in self.callable_families(sc.func, False) if want(f.ret)]
        if sc.func is not None and sc.func.recursive:
            fams = [f for f in fams if f is not sc.func]
        if not fams or depth > 1 or depth == 1 and self.r.random() < 0.6:
            return None
        f = self.r.choice(fams)
        return f, self.call(f, sc, depth)

    def value(self, kind, sc, depth):
        """An expression of scalar KIND."""
        r = self.r
        x = r.random() if depth < 2 else r.random() * 0.45
        if x < 0.2:
            return self.const(('s', kind))
        if x < 0.45:
            cands = [v for v in sc.vars if sc.can_read(v[0]) and (v[1][0] in 'sa' or v[1][0] in 'pr')]
            if cands:
                name, t, n = r.choice(cands)
                if n:
                    e, k = '%s[%d]' % (name, r.randrange(n)), t[1]
                elif t[0] == 's':
                    e, k = name, t[1]
                elif t[0] == 'a':
                    path, k, _ = r.choice(t[1].leaves())
                    e = '%s.%s' % (name, path)
                elif t[0] == 'r':
                    e, k = '%s[%d]' % (name, r.randrange(4)), t[1]
                elif t[1][0] == 's':
                    e, k = '*' + name, t[1][1]
                else:
                    path, k, _ = r.choice(t[1][1].leaves())
                    e = '%s->%s' % (name, path)
                sc.read(name)
                return e if k == kind else from_u(kind, to_u(k, e))
            if depth >= 2:
                return self.const(('s', kind))
        if x < 0.65:
            got = self.pure_call_to(sc, depth, lambda t: t[0] == 's')
            if got:
                f, e = got
                return e if f.ret[1] == kind else from_u(kind, to_u(f.ret[1], e))
        if x < 0.75:
            got = self.pure_call_to(sc, depth, lambda t: t[0] == 'a' and
                                    any(not arr for _, _, arr in t[1].leaves()))
            if got:
                f, e = got
                path, k, _ = r.choice([l for l in f.ret[1].leaves() if not l[2]])
                e = '%s.%s' % (e, path)
                return e if k == kind else from_u(kind, to_u(k, e))
        if x < 0.85:
            a, b = self.value(kind, sc, depth + 1), self.value(kind, sc, depth + 1)
            if kind == 'f':
                return 'fclamp(%s %s %s)' % (a, r.choice('+-'), b)
            if kind == 'd':
                return 'dclamp(%s %s %s)' % (a, r.choice('+-'), b)
            return from_u(kind, '%s %s %s' % (to_u(kind, a), r.choice(['+', '-', '*', '^', '|']), to_u(kind, b)))
        if x < 0.95:
            ka, kb = r.choice(SCALARS), r.choice(SCALARS)
            c = '%s %s %s' % (to_u(ka, self.value(ka, sc, depth + 1)), r.choice(['<', '>', '==', '!=', '<=']),
                              to_u(kb, self.value(kb, sc, depth + 1)))
            return '(%s ? %s : %s)' % (c, self.value(kind, sc, depth + 1), self.value(kind, sc, depth + 1))
        return self.const(('s', kind))

    def arg(self, t, sc, depth):
        """An argument of type T."""
        r = self.r
        if t[0] == 's':
            return self.value(t[1], sc, depth)
        if t[0] == 'a':
            if r.random() < 0.3:
                got = self.pure_call_to(sc, depth, lambda u: u == t)
                if got:
                    return got[1]
            cands = [v[0] for v in sc.vars if v[1] == t and not v[2] and sc.can_read(v[0])]
            if cands and r.random() < 0.8:
                return sc.read(r.choice(cands))
            name = sc.new_local(t)
            return sc.read(name)
        # Pointers: the address of a variable, an array element, or a pointer passed on.
        cands = []
        for name, vt, n in sc.vars:
            # The globals that effectful functions name are never addressed (a pointer to
            # one could meet its name in one statement), nor are loop counters.
            if name[0] in 'gk' or not sc.can_address(name):
                continue
            if t[0] == 'r' and n >= 4 and vt == ('s', t[1]):
                cands.append((name, name if r.random() < 0.5 else '&%s[0]' % name))
            elif t[0] == 'r' and vt == t:
                cands.append((name, name))
            elif t[0] == 'p' and vt == t[1] and not n:
                cands.append((name, '&' + name))
            elif t[0] == 'p' and vt == t:
                cands.append((name, name))
            elif t[0] == 'p' and n and vt == t[1]:
                cands.append((name, '&%s[%d]' % (name, r.randrange(n))))
        if not cands or r.random() < 0.25:
            if t[0] == 'r':
                name = sc.new_local(('s', t[1]), r.randint(4, 6))
            else:
                name = sc.new_local(t[1])
            cands = [(name, '&' + name if t[0] == 'p' else name)]
        name, e = r.choice(cands)
        sc.address(name)
        return e

    # ---- statements

    def stmt(self, sc, depth, effectful):
        """One statement (a list of lines) that folds what it computes into h."""
        r = self.r
        sc.reset()
        x = r.random()
        effs = [f for f in self.callable_families(sc.func, effectful) if f.effectful]
        if sc.func is not None and sc.func.recursive:
            effs = [f for f in effs if f is not sc.func]
        if effs and x < 0.35:
            return self.eff_stmt(r.choice(effs), sc, depth)
        if x < 0.6:
            k = r.choice(SCALARS)
            return ['h = h * 31u + %s;' % to_u(k, self.value(k, sc, 0))]
        if x < 0.7:
            locs = [v for v in sc.vars if v[1][0] in 'sa' and not v[2] and v[0][0] not in 'gk']
            if locs:
                name, t, _ = r.choice(locs)
                sc.mentioned.add(name)
                if t[0] == 's':
                    return ['%s = %s;' % (name, self.value(t[1], sc, 0)), 'h = h * 31u + %s;' % to_u(t[1], name)]
                e = self.arg(t, sc, 0)
                return ['%s = %s;' % (name, e), 'h = h * 31u + hash_%s(&%s);' % (t[1].name, name)]
        if x < 0.8 and depth < 2:
            k = r.choice(SCALARS)
            cond = '%s %s %du' % (to_u(k, self.value(k, sc, 0)), r.choice(['>', '<', '&']), r.randrange(1, 4000))
            a = self.block(sc, depth + 1, effectful, r.randint(1, 2))
            b = self.block(sc, depth + 1, effectful, r.randint(0, 1))
            return ['if (%s) {' % cond] + a + (['} else {'] + b if b else []) + ['}']
        if x < 0.9 and depth < 2:
            i = sc.new_local(('s', 'u'), counter=True)
            body = self.block(sc, depth + 1, effectful, r.randint(1, 2))
            return ['for (%s = 0u; %s < %du; %s++) {' % (i, i, r.randint(1, 4), i)] + body + ['}']
        if x < 0.95:
            got = self.pure_call_to(sc, 0, lambda t: t[0] == 'a')
            if got:
                f, e = got
                return ['h = h * 31u + hash_%s(&%s);' % (f.ret[1].name, self.temp(f.ret, e, sc))]
        k = r.choice(SCALARS)
        return ['h = h ^ %s;' % to_u(k, self.value(k, sc, 0))]

    def temp(self, t, e, sc):
        """A fresh local of type T assigned E (for results that need an object); its name."""
        name = sc.new_local(t)
        sc.pending.append('%s = %s;' % (name, e))
        return name

    def eff_stmt(self, f, sc, depth):
        """A statement whose outermost call is effectful and is its only effectful call."""
        r = self.r
        e = self.call(f, sc, 0)
        t = f.ret
        if t[0] == 'v':
            lines = [e + ';']
        elif t[0] == 's':
            x = r.random()
            if x < 0.4:
                lines = ['h = h * 31u + %s;' % to_u(t[1], e)]
            elif x < 0.7 or depth >= 2:
                v = sc.new_local(t)
                lines = ['%s = %s;' % (v, e), 'h = h * 31u + %s;' % to_u(t[1], v)]
            else:
                lines = ['if (%s & 1u) {' % to_u(t[1], e)] + self.block(sc, depth + 1, True, 1) + ['}']
        elif t[0] == 'a':
            x = r.random()
            plain = [l for l in t[1].leaves() if not l[2]]
            if x < 0.4 and plain:
                path, k, _ = r.choice(plain)
                lines = ['h = h * 31u + %s;' % to_u(k, '%s.%s' % (e, path))]
            else:
                v = sc.new_local(t)
                lines = ['%s = %s;' % (v, e), 'h = h * 31u + hash_%s(&%s);' % (t[1].name, v)]
        else:
            tgt = t[1]
            if tgt[0] == 's':
                if r.random() < 0.5:
                    lines = ['*%s = %s;' % (e, from_u(tgt[1], 'h')), 'h = h + 3u;']
                else:
                    lines = ['h = h * 31u + %s;' % to_u(tgt[1], '*' + e)]
            else:
                lines = ['h = h * 31u + hash_%s(%s);' % (tgt[1].name, e)]
        return lines

    def block(self, sc, depth, effectful, n):
        outer, out = sc.pending, []
        for _ in range(n):
            sc.pending = []
            s = self.stmt(sc, depth, effectful)
            out += ['    ' + l for l in sc.pending + s]
        sc.pending = outer
        return out

    # ---- functions

    def make_families(self):
        r = self.r
        for i in range(r.randint(5, 9)):
            ret = self.any_type(for_result=True)
            nparams = r.choice([0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, r.randint(0, 4), r.randint(3, 6)])
            params = [self.any_type() for _ in range(nparams)]
            recursive = r.random() < 0.15
            effectful = ret[0] == 'p' or r.random() < 0.4
            fam = Family(i, ret, params, effectful, recursive)
            for j in range(1 if recursive else r.randint(1, 3)):
                fam.funcs.append(Func('f%d_%d' % (i, j), fam))
            self.families.append(fam)

    def function(self, fn):
        fam = fn.family
        r = self.r
        sc = Scope(self, fam)
        sc.pending = []
        params = []
        if fam.recursive:
            params.append('unsigned n')
        for j, t in enumerate(fam.params):
            params.append(decl(t, 'p%d' % j))
            sc.vars.append(('p%d' % j, t, 0))
        if fam.effectful:
            sc.vars += self.mglobals
        body = []
        # Fold every argument into h.
        fold = []
        for j, t in enumerate(fam.params):
            p = 'p%d' % j
            if t[0] == 's':
                fold.append('h = h * 31u + %s;' % to_u(t[1], p))
            elif t[0] == 'a':
                fold.append('h = h * 31u + hash_%s(&%s);' % (t[1].name, p))
            elif t[0] == 'r':
                fold.append('h = h * 31u + %s + %s;' % (to_u(t[1], p + '[0]'), to_u(t[1], p + '[3]')))
            elif t[1][0] == 's':
                fold.append('h = h * 31u + %s;' % to_u(t[1][1], '*' + p))
            else:
                fold.append('h = h * 31u + hash_%s(%s);' % (t[1][1].name, p))
        if fam.recursive:
            fold.append('h = h + n;')
        if fam.effectful:
            fold.append('st = st * 7u + h;')
            fold.append('h = h ^ st;')
            for name, t, n in r.sample(self.mglobals, r.randint(1, 2)):
                fold += self.touch_global(name, t, n)
        stmts = []
        if fam.recursive:
            stmts.append('if (n == 0u)')
            stmts.append('    ' + self.result(fam, sc, base=True))
        for _ in range(r.randint(1, 3)):
            sc.pending = []
            s = self.stmt(sc, 0, fam.effectful)
            stmts += sc.pending + s + self.trace(fn.name, len(stmts))
        if fam.recursive:
            sc.reset()
            sc.pending = []
            e = self.fold_result(fam.ret, self.call(fam, sc, 0), sc)
            stmts += sc.pending + ['h = h * 31u + %s;' % e]
        # Write back through pointers and into by-value copies.
        for j, t in enumerate(fam.params):
            p = 'p%d' % j
            if r.random() < 0.5:
                continue
            if t[0] == 's':
                stmts.append('%s = %s;' % (p, from_u(t[1], 'h + %du' % j)))
            elif t[0] == 'a':
                path, k, _ = r.choice(t[1].leaves())
                stmts.append('%s.%s = %s;' % (p, path, from_u(k, 'h ^ %du' % j)))
            elif t[0] == 'r':
                stmts.append('%s[%d] = %s;' % (p, r.randrange(4), from_u(t[1], 'h')))
            elif t[1][0] == 's':
                stmts.append('*%s = %s;' % (p, from_u(t[1][1], 'h')))
            else:
                path, k, _ = r.choice(t[1][1].leaves())
                stmts.append('%s->%s = %s;' % (p, path, from_u(k, 'h')))
        stmts.append(self.result(fam, sc, base=False))
        body = ['    unsigned h = %du;' % r.randrange(1 << 20)]
        if fam.effectful:
            body.append('    static unsigned st = %du;' % r.randrange(100))
        if fam.ret[0] == 'p' and fam.ret[1][0] == 's':
            body.append('    static %s cell = %s;' % (ctype(fam.ret[1]), self.const(fam.ret[1])))
        if fam.ret[0] == 'p' and fam.ret[1][0] == 'a':
            body.append('    static %s cell;' % ctype(fam.ret[1]))
        body += self.decls(sc)
        body += ['    ' + l for l in fold + stmts]
        rt = ctype(fam.ret)
        head = 'static %s%s%s(%s)' % (rt, '' if rt.endswith('*') else ' ', fn.name, ', '.join(params) or 'void')
        return head + '\n{\n' + '\n'.join(body) + '\n}'

    def trace(self, where, n):
        """With --trace, a line that prints h after each statement of a body, to find where runs part."""
        return ['printf("%s %d %%X\\n", h);' % (where, n)] if self.tracing else []

    def decls(self, sc):
        out, fills = [], []
        for d in sc.decls:
            if isinstance(d, tuple):
                fills.append('    fill_%s(&%s, %du);' % (d[1].name, d[2], d[3]))
            else:
                out.append(d)
        return out + fills

    def fold_result(self, t, e, sc):
        if t[0] == 'v':
            sc.pending.append(e + ';')
            return '0u'
        if t[0] == 's':
            return to_u(t[1], e)
        if t[0] == 'a':
            return 'hash_%s(&%s)' % (t[1].name, self.temp(t, e, sc))
        if t[1][0] == 's':
            return to_u(t[1][1], '*' + e)
        return 'hash_%s(%s)' % (t[1][1].name, e)

    def result(self, fam, sc, base):
        r = self.r
        t = fam.ret
        if t[0] == 'v':
            return 'mix(h);' if fam.effectful and not base else 'return;'
        if t[0] == 's':
            if t[1] in ('f', 'd') and r.random() < 0.5:
                other = [('p%d' % j, p) for j, p in enumerate(fam.params) if p == t]
                if other:
                    name = r.choice(other)[0]
                    return 'return %s(%s + %s);' % ('fclamp' if t[1] == 'f' else 'dclamp', name, from_u(t[1], 'h'))
            return 'return %s;' % from_u(t[1], 'h')
        if t[0] == 'a':
            same = [('p%d' % j) for j, p in enumerate(fam.params) if p == t]
            if same and r.random() < 0.5:
                return 'return %s;' % r.choice(same)
            return '{\n        %s r;\n        fill_%s(&r, h);\n        return r;\n    }' % (ctype(t), t[1].name)
        same = [('p%d' % j) for j, p in enumerate(fam.params) if p == t]
        if same and r.random() < 0.5:
            return 'return %s;' % r.choice(same)
        if t[1][0] == 'a' and base:
            return 'return &cell;'
        if t[1][0] == 'a':
            return '{\n        fill_%s(&cell, h);\n        return &cell;\n    }' % t[1][1].name
        return 'return &cell;'

    def touch_global(self, name, t, n):
        r = self.r
        if n:
            i = r.randrange(n)
            return ['%s[%d] = %s;' % (name, i, from_u(t[1], to_u(t[1], '%s[%d]' % (name, i)) + ' * 3u + h'))]
        if t[0] == 's':
            return ['%s = %s;' % (name, from_u(t[1], to_u(t[1], name) + ' + h'))]
        path, k, _ = r.choice(t[1].leaves())
        return ['%s.%s = %s;' % (name, path, from_u(k, to_u(k, '%s.%s' % (name, path)) + ' ^ h'))]

    # ---- the program

    def program(self):
        r = self.r
        self.make_aggs()
        o = self.out
        o.append('#include <stdio.h>')
        for a in self.aggs:
            fields = []
            for name, t, n in a.members:
                fields.append('    %s %s%s;' % (ctype(t), name, '[%d]' % n if n else ''))
            o.append('%s {\n%s\n};' % (a.ctype(), '\n'.join(fields)))
        for i in range(r.randint(3, 6)):
            self.mglobals.append(('g%d' % i,) + self.global_kind())
        # Globals that only main names; functions reach them through pointers.
        for i in range(r.randint(2, 4)):
            self.pglobals.append(('q%d' % i,) + self.global_kind())
        self.helpers()
        for name, t, n in self.mglobals + self.pglobals:
            if n:
                o.append('static %s %s[%d] = {%s};' % (ctype(t), name, n, ', '.join(self.const(t) for _ in range(n))))
            elif t[0] == 's':
                o.append('static %s = %s;' % (decl(t, name), self.const(t)))
            else:
                o.append('static %s %s;' % (ctype(t), name))
        self.make_families()
        for f in self.families:
            rt = ctype(f.ret)
            for fn in f.funcs:
                o.append('static %s%s%s(%s);' % (rt, '' if rt.endswith('*') else ' ', fn.name, f.proto_params()))
            o.append('typedef %s (*%s)(%s);' % (rt, f.typedef, f.proto_params()))
            if r.random() < 0.5:
                o.append('static %s %s[%d] = {%s};' % (f.typedef, f.table, len(f.funcs),
                                                         ', '.join(fn.name for fn in f.funcs)))
            else:
                o.append('static %s (*%s[%d])(%s) = {%s};' % (rt, f.table, len(f.funcs), f.proto_params(),
                                                               ', '.join(fn.name for fn in f.funcs)))
            o.append('static struct { %s fn; unsigned tag; } %s[%d] = {%s};'
                     % (f.typedef, f.ops, len(f.funcs),
                        ', '.join('{%s, %du}' % (fn.name, k) for k, fn in enumerate(f.funcs))))
        for f in self.families:
            for fn in f.funcs:
                o.append(self.function(fn))
        o.append(self.main())
        return '\n'.join(o) + '\n'

    def main(self):
        r = self.r
        sc = Scope(self, None)
        sc.vars += self.mglobals + self.pglobals
        # Many locals live across the calls.
        for _ in range(r.randint(6, 14)):
            t = self.scalar() if r.random() < 0.75 else ('a', r.choice(self.aggs))
            sc.new_local(t)
        stmts = []
        for _ in range(r.randint(6, 12)):
            sc.pending = []
            s = self.stmt(sc, 0, True)
            stmts += sc.pending + s + self.trace('main', len(stmts))
        fold = []
        for name, t, n in sc.vars:
            if name.startswith('g') and t[0] == 's' and not n:
                continue
            if n:
                fold += ['mix(%s);' % to_u(t[1], '%s[%d]' % (name, i)) for i in range(n)]
            elif t[0] == 's':
                fold.append('mix(%s);' % to_u(t[1], name))
            elif t[0] == 'a':
                fold.append('mix(hash_%s(&%s));' % (t[1].name, name))
        body = ['    unsigned h = 1u;'] + self.decls(sc)
        for name, t, n in self.mglobals + self.pglobals:
            if t[0] == 'a':
                body.append('    fill_%s(&%s, %du);' % (t[1].name, name, r.randrange(1 << 16)))
        body += ['    ' + l for l in stmts + fold + ['mix(h);', 'printf("checksum = %X\\n", crc);', 'return 0;']]
        return 'int main(void)\n{\n' + '\n'.join(body) + '\n}'


def main():
    args = sys.argv[1:]
    tracing = '--trace' in args
    args = [a for a in args if a != '--trace']
    if len(args) != 1:
        sys.stderr.write('usage: calls.py [--trace] SEED\n')
        return 2
    sys.stdout.write(Gen(int(args[0]), tracing).program())
    return 0


if __name__ == '__main__':
    sys.exit(main())
