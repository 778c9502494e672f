#!/usr/bin/env python3
"""mix.py SEED [--expect]: a C89 program of compound assignments, conversions and casts.

Every integer type (plain, signed and unsigned char, short, int, the
<stdint.h> names), float and double meet in compound assignments with
operands of other types, casts and chains of casts, comparisons of signed
with unsigned, conditional expressions of mixed types and increments.
Targets are globals, locals, array elements, structure members, bit-fields
of 1 to 16 bits that stay inside one half-word, and objects reached through
pointers.  The program prints every object at the end of its function.

The generator runs each statement as it writes it and keeps it only when it
is defined for the values at hand: no signed overflow, shift counts below
the width, no division by zero or INT_MIN / -1, floating values converted to
an integer type only when they fit, no infinities, NaNs or denormals.  With
--expect it prints what the program must print instead of the program (a
check of the generator against the host compiler).
"""
import math
import random
import struct
import sys


class Type:
    def __init__(self, name, kind, bits=32, signed=True, field=False):
        self.name, self.kind, self.bits, self.signed, self.field = name, kind, bits, signed, field

    def lo(self):
        return -(1 << (self.bits - 1)) if self.signed else 0

    def hi(self):
        return (1 << (self.bits - 1)) - 1 if self.signed else (1 << self.bits) - 1


INT_TYPES = [Type(n, 'int', b, s) for n, b, s in (
    ('char', 8, True), ('signed char', 8, True), ('unsigned char', 8, False), ('short', 16, True),
    ('unsigned short', 16, False), ('int', 32, True), ('unsigned int', 32, False), ('int8_t', 8, True),
    ('uint8_t', 8, False), ('int16_t', 16, True), ('uint16_t', 16, False), ('int32_t', 32, True),
    ('uint32_t', 32, False))]
T_INT, T_UINT = INT_TYPES[5], INT_TYPES[6]
T_FLOAT, T_DOUBLE = Type('float', 'float', 32), Type('double', 'float', 64)
ALL_TYPES = INT_TYPES + [T_FLOAT, T_DOUBLE]


def field_type(width, signed):
    return Type('%s int' % ('signed' if signed else 'unsigned'), 'int', width, signed, True)


class Reject(Exception):
    """The operation is undefined (or leaves the safe range) for the values at hand."""


def f32(v):
    try:
        return struct.unpack('<f', struct.pack('<f', v))[0]
    except OverflowError:
        raise Reject()


def float_ok(v):
    if v != v or abs(v) > 1e18 or (v != 0 and abs(v) < 1e-12):
        raise Reject()
    return v


def wrap(v, bits, signed):
    v &= (1 << bits) - 1
    if signed and v >> (bits - 1):
        v -= 1 << bits
    return v


def convert(v, src, dst):
    """The value v of type src converted to dst (a narrowing to a signed type wraps)."""
    if dst.kind == 'float':
        v = float(v)
        return float_ok(f32(v) if dst.bits == 32 else v)
    if src.kind == 'float':
        t = int(v)  # toward zero
        if not dst.lo() <= t <= dst.hi():
            raise Reject()
        return t
    return wrap(v, dst.bits, dst.signed)


def promote(t):
    if t.kind == 'float':
        return t
    return T_UINT if t.bits == 32 and not t.signed and not t.field else T_INT


def usual(a, b):
    if a.kind == 'float' or b.kind == 'float':
        return T_DOUBLE if 64 in (a.bits if a.kind == 'float' else 0, b.bits if b.kind == 'float' else 0) \
            else T_FLOAT
    return T_UINT if T_UINT in (promote(a), promote(b)) else T_INT


