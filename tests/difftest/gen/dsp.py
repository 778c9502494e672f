#!/usr/bin/env python3
"""dsp.py SEED [--expect]: a program over the kit's own types.

_fract (1.31), _sfract (1.15), _accum (64 bits, binary point at bit 46),
_sat integers, _packhw and _packb lanes, _circ pointers walking buffers of
int, short and char, and float with -FPU (the first line of the program
names the compiler options it needs).  Every value starts as a bit pattern
in a volatile union and every result is printed as one, so that nothing
depends on how a constant converts.

The host cannot compile these types: with --expect the generator prints
what the program must print, from the reference model below, written from
the types' definitions:
- sums and differences wrap to the width, or clamp with _sat;
- a _fract or _sfract product is truncated toward minus infinity (the one
  product that does not fit, -1 times -1, is the largest value); a _fract
  times an int keeps the low 32 bits (clamps with _sat); a quotient is
  truncated toward zero and wraps (clamps with _sat);
- an _accum product is truncated toward minus infinity, a quotient toward
  zero, a left shift wraps, a right shift floors; an _accum converts to int
  and to _fract by flooring, and a _fract to _accum exactly;
- packed lanes wrap or clamp (signed or unsigned) each on its own; a lane
  comparison gives all ones in each lane that holds; a _packb value shifts
  as a whole word, a _packhw value halfword by halfword;
- a _circ pointer's index moves in bytes and wraps into its buffer;
- float operations round to nearest, a product added to or taken from a
  value is rounded before the sum; a float converts to int or _fract by
  truncation toward zero (_fract clamps), and from _fract to nearest.
"""
import random
import struct
import sys

M32 = (1 << 32) - 1


def wrap(v, bits):
    v &= (1 << bits) - 1
    return v - (1 << bits) if v >> (bits - 1) else v


def clamp(v, bits):
    lo, hi = -(1 << (bits - 1)), (1 << (bits - 1)) - 1
    return lo if v < lo else hi if v > hi else v


def uclamp(v, bits):
    return 0 if v < 0 else min(v, (1 << bits) - 1)


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def f32_bits(x):
    return struct.unpack('<I', struct.pack('<f', x))[0]


def hx(v, bits=32):
    return '%x' % (v & ((1 << bits) - 1))


# ---- the reference model, one function per type and operator

def fract_mul(a, b):
    if a == b == -(1 << 31):
        return (1 << 31) - 1
    return (a * b * 2) >> 32


def sfract_mul(a, b):
    if a == b == -(1 << 15):
        return (1 << 15) - 1
    return (a * b) >> 15


def fract_op(op, a, b, sat):
    if op == '+':
        return (clamp if sat else wrap)(a + b, 32)
    if op == '-':
        return (clamp if sat else wrap)(a - b, 32)
    if op == '*':
        return fract_mul(a, b)
    if op == '/':
        return (clamp if sat else wrap)(trunc_div(a << 31, b), 32)
    raise ValueError(op)


def accum_op(op, a, b):
    if op == '+':
        return wrap(a + b, 64)
    if op == '-':
        return wrap(a - b, 64)
    if op == '*':
        return wrap((a * b) >> 46, 64)
    if op == '/':
        return wrap(trunc_div(a << 46, b), 64)
    raise ValueError(op)


def lanes(a, b, width, fn):
    r = 0
    for i in range(0, 32, width):
        x, y = (a >> i) & ((1 << width) - 1), (b >> i) & ((1 << width) - 1)
        r |= (fn(x, y) & ((1 << width) - 1)) << i
    return r


def signed_lane(fn, width):
    return lambda x, y: fn(wrap(x, width), wrap(y, width))


CMP = {'<': lambda x, y: x < y, '<=': lambda x, y: x <= y, '>': lambda x, y: x > y,
       '>=': lambda x, y: x >= y, '==': lambda x, y: x == y, '!=': lambda x, y: x != y}


