# Prints an object module as text, one record per line, for FileCheck.
# Written from the format alone (record bytes, numbers, names, postfix
# expressions); of the debug part only its size, source-file blocks and
# the unnamed blocks of a function's nested scopes.
import sys

LETTERS = {0xC0 | (ord(c) & 0x1F): c for c in 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'}
OPS = {0x90: '<<', 0x91: '>>', 0x93: 'dup', 0x94: 'exch', 0xA2: 'abs', 0xA3: 'neg', 0xA4: '~',
       0xA5: '+', 0xA6: '-', 0xA7: '/', 0xA8: '*', 0xAC: '<', 0xAD: '>', 0xAE: '==', 0xAF: '!=',
       0xB0: '&', 0xB1: '|', 0xB2: '^', 0xB5: 'err'}
# How many entries an operator leaves on the stack less than it takes.
POPS = {0x93: -1, 0x94: 0, 0xA2: 0, 0xA3: 0, 0xA4: 0, 0xB3: 2, 0xB4: 3, 0xB5: 2}


class Module:
    def __init__(self, data):
        self.b = data
        self.at = 0

    def byte(self):
        if self.at >= len(self.b):
            raise EOFError
        c = self.b[self.at]
        self.at += 1
        return c

    def peek(self):
        return self.b[self.at] if self.at < len(self.b) else None

    def number(self):
        c = self.byte()
        if c < 0x80:
            return c
        v = 0
        for _ in range(c & 0x0F):
            v = v << 8 | self.byte()
        return v

    def name(self):
        n = self.byte()
        if n == 0xDE:
            n = self.byte()
        elif n == 0xDF:
            n = self.byte() << 8 | self.byte()
        return bytes(self.byte() for _ in range(n)).decode('latin-1')

    def var(self):
        return LETTERS.get(self.byte(), '?') + str(self.number())

    def expr(self, load_item=False):
        out, depth, size = [], 0, None
        while self.peek() is not None and self.peek() < 0xE0 and self.peek() != 0xBF:
            c = self.peek()
            if c < 0x80 or c <= 0x88 or c == 0x8F:
                if c < 0x80:
                    v = self.byte()
                else:
                    self.byte()
                    v = 0
                    for _ in range(1 if c == 0x8F else c - 0x80):
                        v = v << 8 | self.byte()
                # After a whole expression, a number closing the item is
                # its size.
                if load_item and depth == 1 and self.peek() == 0xBF:
                    size = v
                    break
                out.append('%X' % v if c < 0x80 else '#%X' % v)
                depth += 1
            elif c in LETTERS:
                out.append(self.var())
                depth += 1
            else:
                self.byte()
                out.append(OPS.get(c, 'op%X' % c))
                depth -= POPS.get(c, 1)
        return ' '.join(out), size

    def parts(self):
        w = [0] * 8
        b = self.b
        for i in range(len(b) - 7):
            if b[i] == 0xE2 and b[i + 1] == 0xD7 and b[i + 2] < 8 and b[i + 3] == 0x84:
                w[b[i + 2]] = int.from_bytes(b[i + 4:i + 8], 'big')
        return w

    def records(self):
        w = self.parts()
        debug_end = next((x for x in w[5:] if x), len(self.b))
        while self.at < len(self.b):
            if w[4] and self.at == w[4]:
                yield 'debug part %d bytes' % (debug_end - w[4])
                # Source-file blocks: BB5, a size, the file name.
                i = w[4]
                while i < debug_end - 3:
                    if self.b[i] == 0xF8 and self.b[i + 1] == 0x05:
                        self.at = i + 2
                        self.number()
                        yield 'debug file "%s"' % self.name()
                        i = self.at
                    elif self.b[i:i + 4] == b'\xf8\x06\x00\x00':
                        # A nested scope: BB6, size 0, no name.
                        yield 'debug block'
                        i += 4
                    else:
                        i += 1
                self.at = debug_end
                continue
            r = self.byte()
            if r == 0xE0:
                yield 'MB %s %s' % (self.name(), self.name())
            elif r == 0xE1:
                yield 'ME'
            elif r == 0xE2:
                v = self.var()
                yield 'AS %s = %s' % (v, self.expr()[0])
            elif r == 0xE4:
                while self.peek() == 0xBE:
                    self.byte()
                    e, size = self.expr(load_item=True)
                    self.byte()
                    yield 'LR %s%s' % (e, '' if size is None else ' size %d' % size)
            elif r == 0xE5:
                yield 'SB %d' % self.number()
            elif r == 0xE6:
                index = self.number()
                letters = ''
                while self.peek() in LETTERS:
                    letters += LETTERS[self.byte()]
                    if letters[-1] == 'Y':
                        letters += str(self.number())
                yield 'ST %d %s "%s"' % (index, letters, self.name())
            elif r == 0xE7:
                index, align = self.number(), self.number()
                yield 'SA %d %d' % (index, align)
            elif r in (0xE8, 0xE9):
                index = self.number()
                yield '%s %d %s' % ('NI' if r == 0xE8 else 'NX', index, self.name())
            elif r == 0xEA:
                yield 'CO %d "%s"' % (self.number(), self.name())
            elif r == 0xEB:
                yield 'DT ' + ' '.join(str(self.number()) for _ in range(6))
            elif r == 0xEC:
                yield 'AD %d %d %s' % (self.number(), self.number(), LETTERS.get(self.byte(), '?'))
            elif r == 0xED:
                n = self.number()
                yield 'LD ' + ' '.join('%02X' % self.byte() for _ in range(n))
            elif r == 0xF0:
                index = self.number()
                yield 'NN %d %s' % (index, self.name())
            elif r == 0xF1:
                v = self.var()
                fields = [self.number(), self.number()]
                if self.peek() is not None and self.peek() < 0xE0:
                    fields.append(self.number())
                yield 'AT %s %s' % (v, ' '.join(str(f) for f in fields))
            elif r == 0xFB:
                yield 'MAU %d %d' % (self.number(), self.number())
            else:
                yield 'record %02X at %d' % (r, self.at - 1)
                return


def main():
    with open(sys.argv[1], 'rb') as f:
        m = Module(f.read())
    try:
        for line in m.records():
            print(line)
    except EOFError:
        print('truncated module')
        sys.exit(1)


main()