def arith(op, a, b, ct):
    """a op b in the type ct, both already converted (for shifts b is the promoted count)."""
    if ct.kind == 'float':
        if op == '/' and b == 0:
            raise Reject()
        r = {'+': a + b, '-': a - b, '*': a * b}.get(op)
        if op == '/':
            r = a / b
        # x * 0, 0 / x and x + 0 are folded to 0, 0 and x, also when the zero is only known from
        # propagated values: keep out the operations where that changes the sign of a zero
        if (op in ('*', '/') and r == 0 and math.copysign(1, r) < 0) or (op == '+' and a == 0 and b == 0):
            raise Reject()
        return float_ok(f32(r) if ct.bits == 32 else r)
    if op in ('<<', '>>'):
        if not 0 <= b < 32:
            raise Reject()
        if op == '>>':
            return a >> b
        if ct.signed and (a < 0 or (a << b) > ct.hi()):
            raise Reject()
        return wrap(a << b, 32, ct.signed)
    if op in ('/', '%'):
        if b == 0 or (ct.signed and a == ct.lo() and b == -1):
            raise Reject()
        q = abs(a) // abs(b)
        q = q if (a < 0) == (b < 0) else -q
        r = q if op == '/' else a - b * q
    else:
        r = {'+': a + b, '-': a - b, '*': a * b, '&': a & b, '|': a | b, '^': a ^ b}[op]
    if ct.signed:
        if not ct.lo() <= r <= ct.hi():
            raise Reject()
        return r
    return wrap(r, 32, False)


# ---- expressions: trees that know their type and compute their value from the cells
class Const:
    prec, const = 0, True

    def __init__(self, t, v):
        self.t, self.v = t, v
        if t.kind == 'float':
            s = repr(v) if t.bits == 64 else repr(v) + 'f'
            self.text = '(%s)' % s if v < 0 else s
        elif t is T_UINT or t.name == 'uint32_t':
            self.text = '%du' % v if v < 1000 else '0x%Xu' % v
        elif t is T_INT or t.name == 'int32_t':
            self.text = '(-2147483647 - 1)' if v == -(1 << 31) else '(%d)' % v if v < 0 else '%d' % v
        else:
            self.text = '(%s)%s' % (t.name, ('(%d)' % v) if v < 0 else '%d' % v)
            self.prec = 1

    def eval(self, env):
        return self.v


class Read:
    prec, const = 0, False

    def __init__(self, lv):
        self.lv, self.t, self.text, self.prec = lv, lv.t, lv.text, lv.prec

    def eval(self, env):
        return self.lv.cell(env).v


class Counter:
    prec, const, t = 0, False, T_INT

    def __init__(self, name):
        self.text = name

    def eval(self, env):
        return env[self.text]


def wrapped(e):
    return '(%s)' % e.text if e.prec else e.text


class Cast:
    prec = 1

    def __init__(self, t, e):
        self.t, self.e, self.const = t, e, e.const
        self.text = '(%s)%s' % (t.name, wrapped(e))

    def eval(self, env):
        return convert(self.e.eval(env), self.e.t, self.t)


class Binary:
    prec = 2

    def __init__(self, op, a, b):
        if op in ('%', '<<', '>>', '&', '|', '^') and 'float' in (a.t.kind, b.t.kind):
            raise Reject()
        self.op, self.a, self.b, self.const = op, a, b, a.const and b.const
        self.t = promote(a.t) if op in ('<<', '>>') else usual(a.t, b.t)
        self.text = '%s %s %s' % (wrapped(a), op, wrapped(b))

    def eval(self, env):
        a, b = self.a.eval(env), self.b.eval(env)
        if self.op in ('<<', '>>'):
            return arith(self.op, convert(a, self.a.t, self.t), convert(b, self.b.t, promote(self.b.t)), self.t)
        return arith(self.op, convert(a, self.a.t, self.t), convert(b, self.b.t, self.t), self.t)


class Compare:
    prec, t = 2, T_INT

    def __init__(self, op, a, b):
        self.op, self.a, self.b, self.const = op, a, b, a.const and b.const
        self.text = '%s %s %s' % (wrapped(a), op, wrapped(b))

    def eval(self, env):
        ct = usual(self.a.t, self.b.t)
        a, b = convert(self.a.eval(env), self.a.t, ct), convert(self.b.eval(env), self.b.t, ct)
        return int({'<': a < b, '<=': a <= b, '>': a > b, '>=': a >= b, '==': a == b, '!=': a != b}[self.op])


class Choose:
    prec = 2

    def __init__(self, c, a, b):
        if c.t.kind == 'float':
            raise Reject()
        self.c, self.a, self.b, self.const = c, a, b, c.const and a.const and b.const
        self.t = usual(a.t, b.t)
        self.text = '%s ? %s : %s' % (wrapped(c), wrapped(a), wrapped(b))

    def eval(self, env):
        # both arms must be defined: the generator does not lean on the choice
        a = convert(self.a.eval(env), self.a.t, self.t)
        b = convert(self.b.eval(env), self.b.t, self.t)
        return a if self.c.eval(env) else b