class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.decls = []     # global declarations
        self.body = []      # statements of main
        self.out = []       # expected output lines
        self.n = 0          # printed results
        self.fpu = self.r.random() < 0.5

    # ---- values

    def fract_value(self):
        k = self.r.random()
        if k < 0.15:
            return self.r.choice([-(1 << 31), (1 << 31) - 1, 0, 1 << 30, -(1 << 30), -1])
        if k < 0.5:
            return self.r.randint(-64, 63) << 25
        return self.r.randint(-(1 << 31), (1 << 31) - 1)

    def sfract_value(self):
        k = self.r.random()
        if k < 0.2:
            return self.r.choice([-(1 << 15), (1 << 15) - 1, 0, 1 << 14, -(1 << 14)])
        return self.r.randint(-(1 << 15), (1 << 15) - 1)

    def accum_value(self):
        # Within a few hundred either way: sums, products and comparisons
        # stay far from the 64-bit edge.
        if self.r.random() < 0.4:
            return self.r.randint(-2048, 2047) << 40
        return self.r.randint(-(1 << 54), 1 << 54)

    def var(self, union, member_init, name=None):
        name = name or 'v%d' % len(self.decls)
        self.decls.append('volatile union %s %s = {%s};' % (union, name, member_init))
        return name

    def show(self, expr, fmt, value):
        self.n += 1
        self.body.append('  printf("%d %s\\n", %s);' % (self.n, fmt, expr))
        self.out.append('%d %s' % (self.n, value))

    def compare(self, x, y, member, a, b):
        op = self.r.choice(list(CMP))
        self.body.append('  ri.i = %s.%s %s %s.%s;' % (x, member, op, y, member))
        self.show('ri.i', '%d', int(CMP[op](a, b)))

    # ---- one statement of each family

    def fract(self):
        sat = self.r.random() < 0.4
        m = 's' if sat else 'f'
        a, b = self.fract_value(), self.fract_value()
        x, y = self.var('F', '%d' % a), self.var('F', '%d' % b)
        k = self.r.random()
        if k < 0.55:
            op = self.r.choice('+-*/')
            if op == '/' and b == 0:
                b = 1 << 28
                self.decls[-1] = 'volatile union F %s = {%d};' % (y, b)
            if op == '/' and not sat and a == -(1 << 31) and b == -1:
                op = '-'
            self.body.append('  rf.%s = %s.%s %s %s.%s;' % (m, x, m, op, y, m))
            v = fract_op(op, a, b, sat)
        elif k < 0.7:
            i = self.r.choice([2, 3, 5, 7, -3, -1, 100, 12345, -77]) if self.r.random() < 0.6 else self.r.randint(-40000, 40000)
            iv = self.var('I', '%d' % i)
            if self.r.random() < 0.5:
                cast = '(_sat int)' if sat else ''
                self.body.append('  rf.%s = %s.%s * %s%s.i;' % (m, x, m, cast, iv))
                v = (clamp if sat else wrap)(a * i, 32)
            else:
                if i == -1 and a == -(1 << 31):
                    i = 3
                    self.decls[-1] = 'volatile union I %s = {%d};' % (iv, i)
                if sat:   # the division by an int is the same for both
                    m, sat = 'f', False
                self.body.append('  rf.%s = %s.%s / %s.i;' % (m, x, m, iv))
                v = wrap(trunc_div(a, i), 32)
        elif k < 0.8:
            self.body.append('  rf.%s = -%s.%s;' % (m, x, m))
            v = (clamp if sat else wrap)(-a, 32)
        else:
            self.compare(x, y, 'f', a, b)
            return
        # A chain: the result times, plus or minus a third value.
        if self.r.random() < 0.3:
            c = self.fract_value()
            z = self.var('F', '%d' % c)
            op = self.r.choice('+-*')
            last = self.body.pop()
            lhs, rhs = last.split(' = ', 1)
            self.body.append('%s = (%s) %s %s.%s;' % (lhs, rhs[:-1], op, z, m))
            v = fract_op(op, v, c, sat)
        self.show('rf.i', '%x', hx(v))

    def sfract(self):
        sat = self.r.random() < 0.3
        m = 's' if sat else 'f'
        a, b = self.sfract_value(), self.sfract_value()
        x, y = self.var('S', '%d' % a), self.var('S', '%d' % b)
        op = self.r.choice(['+', '-', '*', '*', 'neg', 'cmp'])
        if op == 'neg':
            self.body.append('  rs.%s = -%s.%s;' % (m, x, m))
            v = (clamp if sat else wrap)(-a, 16)
        elif op == 'cmp':
            self.compare(x, y, 'f', a, b)
            return
        elif op == '*':
            self.body.append('  rs.%s = %s.%s * %s.%s;' % (m, x, m, y, m))
            v = sfract_mul(a, b)
        else:
            self.body.append('  rs.%s = %s.%s %s %s.%s;' % (m, x, m, op, y, m))
            v = (clamp if sat else wrap)(a + b if op == '+' else a - b, 16)
        self.show('rs.h & 0xffff', '%x', hx(v, 16))

    def accum(self):
        a, b = self.accum_value(), self.accum_value()
        x, y = self.var('A', '{%d, %d}' % (a & M32, a >> 32)), self.var('A', '{%d, %d}' % (b & M32, b >> 32))
        k = self.r.random()
        if k < 0.45:
            op = self.r.choice('+-*/')
            if op == '/' and b == 0:
                op = '*'
            self.body.append('  ra.a = %s.a %s %s.a;' % (x, op, y))
            v = accum_op(op, a, b)
        elif k < 0.6:
            n = self.r.randint(0, 12)
            nv = self.var('I', '%d' % n)
            if self.r.random() < 0.5:
                self.body.append('  ra.a = %s.a << %s.i;' % (x, nv))
                v = wrap(a << n, 64)
            else:
                self.body.append('  ra.a = %s.a >> %s.i;' % (x, nv))
                v = a >> n
        elif k < 0.7:
            self.body.append('  ra.a = -%s.a;' % x)
            v = wrap(-a, 64)
        elif k < 0.8:
            self.compare(x, y, 'a', a, b)
            return
        elif k < 0.87:
            self.body.append('  ri.i = (int)%s.a;' % x)
            self.show('ri.i', '%d', wrap(a >> 46, 32))
            return
        elif k < 0.94:
            self.body.append('  rf.f = (_fract)%s.a;' % x)
            self.show('rf.i', '%x', hx(a >> 15))
            return
        else:
            f = self.fract_value()
            z = self.var('F', '%d' % f)
            self.body.append('  ra.a = %s.f;' % z)
            v = f << 15
        self.show('ra.w.hi, ra.w.lo', '%x %x', '%s %s' % (hx(v >> 32), hx(v)))

    def sat_int(self):
        uns = self.r.random() < 0.35
        t = 'su' if uns else 'si'
        big = (1 << 32) - 1 if uns else (1 << 31) - 1
        lo = 0 if uns else -(1 << 31)

        def val():
            if self.r.random() < 0.4:
                return self.r.choice([big, big - 5, lo, lo + 7, 0, 1, 65536, 46341])
            return self.r.randint(lo, big)
        a, b = val(), val()
        x, y = self.var('I', '%d' % wrap(a, 32)), self.var('I', '%d' % wrap(b, 32))
        ops = ['+', '-', '*'] + ([] if uns else ['<<', 'neg'])
        op = self.r.choice(ops)
        cl = (lambda v: uclamp(v, 32)) if uns else (lambda v: clamp(v, 32))
        if op == '<<':
            n = self.r.randint(0, 31)
            nv = self.var('I', '%d' % n)
            self.body.append('  ri.si = %s.si << %s.i;' % (x, nv))
            v = cl(a << n)
        elif op == 'neg':
            self.body.append('  ri.si = -%s.si;' % x)
            v = cl(-a)
        else:
            self.body.append('  ri.%s = %s.%s %s %s.%s;' % (t, x, t, op, y, t))
            v = cl(a + b if op == '+' else a - b if op == '-' else a * b)
        self.show('ri.i', '%x', hx(v))

    def packed(self):
        hw = self.r.random() < 0.6
        width = 16 if hw else 8
        u = 'H' if hw else 'B'
        a, b = self.r.getrandbits(32), self.r.getrandbits(32)
        if self.r.random() < 0.3:   # lanes near the edges
            edge = [0x7f, 0x80, 0xff, 0x01] if not hw else [0x7fff, 0x8000, 0xffff, 0x0001]
            a = lanes(a, 0, width, lambda x, y: self.r.choice(edge))
        x, y = self.var(u, '%d' % wrap(a, 32)), self.var(u, '%d' % wrap(b, 32))
        k = self.r.random()
        if k < 0.45:
            op = self.r.choice('+-')
            kinds = ['p', 'up'] + (['s', 'us'] if hw else [])
            m = self.r.choice(kinds)
            self.body.append('  r%s.%s = %s.%s %s %s.%s;' % (u.lower(), m, x, m, op, y, m))

            def fn(p, q, m=m, op=op):
                if m in ('p', 'up'):
                    return p + q if op == '+' else p - q
                if m == 's':
                    p, q = wrap(p, width), wrap(q, width)
                    return clamp(p + q if op == '+' else p - q, width)
                return uclamp(p + q if op == '+' else p - q, width)
            v = lanes(a, b, width, fn)
        elif k < 0.6:
            if hw:
                m = self.r.choice(['p', 's'])
                self.body.append('  rh.%s = %s.%s * %s.%s;' % (m, x, m, y, m))
                v = lanes(a, b, 16, lambda p, q: (clamp if m == 's' else wrap)(wrap(p, 16) * wrap(q, 16), 32 if m == 'p' else 16))
            else:
                m = self.r.choice(['p', 's', 'us'])
                same = self.r.random() < 0.3
                self.body.append('  rb.%s = %s.%s * %s.%s;' % (m, x, m, x if same else y, m))
                bb = a if same else b
                if m == 'us':
                    v = lanes(a, bb, 8, lambda p, q: uclamp(p * q, 8))
                else:
                    v = lanes(a, bb, 8, lambda p, q: (clamp if m == 's' else wrap)(wrap(p, 8) * wrap(q, 8), 8 if m == 's' else 32))
        elif k < 0.7:
            self.body.append('  r%s.p = -%s.p;' % (u.lower(), x))
            v = lanes(a, 0, width, lambda p, q: -p)
        elif k < 0.85:
            op = self.r.choice(list(CMP))
            m = self.r.choice(['p', 'up'])
            self.body.append('  r%s.%s = %s.%s %s %s.%s;' % (u.lower(), m, x, m, op, y, m))
            if op in ('==', '!='):
                v = lanes(a, b, width, lambda p, q, op=op: -1 if CMP[op](p, q) else 0)
            elif m == 'p':
                v = lanes(a, b, width, signed_lane(lambda p, q, op=op: -1 if CMP[op](p, q) else 0, width))
            else:
                v = lanes(a, b, width, lambda p, q, op=op: -1 if CMP[op](p, q) else 0)
        else:
            left = self.r.random() < 0.5
            m = self.r.choice(['p', 'up'])
            n = self.r.randint(0, width - 1)
            nv = self.var('I', '%d' % n)
            self.body.append('  r%s.%s = %s.%s %s %s.i;' % (u.lower(), m, x, m, '<<' if left else '>>', nv))
            if hw:
                if left:
                    v = lanes(a, 0, 16, lambda p, q: p << n)
                elif m == 'p':
                    v = lanes(a, 0, 16, lambda p, q: wrap(p, 16) >> n)
                else:
                    v = lanes(a, 0, 16, lambda p, q: p >> n)
            else:
                v = (a << n) if left else (wrap(a, 32) >> n if m == 'p' else a >> n)
        self.show('r%s.i' % u.lower(), '%x', hx(v))

    def floats(self):
        def val():
            k = self.r.random()
            if k < 0.3:
                return f32(self.r.randint(-1000, 1000) / 8.0)
            if k < 0.5:
                return f32(self.r.uniform(-1.0, 1.0))
            return f32(self.r.uniform(-1e4, 1e4))
        a, b, c = val(), val(), val()
        x, y, z = (self.var('G', '%d' % wrap(f32_bits(v), 32)) for v in (a, b, c))
        k = self.r.random()
        if k < 0.4:
            op = self.r.choice('+-*/')
            if op == '/' and b == 0:
                op = '*'
            self.body.append('  rg.f = %s.f %s %s.f;' % (x, op, y))
            v = f32(a + b if op == '+' else a - b if op == '-' else a * b if op == '*' else a / b)
        elif k < 0.55:
            op = self.r.choice('+-')
            self.body.append('  rg.f = %s.f %s %s.f * %s.f;' % (z, op, x, y))
            p = f32(a * b)
            v = f32(c + p if op == '+' else c - p)
        elif k < 0.7:
            self.compare(x, y, 'f', a, b)
            return
        elif k < 0.78:
            self.body.append('  ri.i = (int)%s.f;' % x)
            self.show('ri.i', '%d', int(a))
            return
        elif k < 0.86:
            i = self.r.randint(-(1 << 31), (1 << 31) - 1)
            iv = self.var('I', '%d' % i)
            self.body.append('  rg.f = %s.i;' % iv)
            v = f32(float(i))
        elif k < 0.93:
            self.body.append('  rf.f = %s.f;' % x)
            self.show('rf.i', '%x', hx(clamp(int(a * 2.0 ** 31), 32)))
            return
        else:
            f = self.fract_value()
            fv = self.var('F', '%d' % f)
            self.body.append('  rg.f = %s.f;' % fv)
            v = f32(f / 2.0 ** 31)
        self.show('rg.i', '%x', hx(f32_bits(v)))

    def circ(self, no):
        size, ctype = self.r.choice([(4, 'int'), (2, 'short'), (1, 'char')])
        count = self.r.randint(2, 9)
        init = [self.r.randint(-100, 100) for _ in range(count)]
        buf = 'b%d' % no
        self.decls.append('%s %s[%d] = {%s};' % (ctype, buf, count, ', '.join(map(str, init))))
        length = size * count
        start = size * self.r.randrange(count)
        p = 'cp%d' % no
        # A pointer at file scope or of one block, its index a constant or
        # a variable; either may then step by constants and by variables.
        glob = self.r.random() < 0.5
        if glob:
            self.decls.append('%s _circ *%s;' % (ctype, p))
            self.body.append('  %s = _initcirc(%s, sizeof %s, %d);' % (p, buf, buf, start))
        else:
            index = '%d' % start
            if self.r.random() < 0.5:
                index = self.var('I', index) + '.i'
            self.body.append('  {')
            self.body.append('  %s _circ *%s;' % (ctype, p))
            self.body.append('  %s = _initcirc(%s, sizeof %s, %s);' % (p, buf, buf, index))
        self.body.append('  ri.i = *%s;' % p)
        idx, mem = start, list(init)
        s = mem[idx // size]
        for _ in range(self.r.randint(3, 14)):
            k = self.r.random()
            if k < 0.25:
                self.body.append('  ri.i = ri.i * 3 + *%s++;' % p)
                s = wrap(s * 3 + mem[idx // size], 32)
                idx = (idx + size) % length
            elif k < 0.4:
                c = self.r.randint(-12, 12)
                self.body.append('  %s %s= %d;' % (p, '+' if c >= 0 else '-', abs(c)))
                idx = (idx + c * size) % length
            elif k < 0.55:
                c = self.r.randint(-30, 30)
                cv = self.var('I', '%d' % c)
                if self.r.random() < 0.5:
                    self.body.append('  %s = %s + %s.i;' % (p, p, cv))
                    idx = (idx + c * size) % length
                else:
                    self.body.append('  %s = %s - %s.i;' % (p, p, cv))
                    idx = (idx - c * size) % length
            elif k < 0.75:
                v = self.r.randint(-100, 100)
                self.body.append('  *%s = %d;' % (p, v))
                mem[idx // size] = v
            else:
                self.body.append('  ri.i = ri.i * 5 + *%s;' % p)
                s = wrap(s * 5 + mem[idx // size], 32)
        self.show('ri.i', '%d', s)
        for i in range(count):
            self.show('%s[%d]' % (buf, i), '%d', mem[i])
        if not glob:
            self.body.append('  }')

    def program(self):
        families = [self.fract, self.sfract, self.accum, self.sat_int, self.packed, self.floats]
        circs = 0
        for _ in range(self.r.randint(25, 45)):
            if self.r.random() < 0.08:
                self.circ(circs)
                circs += 1
            else:
                self.r.choice(families)()
        opts = '-FPU' if self.fpu else ''
        lines = ['/* ckvn options: %s */' % opts,
                 '/* dsp.py: the kit\'s fixed-point, saturating, packed, circular and float types */',
                 'int printf(const char *, ...);',
                 'union F { int i; _fract f; _sat _fract s; };',
                 'union S { short h; _sfract f; _sat _sfract s; };',
                 'union A { struct { unsigned lo; int hi; } w; _accum a; };',
                 'union I { int i; _sat int si; _sat unsigned su; };',
                 'union H { int i; _packhw p; _sat _packhw s; unsigned _packhw up; unsigned _sat _packhw us; };',
                 'union B { int i; _packb p; _sat _packb s; unsigned _packb up; unsigned _sat _packb us; };',
                 'union G { int i; float f; };',
                 'volatile union F rf; volatile union S rs; volatile union A ra; volatile union I ri;',
                 'volatile union H rh; volatile union B rb; volatile union G rg;']
        lines += self.decls
        lines += ['', 'int main(void) {'] + self.body + ['  return 0;', '}', '']
        return '\n'.join(lines), '\n'.join(self.out) + '\n'


if __name__ == '__main__':
    program, expected = Gen(int(sys.argv[1])).program()
    sys.stdout.write(expected if '--expect' in sys.argv[2:] else program)