class Unary:
    prec = 1

    def __init__(self, op, e):
        if op in ('~', '!') and e.t.kind == 'float':
            raise Reject()
        self.op, self.e, self.const = op, e, e.const
        self.t = T_INT if op == '!' else promote(e.t)
        inner = wrapped(e)
        self.text = op + ('(%s)' % inner if inner.startswith(('-', '+', '(-')) else inner)

    def eval(self, env):
        v = self.e.eval(env)
        if self.op == '!':
            return int(v == 0)
        v = convert(v, self.e.t, self.t)
        if self.op == '~':
            return wrap(~v, 32, self.t.signed)
        if self.op == '-':
            if self.t.kind == 'float':
                return -v
            if self.t.signed and v == self.t.lo():
                raise Reject()
            return wrap(-v, 32, self.t.signed)
        return v


# ---- objects
class Cell:
    def __init__(self, name, t, v):
        self.name, self.t, self.v = name, t, v

    def line(self):
        if self.t.kind == 'float':
            if self.t.bits == 32:
                return '%s %x' % (self.name, struct.unpack('<I', struct.pack('<f', self.v))[0])
            lo, hi = struct.unpack('<II', struct.pack('<d', self.v))
            return '%s %x %x' % (self.name, lo, hi)
        return '%s %d' % (self.name, self.v)

    def print_stmt(self):
        if self.t.kind == 'float':
            return 'p%s("%s", %s);' % ('f' if self.t.bits == 32 else 'd', self.name, self.name)
        if self.t.bits == 32 and not self.t.signed:
            return 'printf("%s %%u\\n", %s);' % (self.name, self.name)
        return 'printf("%s %%d\\n", (int)%s);' % (self.name, self.name)


class Fixed:
    """An lvalue that always designates one cell."""
    def __init__(self, text, cell):
        self.text, self.c, self.t = text, cell, cell.t
        self.prec = 1 if text.startswith('*') else 0  # (*p): never '/' and '*' side by side

    def cell(self, env):
        return self.c


class Indexed:
    """arr[index]: the cell is chosen when the statement runs."""
    prec = 0

    def __init__(self, base, cells, index, offset=0):
        self.cells, self.index, self.offset, self.t = cells, index, offset, cells[0].t
        self.text = '%s[%s]' % (base, index.text)

    def cell(self, env):
        k = self.index.eval(env) + self.offset
        if not 0 <= k < len(self.cells):
            raise Reject()
        return self.cells[k]


class StructType:
    def __init__(self, r, tag):
        self.tag = tag
        self.members = []  # (name, type, array length or 0)
        self.decl = []
        k = 0
        for _ in range(r.randint(1, 3)):  # groups of bit-fields, each filling a half-word
            used = 0
            while used < 16:
                w = r.randint(1, min(16, 16 - used)) if r.random() < 0.8 else 0
                if w == 0 or r.random() < 0.15:
                    pad = 16 - used
                    self.decl.append('unsigned int : %d;' % pad)
                    used = 16
                    break
                t = field_type(w, r.random() < 0.5)
                name = 'b%d' % k
                k += 1
                self.members.append((name, t, 0))
                self.decl.append('%s %s : %d;' % (t.name, name, w))
                used += w
        for m in range(r.randint(2, 5)):
            t = r.choice(ALL_TYPES)
            n = r.choice((0, 0, 0, 2, 3, 4)) if m else 0
            name = 'm%d' % k
            k += 1
            self.members.append((name, t, n))
            self.decl.append('%s %s%s;' % (t.name, name, '[%d]' % n if n else ''))

    def text(self):
        return 'struct %s {\n%s\n};' % (self.tag, '\n'.join('    ' + d for d in self.decl))


class StructObj:
    def __init__(self, name, st, values):
        self.name, self.st = name, st
        self.scalars = {}   # member name -> cell
        self.arrays = {}    # member name -> cells
        for mname, t, n in st.members:
            if n:
                self.arrays[mname] = [Cell('%s.%s[%d]' % (name, mname, i), t, values(t)) for i in range(n)]
            else:
                self.scalars[mname] = Cell('%s.%s' % (name, mname), t, values(t))

    def cells(self):
        out = list(self.scalars.values())
        for cs in self.arrays.values():
            out += cs
        return out


class Scope:
    """What a function's statements may name."""
    def __init__(self):
        self.scalars = []      # (text, cell)
        self.own = []          # the function's own scalars, which it may keep in registers
        self.arrays = []       # (text, cells)
        self.structs = []      # (access text, '.' or '->', StructObj)
        self.pointers = []     # (name, cells, offset): name[k] is cells[offset + k]
        self.counters = []     # loop counters in force
        self.free_counters = []


FLOAT_VALUES = [0.5, 1.5, 2.0, 3.25, 7.0, 10.0, 0.125, 100.5, 127.75, 255.0, 256.0, 300.75, 1000.0, 32767.0,
                65535.5, 1e6, 2147483520.0, 4294967040.0, 3.0e9, 1.0e-3]
INT_EDGES = [0, 1, 2, 3, 5, 7, 8, 15, 16, 31, 32, 100, 127, 128, 255, 256, 1000, 32767, 32768, 65535, 65536,
             0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x12345678, 0xDEADBEEF]
BIN_OPS = ['+', '-', '*', '/', '%', '<<', '>>', '&', '|', '^']
CMP_OPS = ['<', '<=', '>', '>=', '==', '!=']


# ---- statements
def snapshot(cells):
    return [(c, c.v) for c in cells]


def restore(saved):
    for c, v in saved:
        c.v = v


class Update:
    """lv op= e, lv++ and the like; with dst, dst = (that)."""
    def __init__(self, lv, op, e=None, post=False, dst=None, cast=None):
        self.lv, self.op, self.e, self.post, self.dst, self.cast = lv, op, e, post, dst, cast
        t = lv.t
        if op in ('++', '--'):
            inner = ('%s%s' % (wrapped(lv), op)) if post else ('%s%s' % (op, wrapped(lv)))
        else:
            if op != '=' and op[:-1] in ('%', '<<', '>>', '&', '|', '^') and 'float' in (t.kind, e.t.kind):
                raise Reject()
            inner = '%s %s %s' % (lv.text, op, e.text)
        if dst:
            self.text = '%s = %s(%s);' % (dst.text, '(%s)' % cast.name if cast else '', inner)
        else:
            self.text = inner + ';'

    def new_value(self, c, env):
        t, op = c.t, self.op
        if op == '=':
            return convert(self.e.eval(env), self.e.t, t)
        if op in ('++', '--'):
            e, op = Const(T_INT, 1), op[0]
        else:
            e, op = self.e, op[:-1]
        ev = e.eval(env)
        if op in ('<<', '>>'):
            ct = promote(t)
            r = arith(op, convert(c.v, t, ct), convert(ev, e.t, promote(e.t)), ct)
        else:
            ct = usual(t, e.t)
            r = arith(op, convert(c.v, t, ct), convert(ev, e.t, ct), ct)
        return convert(r, ct, t)

    def run(self, env):
        c = self.lv.cell(env)
        v = self.new_value(c, env)
        if self.dst:
            d = self.dst.cell(env)
            if d is c:
                raise Reject()
            if self.post:
                value, vt = c.v, c.t
            else:
                value, vt = v, c.t
            if vt.field:
                value, vt = convert(value, vt, T_INT), T_INT
            if self.cast:
                value, vt = convert(value, vt, self.cast), self.cast
            dv = convert(value, vt, d.t)
            c.v = v
            d.v = dv
        else:
            c.v = v

    def lines(self, pad):
        return [pad + self.text]


class Accumulate:
    """ck = ck * 33u + (unsigned int)(e): values that are not stored anywhere else."""
    def __init__(self, gen, e):
        if e.t.kind == 'float':
            e = Cast(T_INT, e)
        self.gen, self.e = gen, e
        self.text = 'ck = ck * 33u + (unsigned int)(%s);' % e.text

    def run(self, env):
        c = self.gen.ck
        c.v = wrap(c.v * 33 + convert(self.e.eval(env), self.e.t, T_UINT), 32, False)

    def lines(self, pad):
        return [pad + self.text]


class If:
    def __init__(self, c, then, other):
        self.c, self.then, self.other = c, then, other

    def run(self, env):
        for s in (self.then if self.c.eval(env) else self.other):
            s.run(env)

    def lines(self, pad):
        out = [pad + 'if (%s) {' % self.c.text]
        for s in self.then:
            out += s.lines(pad + '    ')
        if self.other:
            out.append(pad + '} else {')
            for s in self.other:
                out += s.lines(pad + '    ')
        return out + [pad + '}']


class Loop:
    def __init__(self, counter, n, body):
        self.counter, self.n, self.body = counter, n, body

    def run(self, env):
        for k in range(self.n):
            env[self.counter] = k
            for s in self.body:
                s.run(env)
        env[self.counter] = self.n

    def lines(self, pad):
        i = self.counter
        out = [pad + 'for (%s = 0; %s < %d; %s++) {' % (i, i, self.n, i)]
        for s in self.body:
            out += s.lines(pad + '    ')
        return out + [pad + '}']


class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.all_cells = []
        self.ck = Cell('ck', T_UINT, 0)
        self.all_cells.append(self.ck)

    def cell(self, name, t):
        c = Cell(name, t, self.value(t))
        self.all_cells.append(c)
        return c

    # ---- values
    def value(self, t):
        r = self.r
        if t.kind == 'float':
            v = r.choice(FLOAT_VALUES) if r.random() < 0.6 else r.randint(-4000, 4000) / 8.0
            v = -v if r.random() < 0.3 else v
            if t.bits == 32:
                v = f32(v)
            return v
        if r.random() < 0.5:
            v = r.choice(INT_EDGES) * r.choice((1, 1, -1)) + r.choice((0, 0, 0, 1, -1))
        else:
            v = r.randint(-300, 300) if r.random() < 0.6 else r.getrandbits(32)
        return wrap(v, t.bits, t.signed)

    def constant(self):
        r = self.r
        t = r.choice(ALL_TYPES if r.random() < 0.5 else [T_INT, T_UINT, T_INT, T_DOUBLE, T_FLOAT])
        if t.kind == 'int' and r.random() < 0.4:
            return Const(t, r.randint(0, 9))
        return Const(t, self.value(t))

    # ---- lvalues
    def lvalue(self, scope, scalar_only=False):
        r = self.r
        kinds = ['scalar'] * 3 + ['own'] * (4 if scope.own else 0)
        if scope.arrays:
            kinds += ['array'] * 2
        if scope.structs:
            kinds += ['struct'] * 3
        if scope.pointers:
            kinds += ['pointer'] * 2
        k = r.choice(kinds)
        if k in ('scalar', 'own'):
            text, c = r.choice(scope.scalars if k == 'scalar' else scope.own)
            return Fixed(text, c)
        if k == 'array':
            text, cells = r.choice(scope.arrays)
            return self.element(scope, text, cells, 0, scalar_only)
        if k == 'pointer':
            name, cells, off = r.choice(scope.pointers)
            return self.element(scope, name, cells, off, scalar_only)
        acc, sep, obj = r.choice(scope.structs)
        if obj.arrays and r.random() < 0.3:
            m = r.choice(sorted(obj.arrays))
            return self.element(scope, acc + sep + m, obj.arrays[m], 0, scalar_only)
        m = r.choice(sorted(obj.scalars))
        return Fixed(acc + sep + m, obj.scalars[m])

    def element(self, scope, base, cells, off, scalar_only):
        r = self.r
        n = len(cells) - off
        k = r.random()
        if scalar_only or k < 0.5 or n <= 0:
            i = r.randrange(-off, n)
            return Fixed('%s[%s]' % (base, Const(T_INT, i).text), cells[off + i])
        if k < 0.8 and scope.counters:
            return Indexed(base, cells, Counter(r.choice(scope.counters)), off)
        m = 1
        while m * 2 <= n:
            m *= 2
        if m == 1:
            return Fixed('%s[0]' % base, cells[off])
        e = self.condition(scope, 1)
        idx = Binary('&', e, Const(T_INT, m - 1))
        return Indexed(base, cells, idx, off)

    # ---- expressions
    def leaf(self, scope):
        r = self.r
        if scope.counters and r.random() < 0.1:
            return Counter(r.choice(scope.counters))
        if r.random() < 0.65:
            return Read(self.lvalue(scope))
        return self.constant()

    def expr(self, scope, depth):
        if depth <= 0 or self.r.random() < 0.2:
            return self.leaf(scope)
        for _ in range(6):
            try:
                return self.node(scope, depth)
            except Reject:
                pass
        return self.leaf(scope)

    def node(self, scope, depth):
        r = self.r
        k = r.random()
        if k < 0.25:
            e = self.expr(scope, depth - 1)
            for _ in range(r.choice((1, 1, 2, 3))):
                e = Cast(r.choice(ALL_TYPES), e)
            return e
        if k < 0.6:
            return Binary(r.choice(BIN_OPS), self.expr(scope, depth - 1), self.expr(scope, depth - 1))
        if k < 0.75:
            return Compare(r.choice(CMP_OPS), self.expr(scope, depth - 1), self.expr(scope, depth - 1))
        if k < 0.88:
            return Choose(self.condition(scope, depth - 1), self.expr(scope, depth - 1),
                          self.expr(scope, depth - 1))
        return Unary(r.choice(('-', '~', '!', '+')), self.expr(scope, depth - 1))

    def condition(self, scope, depth):
        """An integer-valued expression for a truth test (floating truth is left alone)."""
        for _ in range(8):
            e = self.expr(scope, depth)
            if e.t.kind != 'float':
                return e
        return Compare(self.r.choice(CMP_OPS), self.expr(scope, 0), self.expr(scope, 0))

    # ---- statements
    def simple(self, scope):
        r = self.r
        k = r.random()
        if k < 0.08:
            return Accumulate(self, self.expr(scope, r.randint(1, 3)))
        lv = self.lvalue(scope)
        if k < 0.6:
            op = r.choice(['+=', '-=', '*=', '/=', '%=', '<<=', '>>=', '&=', '|=', '^='])
            e = self.expr(scope, r.randint(0, 4))
            if op in ('<<=', '>>=') and r.random() < 0.7:
                e = Binary('&', e, Const(T_INT, r.choice((7, 15, 31)))) if e.t.kind != 'float' else e
            return Update(lv, op, e)
        if k < 0.75:
            return Update(lv, r.choice(('++', '--')), post=r.random() < 0.5)
        if k < 0.87:
            return Update(lv, '=', self.expr(scope, r.randint(0, 3)))
        # the value of a compound assignment or of an increment, stored elsewhere
        dst = self.lvalue(scope, scalar_only=True)
        cast = r.choice(ALL_TYPES) if r.random() < 0.3 else None
        if r.random() < 0.5:
            return Update(lv, r.choice(['+=', '-=', '*=', '/=', '%=', '<<=', '>>=', '&=', '|=', '^=']),
                          self.expr(scope, r.randint(0, 2)), dst=dst, cast=cast)
        return Update(lv, r.choice(('++', '--')), post=r.random() < 0.5, dst=dst, cast=cast)

    def attempt(self, make, env, tries=12):
        """A statement that runs defined from the present values; it has run when returned."""
        for _ in range(tries):
            saved = snapshot(self.all_cells)
            try:
                s = make()
                s.run(env)
                return s
            except Reject:
                restore(saved)
        return None

    def statement(self, scope, env, depth):
        r = self.r
        k = r.random()
        if depth < 2 and k < 0.08:
            return self.attempt(lambda: self.if_statement(scope, env, depth), env, 3)
        if depth < 2 and k < 0.16 and scope.free_counters:
            return self.loop(scope, env, depth)
        return self.attempt(lambda: self.simple(scope), env)

    def block(self, scope, env, n, depth):
        out = []
        for _ in range(n):
            s = self.statement(scope, env, depth)
            if s:
                out.append(s)
        return out

    def if_statement(self, scope, env, depth):
        c = self.condition(scope, 2)
        c.eval(env)
        # each branch is made against the values at the test; the run below takes one of them
        saved = snapshot(self.all_cells)
        then = self.block(scope, env, self.r.randint(1, 3), depth + 1)
        restore(saved)
        other = self.block(scope, env, self.r.randint(0, 3), depth + 1)
        restore(saved)
        return If(c, then, other)

    def loop(self, scope, env, depth):
        r = self.r
        counter = scope.free_counters.pop(0)
        scope.counters.append(counter)
        n = r.randint(2, 4)
        body = []
        saved = snapshot(self.all_cells)
        inner = dict(env)
        inner[counter] = 0
        for _ in range(r.randint(1, 3)):
            for _ in range(8):
                try:
                    s = self.simple(scope) if r.random() < 0.85 or depth >= 1 else \
                        self.if_statement(scope, inner, depth + 1)
                    restore(saved)
                    Loop(counter, n, body + [s]).run(dict(env))
                    body.append(s)
                    break
                except Reject:
                    pass
        restore(saved)
        scope.counters.remove(counter)
        scope.free_counters.insert(0, counter)
        if not body:
            return None
        s = Loop(counter, n, body)
        s.run(env)
        return s

    # ---- the program
    def program(self):
        r = self.r
        out = ['#include <stdio.h>', '#include <stdint.h>', '']
        structs = [StructType(r, 'S%d' % i) for i in range(r.randint(1, 2))]
        for st in structs:
            out += [st.text(), '']
        gscope = Scope()
        decls = []
        for i in range(r.randint(5, 9)):
            t = r.choice(ALL_TYPES)
            c = self.cell('g%d' % i, t)
            decls.append('static %s g%d = %s;' % (t.name, i, Const(t, c.v).text))
            gscope.scalars.append(('g%d' % i, c))
        for i in range(r.randint(1, 3)):
            t, n = r.choice(ALL_TYPES), r.choice((2, 4, 5, 8))
            cells = [self.cell('ga%d[%d]' % (i, k), t) for k in range(n)]
            decls.append('static %s ga%d[%d] = {%s};' % (t.name, i, n, ', '.join(Const(t, c.v).text for c in cells)))
            gscope.arrays.append(('ga%d' % i, cells))
        for i in range(r.randint(1, 3)):
            st = r.choice(structs)
            obj = StructObj('gs%d' % i, st, self.value)
            self.all_cells += obj.cells()
            items = []
            for mname, t, n in st.members:
                if n:
                    items.append('{%s}' % ', '.join(Const(t, c.v).text for c in obj.arrays[mname]))
                else:
                    items.append(Const(t, obj.scalars[mname].v).text)
            decls.append('static struct %s gs%d = {%s};' % (st.tag, i, ', '.join(items)))
            gscope.structs.append(('gs%d' % i, '.', obj))
        # pointers fixed at start: to a scalar, into an array, to a structure
        for i in range(r.randint(1, 3)):
            k = r.random()
            if k < 0.4:
                text, c = r.choice([x for x in gscope.scalars if not x[0].startswith('*')])
                decls.append('static %s *gp%d = &%s;' % (c.t.name, i, text))
                gscope.scalars.append(('*gp%d' % i, c))
            elif k < 0.7:
                text, cells = r.choice(gscope.arrays)
                off = r.randrange(len(cells))
                decls.append('static %s *gp%d = &%s[%d];' % (cells[0].t.name, i, text, off))
                gscope.pointers.append(('gp%d' % i, cells, off))
            else:
                acc, _, obj = r.choice([x for x in gscope.structs if x[1] == '.'])
                decls.append('static struct %s *gp%d = &%s;' % (obj.st.tag, i, acc))
                gscope.structs.append(('gp%d' % i, '->', obj))
        decls.append('static unsigned int ck;')
        out += decls
        out += ['',
                'static void pf(const char *name, float f)',
                '{',
                '    union { float f; unsigned int u; } x;',
                '    x.f = f;',
                '    printf("%s %x\\n", name, x.u);',
                '}',
                '',
                'static void pd(const char *name, double d)',
                '{',
                '    union { double d; unsigned int u[2]; } x;',
                '    x.d = d;',
                '    printf("%s %x %x\\n", name, x.u[0], x.u[1]);',
                '}',
                '']
        expect = []
        # main's own objects, then functions that reach them and the globals through parameters
        mscope, mdecl, minit, mcells = self.locals(gscope, 'm', structs)
        funcs, calls = [], []
        env = {}
        body = []
        for fi in range(r.randint(1, 3)):
            body += self.block(mscope, env, r.randint(2, 6), 0)
            text, call, fexpect = self.function(fi, gscope, mscope, structs)
            funcs += text
            body.append(call)
            expect += fexpect
        body += self.block(mscope, env, r.randint(2, 6), 0)
        out += funcs
        out += ['int main(void)', '{'] + ['    ' + d for d in mdecl] + ['    int i, j;']
        out += ['    ' + s for s in minit]
        for s in body:
            out += ['    ' + s] if isinstance(s, str) else s.lines('    ')
        for c in mcells:
            out.append('    ' + c.print_stmt())
            expect.append(c.line())
        gcells = [c for c in self.all_cells if c not in mcells]
        for c in gcells:
            out.append('    ' + c.print_stmt())
            expect.append(c.line())
        out += ['    return 0;', '}', '']
        return '\n'.join(out), ''.join(x + '\n' for x in expect)

    def locals(self, gscope, prefix, structs):
        """Local scalars, an array and a structure; the scope sees them and the globals."""
        r = self.r
        scope = Scope()
        scope.scalars = list(gscope.scalars)
        scope.arrays = list(gscope.arrays)
        scope.structs = list(gscope.structs)
        scope.pointers = list(gscope.pointers)
        scope.free_counters = ['i', 'j']
        decls, init, cells = [], [], []
        for i in range(r.randint(2, 8)):
            t = r.choice(ALL_TYPES)
            c = self.cell('%s%d' % (prefix, i), t)
            decls.append('%s %s%d = %s;' % (t.name, prefix, i, Const(t, c.v).text))
            scope.scalars.append((c.name, c))
            scope.own.append((c.name, c))
            cells.append(c)
        if r.random() < 0.7:
            t, n = r.choice(ALL_TYPES), r.choice((2, 3, 4))
            name = '%sa' % prefix
            acells = [self.cell('%s[%d]' % (name, k), t) for k in range(n)]
            decls.append('%s %s[%d] = {%s};' % (t.name, name, n, ', '.join(Const(t, c.v).text for c in acells)))
            scope.arrays.append((name, acells))
            cells += acells
        if r.random() < 0.7:
            st = r.choice(structs)
            name = '%ss' % prefix
            obj = StructObj(name, st, self.value)
            decls.append('struct %s %s;' % (st.tag, name))
            for c in obj.cells():
                init.append('%s = %s;' % (c.name, Const(c.t, c.v).text))
            self.all_cells += obj.cells()
            cells += obj.cells()
            scope.structs.append((name, '.', obj))
        return scope, decls, init, cells

    def function(self, fi, gscope, mscope, structs):
        """A function over pointers to objects of main or globals; (text, call, expected lines)."""
        r = self.r
        name = 'f%d' % fi
        fscope, ldecl, linit, lcells = self.locals(gscope, 'l%d_' % fi, structs)
        params, args = [], []
        for k in range(r.randint(1, 3)):
            p = 'p%d' % k
            kind = r.random()
            if kind < 0.4:
                text, c = r.choice([s for s in mscope.scalars if not s[0].startswith('*')])
                params.append('%s *%s' % (c.t.name, p))
                args.append('&' + text)
                fscope.scalars.append(('*' + p, c))
            elif kind < 0.7 and mscope.arrays:
                text, cells = r.choice(mscope.arrays)
                off = r.randrange(len(cells))
                params.append('%s *%s' % (cells[0].t.name, p))
                args.append('&%s[%d]' % (text, off) if off else text)
                fscope.pointers.append((p, cells, off))
            else:
                acc, sep, obj = r.choice(mscope.structs)
                params.append('struct %s *%s' % (obj.st.tag, p))
                args.append(('&' + acc) if sep == '.' else acc)
                fscope.structs.append((p, '->', obj))
        env = {}
        body = self.block(fscope, env, r.randint(4, 20), 0)
        text = ['static void %s(%s)' % (name, ', '.join(params)), '{']
        text += ['    ' + d for d in ldecl] + ['    int i, j;'] + ['    ' + s for s in linit]
        for s in body:
            text += s.lines('    ')
        expect = []
        for c in lcells:
            text.append('    ' + c.print_stmt())
            expect.append(c.line())
        text += ['}', '']
        for c in lcells:
            self.all_cells.remove(c)
        return text, '%s(%s);' % (name, ', '.join(args)), expect


def main():
    seed = int(sys.argv[1])
    text, expect = Gen(seed).program()
    sys.stdout.write(expect if '--expect' in sys.argv[2:] else text)


if __name__ == '__main__':
    main()
