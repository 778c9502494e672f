#!/usr/bin/env python3
"""Generator of the Korvane instruction tables.

Reads the instruction-set description (kvn_isa.txt beside this script; the
README of the folder explains how to read it), checks its encoding rules
and writes two files:

  ins_tables.cpp     the assembler's tables: mnemonics, forms lists,
                     INSTR_FORM, SYNTAX_NODE, CLASS_ROW, OPND_ITEM,
                     ENC_PLACEMENT and attribute rows (ins_table.h);
  kvn_isa_decode.h   the decoder table of the test simulator.

Refusals (each names the forms involved and ends the run with status 1):
  - a 32-bit form whose bit 0 is not fixed to 1, or a 16-bit form whose
    bit 0 is not fixed to 0;
  - a 64- or 96-bit form that is not synthetic, or one whose 32-bit words
    are not each an instruction of the description (the simulator reads
    them one by one);
  - two different (mnemonic, operand shape) pairs that can give the same
    bits for some operand values: shown over the fixed bits of each pair
    (every bit that no register or operand field covers is fixed, by the
    opcode value or to 0), so that the proof holds for every value;
  - a field outside its form's width, or two fields that overlap;
  - an opcode value with bits that its placement does not place;
  - a numeric variant (add16, abs32) whose value differs from its base's.

Usage: kvn_isa_gen.py DESCRIPTION MNEMONICS OUT_TABLES OUT_DECODER
"""
import re
import sys


class DescError(Exception):
    pass


def fail(msg):
    raise DescError(msg)


# ------------------------------------------------------------ reading

TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"|\S+')


def strip_comment(line):
    out, q = [], False
    for i, c in enumerate(line):
        if c == '"':
            q = not q
        if c == ';' and not q:
            break
        out.append(c)
    return ''.join(out).rstrip()


def parse_int(t, where):
    try:
        return int(t, 0)
    except ValueError:
        fail('%s: not a number: %s' % (where, t))


def parse_kv(tokens, where):
    kv = {}
    for t in tokens:
        if '=' in t:
            k, v = t.split('=', 1)
            kv[k] = v
        else:
            kv[t] = True
    return kv


PLACE = re.compile(r'\{(\d+),(\d+),(\d+)\}')


def parse_place(text, where):
    """'{w,s,t}{w,s,t}!mask' -> (pieces, check mask or None)."""
    m = re.fullmatch(r'((?:\{\d+,\d+,\d+\})*)(?:!(0x[0-9a-fA-F]+|\d+))?', text)
    if not m:
        fail('%s: bad placement %s' % (where, text))
    pieces = [tuple(int(x) for x in p) for p in PLACE.findall(m.group(1))]
    check = int(m.group(2), 0) if m.group(2) else None
    return pieces, check


NODE = re.compile(r'^(?P<body>"(?:[^"\\]|\\.)*"|\([^)]*\)|[@<]?[A-Za-z_][\w.]*>?)'
                  r'(?P<place>(?:\{\d+,\d+,\d+\})*(?:!(?:0x[0-9a-fA-F]+|\d+))?)'
                  r'(?:>(?P<save>\d))?$')


class Node:
    def __init__(self, kind, ref, place, check, save, where):
        self.kind = kind        # lit, op, rows, opnd, sub, alt
        self.ref = ref
        self.place = place
        self.check = check
        self.save = save
        self.where = where


class Form:
    def __init__(self, name, width, attrs, nodes, where, top):
        self.name = name
        self.width = width
        self.attrs = attrs
        self.nodes = nodes
        self.where = where
        self.top = top
        self.mnemonics = []     # (name, value, opval, where)


def parse_node(tok, where):
    m = NODE.match(tok)
    if not m:
        fail('%s: cannot read syntax item %s' % (where, tok))
    body = m.group('body')
    place, check = parse_place(m.group('place'), where)
    save = int(m.group('save')) if m.group('save') else None
    if body.startswith('"'):
        return Node('lit', body[1:-1].replace('\\"', '"'), place, check, save, where)
    if body.startswith('('):
        alts = [a.strip() for a in body[1:-1].split('|')]
        for a in alts:
            if not a.startswith('@'):
                fail('%s: an alternative names a sub-form: %s' % (where, a))
        return Node('alt', [a[1:] for a in alts], place, check, save, where)
    if body.startswith('@'):
        return Node('sub', body[1:], place, check, save, where)
    if body.startswith('<'):
        return Node('opnd', body[1:-1], place, check, save, where)
    if body == 'OP':
        return Node('op', None, place, check, save, where)
    return Node('rows', body, place, check, save, where)


class Desc:
    def __init__(self):
        self.rows = {}          # name -> dict(key, error, rows=[(text, value, opval)])
        self.opnds = {}         # name -> list of items
        self.forms = {}         # name -> Form (sub-forms and forms)
        self.order = []         # top-level forms in file order
        self.subs = []
        self.formats = {}       # name -> (width, attrs, nodes tokens)


def tokenize_syntax(text):
    return TOKEN.findall(text)


def read_description(path):
    d = Desc()
    cur = None
    cur_rows = None
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    for no, raw in enumerate(lines, 1):
        where = '%s:%d' % (path.rsplit('/', 1)[-1], no)
        line = strip_comment(raw)
        if not line.strip():
            continue
        indented = line[0] in ' \t'
        toks = TOKEN.findall(line)
        if indented:
            if cur_rows is not None:
                for t in line.split():
                    if '=' not in t:
                        fail('%s: a row is text=value: %s' % (where, t))
                    text, val = t.rsplit('=', 1)
                    if text.startswith('"'):
                        text = text[1:-1]
                    cur_rows['rows'].append((text, parse_int(val, where)))
                continue
            if cur is None or not cur.top:
                fail('%s: mnemonic line outside a form' % where)
            name = toks[0].lower()
            if len(toks) < 2:
                fail('%s: mnemonic %s needs an opcode value' % (where, name))
            value = parse_int(toks[1], where)
            kv = parse_kv(toks[2:], where)
            opval = parse_int(kv['val'], where) if 'val' in kv else None
            cur.mnemonics.append((name, value, opval, where))
            continue
        cur_rows = None
        cur = None
        word = toks[0]
        if word == 'rows':
            name = toks[1]
            kv = parse_kv(toks[2:], where)
            if name in d.rows:
                fail('%s: row set %s declared twice' % (where, name))
            err = None
            if 'error' in kv:
                m = re.search(r'error="([^"]*)"', line)
                err = m.group(1)
            cur_rows = {'key': parse_int(kv['key'], where) if 'key' in kv else None,
                        'error': err, 'rows': [], 'where': where}
            d.rows[name] = cur_rows
        elif word == 'operand':
            name = toks[1]
            if name in d.opnds:
                fail('%s: operand %s declared twice' % (where, name))
            d.opnds[name] = parse_operand(toks[2:], where)
        elif word in ('form', 'sub', 'format'):
            # form NAME WIDTH [attrs] : syntax
            if ':' not in toks:
                fail('%s: %s needs ":" before its syntax' % (where, word))
            colon = toks.index(':')
            head, syn = toks[1:colon], toks[colon + 1:]
            name = head[0]
            rest = head[1:]
            if word == 'format':
                d.formats[name] = (rest, syn, where)
                continue
            if rest and rest[0] in d.formats:
                frest, fsyn, _ = d.formats[rest[0]]
                rest = frest + rest[1:]
                syn = fsyn + syn
            width = parse_int(rest[0], where)
            attrs = parse_kv(rest[1:], where)
            m = re.search(r'msg="([^"]*)"', line)
            if m:
                attrs['msg'] = m.group(1)
            if name in d.forms:
                fail('%s: form %s declared twice (first at %s)' % (where, name, d.forms[name].where))
            nodes = [parse_node(t, where) for t in syn]
            fm = Form(name, width, attrs, nodes, where, word == 'form')
            d.forms[name] = fm
            (d.order if fm.top else d.subs).append(fm)
            cur = fm
        else:
            fail('%s: unknown line: %s' % (where, word))
    return d


def parse_operand(toks, where):
    items = []
    kv = parse_kv(toks, where)
    if 'default' in kv:
        items.append((26, parse_int(kv['default'], where), 0, None))
    if 'pcrel' in kv:
        # pcrel=K: the displacement counts from K bytes after the
        # instruction's address (the second instruction of a pair).
        k = 0 if kv['pcrel'] is True else parse_int(kv['pcrel'], where)
        items.append((17, k, -1, None))
    if 'fix' in kv:
        phase, fn = kv['fix'].split(':')
        if phase == 'before':
            items.insert(0, (19, 1, 0, fn))
    if 'error' in kv or 'warn' in kv:
        items.append((18, 0, 0, None))
        kind, rng = (15, kv['error']) if 'error' in kv else (16, kv['warn'])
        lo, hi = rng.split('..')
        items.append((kind, parse_int(lo, where), parse_int(hi, where), None))
    if 'fix' in kv:
        phase, fn = kv['fix'].split(':')
        if phase == 'after':
            items.append((19, 2, 0, fn))
    unknown = set(kv) - {'default', 'pcrel', 'fix', 'error', 'warn', 'signed'}
    if unknown:
        fail('%s: unknown operand words %s' % (where, ', '.join(sorted(unknown))))
    return {'items': items, 'signed': 'signed' in kv or any(
        i[0] in (15, 16) and i[1] < 0 for i in items),
        'pcrel': 'pcrel' in kv, 'fix': kv.get('fix'), 'where': where}


# ------------------------------------------------------------ mnemonics

def load_mnemonics(path):
    with open(path, encoding='utf-8') as f:
        names = [l.strip().lower() for l in f if l.strip() and not l.startswith(';')]
    return names


def variant_base(name, names):
    """(base, '16'|'32') when name is a numeric variant of another name."""
    for digits in ('32', '16'):
        j = name.find(digits)
        while j >= 0:
            b = name[:j] + name[j + 2:]
            if b in names:
                return b, digits
            j = name.find(digits, j + 1)
    return None


# ------------------------------------------------------------ placements

def compose(inner, outer):
    """Pieces of a value through a sub-form's pieces and then the node's."""
    out = []
    for (w, s, t) in inner:
        for (W, S, T) in outer:
            lo, hi = max(t, S), min(t + w, S + W)
            if lo < hi:
                out.append((hi - lo, s + (lo - t), T + (lo - S)))
    return out


def piece_mask(pieces):
    m = 0
    for (w, s, t) in pieces:
        if s < 32:
            m |= ((1 << w) - 1) << t
    return m


def place_value(pieces, value):
    v = 0
    for (w, s, t) in pieces:
        if s < 32:
            v |= ((value >> s) & ((1 << w) - 1)) << t
    return v


# ------------------------------------------------------------ shapes

class Field:
    """One variable field of a shape: a register class or an operand."""
    def __init__(self, kind, ref, pieces, where, syntax):
        self.kind = kind        # 'rows' or 'opnd'
        self.ref = ref
        self.pieces = pieces
        self.where = where
        self.syntax = syntax


def expand(d, nodes, width, where, depth=0):
    """Every way through a node list: list of (syntax text, fields, fixed
    pieces [(pieces, value)], mnemonic pieces)."""
    if depth > 8:
        fail('%s: sub-forms nest too deep' % where)
    results = [('', [], [], None)]
    for n in nodes:
        nxt = []
        if n.kind == 'lit':
            for (syn, fl, fx, op) in results:
                nxt.append((syn + n.ref, fl, fx, op))
        elif n.kind == 'op':
            for (syn, fl, fx, op) in results:
                nxt.append((syn + '{mnemonic}', fl, fx, n.place))
        elif n.kind == 'rows':
            if n.ref not in d.rows:
                fail('%s: unknown row set %s' % (n.where, n.ref))
            rs = d.rows[n.ref]['rows']
            for (syn, fl, fx, op) in results:
                if len(rs) == 1:
                    # A set of one row is a fixed selector, not a field.
                    nxt.append((syn + rs[0][0], fl, fx + [(list(n.place), rs[0][1], n.where)], op))
                    continue
                f = Field('rows', n.ref, list(n.place), n.where, n.ref)
                nxt.append((syn + '{' + n.ref + '}', fl + ([f] if n.place else []), fx, op))
        elif n.kind == 'opnd':
            if n.ref not in d.opnds:
                fail('%s: unknown operand %s' % (n.where, n.ref))
            for (syn, fl, fx, op) in results:
                f = Field('opnd', n.ref, list(n.place), n.where, n.ref)
                nxt.append((syn + '<' + n.ref + '>', fl + [f], fx, op))
        elif n.kind in ('sub', 'alt'):
            names = [n.ref] if n.kind == 'sub' else n.ref
            for sname in names:
                if sname not in d.forms or d.forms[sname].top:
                    fail('%s: unknown sub-form %s' % (n.where, sname))
                sf = d.forms[sname]
                for (ssyn, sfl, sfx, sop) in expand(d, sf.nodes, sf.width, sf.where, depth + 1):
                    check_fields(sf, sfl, [], None, sf.width)
                    cf = [Field(f.kind, f.ref, compose(f.pieces, n.place), f.where, f.syntax) for f in sfl]
                    cx = [(compose(p, n.place), v, w) for (p, v, w) in sfx]
                    for (syn, fl, fx, op) in results:
                        nxt.append((syn + ssyn, fl + cf, fx + cx, op))
        results = nxt
    return results


def check_fields(form, fields, fixed, op, width):
    used = {}
    all_pieces = [(f.pieces, f.where) for f in fields] + [(p, w) for (p, v, w) in fixed]
    if op:
        all_pieces.append((op, form.where))
    for pieces, where in all_pieces:
        for (w, s, t) in pieces:
            if w == 0:
                continue
            if t + w > width:
                fail('%s: form %s: field {%d,%d,%d} lies outside its %d bits' % (where, form.name, w, s, t, width))
            for b in range(t, t + w):
                if b in used:
                    fail('%s: form %s: fields overlap at bit %d (%s and %s)' % (where, form.name, b, used[b], where))
                used[b] = where


# ------------------------------------------------------------ checks

def check_rules(d, names, rows_of):
    entries = []            # (width, mask, bits, identity, form, shape index, syntax, fields)
    for fm in d.order:
        # A numeric variant written out carries its base's value.
        for (mn, value, opval, where) in fm.mnemonics:
            b = variant_base(mn, names)
            for (mn2, v2, _, w2) in fm.mnemonics:
                if b and mn2 == b[0] and v2 != value:
                    fail('%s: form %s: %s has 0x%x, its base %s 0x%x' % (where, fm.name, mn, value, mn2, v2))
    for fm in d.order:
        if fm.width in (64, 96) and 'synthetic' not in fm.attrs:
            fail('%s: form %s: %d bits wide, only a synthetic form is several instructions' % (
                fm.where, fm.name, fm.width))
        if fm.width not in (16, 32, 64, 96):
            fail('%s: form %s: width %d, a form is 16 or 32 bits' % (fm.where, fm.name, fm.width))
        shapes = expand(d, fm.nodes, fm.width, fm.where)
        if not fm.mnemonics:
            fail('%s: form %s lists no mnemonic' % (fm.where, fm.name))
        for si, (syn, fields, fixed, op) in enumerate(shapes):
            if op is None:
                fail('%s: form %s has no OP node' % (fm.where, fm.name))
            check_fields(fm, fields, fixed, op, fm.width)
            var = 0
            for f in fields:
                var |= piece_mask(f.pieces)
            full = (1 << fm.width) - 1
            mask = full & ~var
            fixed_bits = 0
            for (p, v, w) in fixed:
                fixed_bits |= place_value(p, v)
            for (mn, value, opval, where) in fm.mnemonics:
                bits = place_value(op, value) | fixed_bits
                if not fits(op, value):
                    fail('%s: form %s: opcode value 0x%x of %s does not fit its placement' % (where, fm.name, value, mn))
                if not (mask & 1) or (bits & 1) != (1 if fm.width == 32 else 0):
                    if fm.width <= 32:
                        fail('%s: form %s: %s is %d bits wide but bit 0 of its first half-word says %d' % (
                            where, fm.name, mn, fm.width, 32 if bits & 1 else 16))
                ident = variant_base(mn, names)
                ident = ident[0] if ident else mn
                entries.append((fm.width, mask, bits, ident, fm, si, syn.replace('{mnemonic}', mn), fields, mn, value))
    # Pairwise: two entries collide when their fixed bits agree wherever
    # both are fixed.  Bucketing by the low byte where both fix it keeps
    # this fast; entries that do not fix the whole low byte are compared
    # with everything of their width.
    by_width = {}
    for e in entries:
        by_width.setdefault(e[0], []).append(e)
    for width, es in by_width.items():
        buckets, loose = {}, []
        for e in es:
            if e[1] & 0x7F == 0x7F:
                buckets.setdefault(e[2] & 0x7F, []).append(e)
            else:
                loose.append(e)
        groups = list(buckets.values())
        for g in groups:
            pairwise(g, g)
        for e in loose:
            pairwise([e], es)
    for e in by_width.get(64, []) + by_width.get(96, []):
        for word in range(e[0] // 32):
            m, b = (e[1] >> 32 * word) & 0xFFFFFFFF, (e[2] >> 32 * word) & 0xFFFFFFFF
            if not any(x[1] & ~m == 0 and (x[2] ^ b) & x[1] == 0 for x in by_width.get(32, [])):
                fail('%s: form %s (%s): its word %d is no 32-bit instruction' % (e[4].where, e[4].name, e[6], word))
    return entries


def fits(pieces, value):
    covered = 0
    for (w, s, t) in pieces:
        covered |= ((1 << w) - 1) << s
    return value & ~covered == 0


def pairwise(a, b):
    same = a is b
    for i, x in enumerate(a):
        for y in (b[i + 1:] if same else b):
            if x is y:
                continue
            if x[4] is y[4] and x[5] == y[5] and x[3] == y[3]:
                continue
            if (x[2] ^ y[2]) & x[1] & y[1] == 0:
                fail('%s: form %s (%s) and %s: form %s (%s) can give the same bits' % (
                    x[4].where, x[4].name, x[6], y[4].where, y[4].name, y[6]))


def variants_of(names):
    v = {}
    for n in names:
        b = variant_base(n, names)
        if b:
            v[(b[0], b[1])] = n
    return v


# ------------------------------------------------------------ keys

def assign_keys(names, extra):
    """A base mnemonic and its 32-bit name share a key; a 16-bit name has
    its own.  Keys follow the names with their points left out; the names
    added after the first 720 take keys after the operand classes."""
    first = [n for n in names[:720] if not (variant_base(n, names) and variant_base(n, names)[1] == '32')]
    keyed = sorted(first, key=lambda n: n.replace('.', ''))
    keys = {n: i for i, n in enumerate(keyed)}
    nxt = extra
    for n in names[720:]:
        b = variant_base(n, names)
        if b and b[1] == '32' and b[0] in keys:
            keys[n] = keys[b[0]]
        elif n not in keys:
            keys[n] = nxt
            nxt += 1
    for n in names:
        if n not in keys:
            b = variant_base(n, names)
            keys[n] = keys[b[0]]
    return keys


# ------------------------------------------------------------ output

def c_str(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


class Writer:
    def __init__(self):
        self.lines = []
        self.seen = {}
        self.n = 0

    def name(self, prefix):
        self.n += 1
        return '%s_%d' % (prefix, self.n)

    def intern(self, kind, key, make):
        k = (kind, key)
        if k not in self.seen:
            self.seen[k] = make()
        return self.seen[k]


def generate(d, names, keys, out_tables, out_dec, entries):
    w = Writer()
    L = w.lines
    L.append('// Generated by kvn_isa_gen.py from kvn_isa.txt: edit the description, not this file.')
    L.append('#include "ins_table.h"')
    L.append('#include "kvn_rules.h"')
    L.append('')
    L.append('// clang-format off')
    L.append('static const uint32_t opc_zero[] = {0};')
    stats = {'rowsets': 0, 'rows': 0, 'nodes': 0, 'lists': 0, 'places': 0, 'keys': set(),
             'kinds': {}, 'subforms': 0}

    def attr_key(k):
        stats['keys'].add(k)

        def make():
            nm = 'ak_%d' % k
            L.append('static const ATTR_ROW %s[] = {{%d, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};' % (nm, k))
            return nm
        return w.intern('ak', k, make)

    def placement(pieces, check):
        if not pieces:
            return 'nullptr'

        def make():
            f = w.name('fld')
            L.append('static const ENC_FIELD %s[] = {%s};' % (f, ', '.join('{%d, %d, %d}' % p for p in pieces)))
            chk = 'nullptr'
            if check is not None:
                chk = w.name('chk')
                L.append('static const FIELD_CHECK %s = {1, {0x%xu, 0}, 0, {0, 0}};' % (chk, check))
                chk = '&' + chk
            p = w.name('plc')
            L.append('static const ENC_PLACEMENT %s = {%s, %d, %s};' % (p, chk, len(pieces), f))
            stats['places'] += 1
            return '&' + p
        return w.intern('plc', (tuple(pieces), check), make)

    def row_set(name):
        rs = d.rows[name]

        def make():
            rows = []
            if rs['error']:
                rows.append('    {CR_ERROR, %s, VT_CONST, 0, VT_NONE, 0, 0, 0, 0, -1, nullptr},' % c_str(rs['error']))
            for (text, val) in rs['rows']:
                ak = attr_key(rs['key']) if rs['key'] is not None else 'nullptr'
                rows.append('    {CR_TEXT, %s, VT_CONST, 0x%x, VT_CONST, %d, 0, 0, 0, -1, %s},' % (c_str(text), val, val, ak))
            nm = w.name('rows')
            L.append('static const CLASS_ROW %s[] = {' % nm)
            L.extend(rows)
            L.append('    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};')
            stats['rowsets'] += 1
            stats['rows'] += len(rows)
            return nm
        return w.intern('rows', name, make)

    def mnemonic_rows(fm):
        variants = variants_of(names)
        rows = []
        for (mn, value, opval, where) in fm.mnemonics:
            b = variant_base(mn, names)
            if b or fm.width > 32:
                texts = [mn]
            elif fm.width == 16:
                texts = ([variants[(mn, '16')]] if (mn, '16') in variants else []) + [mn]
            else:
                texts = [mn] + ([variants[(mn, '32')]] if (mn, '32') in variants else [])
            for t in texts:
                if t not in keys:
                    fail('%s: form %s: %s is not a mnemonic' % (where, fm.name, t))
                otype, oval = ('VT_CONST', opval) if opval is not None else ('VT_NONE', 0)
                rows.append((t, value, otype, oval))
        key = tuple(rows)

        def make():
            nm = w.name('rows')
            body = []
            for (t, value, otype, oval) in rows:
                body.append('    {CR_TEXT, %s, VT_CONST, 0x%x, %s, %d, 0, 0, 0, -1, %s},' % (
                    c_str(t), value, otype, oval, attr_key(keys[t])))
            L.append('static const CLASS_ROW %s[] = {' % nm)
            L.extend(body)
            L.append('    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};')
            stats['rowsets'] += 1
            stats['rows'] += len(rows)
            return nm
        return w.intern('mrows', key, make), [r[0] for r in rows]

    def items(name):
        op = d.opnds[name]

        def make():
            nm = w.name('items')
            body = ['{%d, %d, %d, %s}' % (k, a, b, fn or 'nullptr') for (k, a, b, fn) in op['items']]
            body.append('{OI_END, 0, 0, nullptr}')
            L.append('static const OPND_ITEM %s[] = {%s};' % (nm, ', '.join(body)))
            return nm
        return w.intern('items', name, make)

    built = {}

    def form(fm):
        if fm.name in built:
            return built[fm.name]
        gl = graph(fm.nodes, fm)
        cond = fm.attrs.get('cond')
        attrs = 'nullptr'
        slots = 0
        if cond:
            slots = int(fm.attrs.get('slots', 1))
            msg = fm.attrs.get('msg')
            attrs = w.name('cnd')
            L.append('static const ATTR_ROW %s[] = {{AK_CONDITION, VT_SLOT, 0, 0, %s}, {AK_END, 0, 0, 0, nullptr}};' % (
                attrs, c_str(msg) if msg else 'nullptr'))
        elif 'attr' in fm.attrs:
            attrs = attr_key(int(fm.attrs['attr'], 0))
        elif 'synthetic' in fm.attrs:
            attrs = w.intern('synth', 0, lambda: (L.append(
                'static const ATTR_ROW synthetic[] = {{AK_SYNTHETIC, VT_NONE, 0, 0, nullptr}, '
                '{AK_END, 0, 0, 0, nullptr}};'), 'synthetic')[1])
        nm = w.name('form')
        L.append('static const INSTR_FORM %s = {%s, %d, opc_zero, %d, %s, %s, 0, 0, -1};' % (
            nm, gl, fm.width, slots, cond or 'nullptr', attrs))
        if not fm.top:
            stats['subforms'] += 1
        built[fm.name] = '&' + nm
        return '&' + nm

    def node_line(n, fm):
        kind_no = {'lit': 1, 'op': 4, 'rows': 4, 'opnd': 5, 'sub': 6, 'alt': 7}[n.kind]
        stats['kinds'][kind_no] = stats['kinds'].get(kind_no, 0) + 1
        save = 'nullptr'
        if n.save is not None:
            save = w.intern('save', n.save, lambda: (L.append('static const int32_t save_%d[] = {VT_SLOT, %d};' % (n.save, n.save)), 'save_%d' % n.save)[1])
        plc = placement(n.place, n.check)
        if n.kind == 'lit':
            return '    {SN_LITERAL, %s, 0, -1, nullptr, nullptr, nullptr},' % c_str(n.ref)
        if n.kind == 'op':
            rs, _ = mnemonic_rows(fm)
            return '    {SN_ROWS, %s, 1, -1, %s, %s, nullptr},' % (rs, plc, save)
        if n.kind == 'rows':
            return '    {SN_ROWS, %s, 1, -1, %s, %s, nullptr},' % (row_set(n.ref), plc, save)
        if n.kind == 'opnd':
            return '    {SN_OPERAND, %s, 0, -1, %s, %s, nullptr},' % (items(n.ref), plc, save)
        if n.kind == 'sub':
            return '    {SN_SUBFORM, %s, 0, -1, %s, %s, nullptr},' % (form(d.forms[n.ref]), plc, save)
        # alternatives: a list of sub-form nodes
        alts = [form(d.forms[a]) for a in n.ref]
        an = w.name('alts')
        L.append('static const SYNTAX_NODE %s[] = {' % an)
        for a in alts:
            L.append('    {SN_SUBFORM, %s, 0, -1, nullptr, nullptr, nullptr},' % a)
            stats['kinds'][6] = stats['kinds'].get(6, 0) + 1
        L.append('    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};')
        stats['lists'] += 1
        stats['kinds'][0] = stats['kinds'].get(0, 0) + 1
        return '    {SN_ALTERNATIVES, %s, 0, -1, %s, %s, nullptr},' % (an, plc, save)

    def graph(nodes, fm):
        body = [node_line(n, fm) for n in nodes]
        nm = w.name('graph')
        L.append('static const SYNTAX_NODE %s[] = {' % nm)
        L.extend(body)
        L.append('    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};')
        stats['lists'] += 1
        stats['kinds'][0] = stats['kinds'].get(0, 0) + 1
        return nm

    forms_of = {n: [] for n in names}
    for fm in d.order:
        ref = form(fm)
        _, texts = mnemonic_rows(fm)
        for t in texts:
            if ref not in forms_of[t]:
                forms_of[t].append(ref)
    missing = [n for n in names if not forms_of[n]]
    if missing:
        fail('mnemonics without a form: %s' % ', '.join(missing))
    entries_total = 0
    for n in names:
        L.append('static const FORM_ENTRY fl_%s[] = {%s{0, nullptr}};' % (
            ident(n), ''.join('{FORM_HARDWARE, %s}, ' % f for f in forms_of[n])))
        entries_total += len(forms_of[n])
    L.append('')
    L.append('const INSTR_MNEMONIC ins_mnemonics[INS_MNEMONIC_COUNT + 1] = {')
    for n in sorted(names, key=lambda s: s.upper().encode()):
        L.append('    {%s, %d, fl_%s},' % (c_str(n.upper()), len(n), ident(n)))
    L.append('    {nullptr, 0, nullptr}};')
    L.append('static_assert(%d == INS_MNEMONIC_COUNT, "the description and the mnemonic count differ");' % len(names))
    L.append('// clang-format on')
    write_if_changed(out_tables, '\n'.join(L) + '\n')
    stats['entries'] = entries_total
    write_decoder(d, out_dec, entries, keys)
    return stats


def ident(n):
    return n.replace('.', '_')


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


# ------------------------------------------------------------ decoder

DEC_HEAD = '''// Generated by kvn_isa_gen.py from kvn_isa.txt: the Korvane decoder table.
//
// One KVN_DEC_ENTRY per (mnemonic, operand shape) of the instruction set, the
// same description the assembler encodes from.  An instruction word w (the
// first half-word in bits 0-15; a 32-bit instruction has its second
// half-word in bits 16-31) has the size 32 when bit 0 of its first
// half-word is 1, else 16.  It is the entry e with e.size equal to that
// size and (w & e.mask) == e.match; the generator proves that at most one
// entry matches any word.
//
// Operands, in the order of the assembly syntax (e.syntax shows it, with
// {D} {A} {E} {P} for registers and <name> for numbers):
//   value = 0; for each piece p: value |= ((w >> p.tgt) & ((1 << p.width) - 1)) << p.src;
//   when o.sign is 1: sign-extend value from bit o.top - 1 (o.top = highest src + width);
//   when 2 (a backward-only displacement): set every bit from o.top up.
//   kind KVN_OPND_REG_*: a register number (0-15; sp is a10; an e or pair
//     register is its even number).
//   kind KVN_OPND_IMM: a number; KVN_OPND_PCREL: a byte displacement from
//     the instruction's own address; KVN_OPND_NEG: the encoding holds the
//     negated value that the statement wrote (post/pre-decrement steps);
//   kind KVN_OPND_CALLG: bit 0 = 0: value & ~1 is a PC-relative byte
//     displacement (25 bits, signed); bit 0 = 1: absolute target
//     ((value >> 21) & 0xF) << 28 | (value & 0x1FFFFE).
// An operand with no piece (implied, e.g. a fixed step of 4) has its
// value in o.fixed.  Registers written as fixed text (d15, and sp or a15
// where e.syntax shows {SP} or {A15}) are not operands: the syntax names
// them.  The post- and pre-increment entries hold the step as written;
// their "-" forms (KVN_OPND_NEG) hold it negated.
#ifndef KVN_ISA_DECODE_H
#define KVN_ISA_DECODE_H

#include <cstdint>

enum KVN_OPND_KIND : uint8_t {
    KVN_OPND_REG_D = 1, KVN_OPND_REG_A = 2, KVN_OPND_REG_E = 3, KVN_OPND_REG_P = 4,
    KVN_OPND_IMM = 5, KVN_OPND_PCREL = 6, KVN_OPND_NEG = 7, KVN_OPND_CALLG = 8,
    KVN_OPND_REG_H = 9,   // data register with a half selector: bits 4-5 = 1 u, 2 l, 3 ul
};

struct KVN_DEC_PIECE {
    uint8_t width, src, tgt;
};

struct KVN_DEC_OPND {
    uint8_t kind;
    uint8_t sign;
    uint8_t top;
    uint8_t npieces;
    KVN_DEC_PIECE piece[3];
    int32_t fixed;
};

struct KVN_DEC_ENTRY {
    const char *mnemonic;   // lower case, as written (the base name: add, not add16)
    const char *syntax;     // the statement's shape
    uint8_t size;           // 16 or 32
    uint32_t mask, match;
    uint8_t nopnd;
    KVN_DEC_OPND opnd[6];
};

'''


REG_KINDS = {'D': 'KVN_OPND_REG_D', 'A': 'KVN_OPND_REG_A', 'E': 'KVN_OPND_REG_E', 'P': 'KVN_OPND_REG_P',
             'H': 'KVN_OPND_REG_H'}


def write_decoder(d, path, entries, keys):
    out = [DEC_HEAD]
    rows = []
    for (width, mask, bits, ident_, fm, si, syn, fields, mn, value) in entries:
        if width > 32:
            continue        # several instructions: each has its own entry
        b = ident_
        if mn != b and rows and rows[-1][0] == b and rows[-1][2] == width and rows[-1][3] == mask and rows[-1][4] == bits:
            continue
        ops = []
        for f in fields:
            if f.kind == 'rows':
                kind = REG_KINDS.get(d.rows[f.ref].get('class') or class_of(f.ref), 'KVN_OPND_IMM')
                sign = 0
            else:
                op = d.opnds[f.ref]
                sign = 1 if op['signed'] else 0
                if op['fix'] and 'kvn_fix_call_target' in op['fix']:
                    kind = 'KVN_OPND_CALLG'
                elif op['fix'] and 'negate' in op['fix']:
                    kind = 'KVN_OPND_NEG'
                elif op['pcrel']:
                    # A displacement is signed unless its range is forward
                    # only (the short jumps' 0..30); a backward-only range
                    # (the short loop's -32..-2) keeps no sign bit and is
                    # one-extended (sign 2).
                    kind = 'KVN_OPND_PCREL'
                    ranges = [i for i in op['items'] if i[0] in (15, 16)]
                    if any(i[1] >= 0 for i in ranges):
                        sign = 0
                    elif ranges and all(i[2] < 0 for i in ranges):
                        sign = 2
                    else:
                        sign = 1
                else:
                    kind = 'KVN_OPND_IMM'
            pieces = [p for p in f.pieces if p[0] > 0]
            if len(pieces) > 3:
                fail('%s: a field of more than three pieces' % f.where)
            top = max([s + w for (w, s, t) in pieces] or [0])
            fixed = 0
            if not pieces and f.kind == 'opnd':
                dflt = [i for i in d.opnds[f.ref]['items'] if i[0] == 26]
                fixed = dflt[0][1] if dflt else 0
            ps = ', '.join('{%d, %d, %d}' % p for p in pieces) or '{0, 0, 0}'
            ops.append('{%s, %d, %d, %d, {%s}, %d}' % (kind, sign, top, len(pieces), ps, fixed))
        rows.append((b, syn, width, mask, bits, ops))
    out.append('static const KVN_DEC_ENTRY kvn_dec_table[] = {\n')
    for (b, syn, width, mask, bits, ops) in rows:
        out.append('    {%s, %s, %d, 0x%08xu, 0x%08xu, %d, {%s}},\n' % (
            c_str(b), c_str(syn), width, mask, bits, len(ops), ', '.join(ops)))
    out.append('};\n')
    out.append('static const int kvn_dec_count = %d;\n\n#endif\n' % len(rows))
    write_if_changed(path, ''.join(out))


def class_of(name):
    for k in ('H', 'D', 'A', 'E', 'P'):
        if name.startswith(k):
            return k
    return None


# ------------------------------------------------------------ main

def main(argv):
    if len(argv) != 5:
        sys.stderr.write('usage: kvn_isa_gen.py DESCRIPTION MNEMONICS OUT_TABLES OUT_DECODER\n')
        return 2
    try:
        d = read_description(argv[1])
        names = load_mnemonics(argv[2])
        keys = assign_keys(names, 408)
        for fm in d.order:
            for (mn, value, opval, where) in fm.mnemonics:
                if mn not in keys:
                    fail('%s: form %s: %s is not a mnemonic' % (where, fm.name, mn))
        entries = check_rules(d, names, None)
        stats = generate(d, names, keys, argv[3], argv[4], entries)
    except DescError as e:
        sys.stderr.write('kvn_isa_gen: error: %s\n' % e)
        return 1
    if 'KVN_ISA_STATS' in __import__('os').environ:
        sys.stderr.write('forms %d (16-bit %d, 32-bit %d), sub-forms %d, row sets %d, rows %d, '
                         'forms-list entries %d, keys %d, placements %d, node kinds %s, shapes %d\n' % (
                             len(d.order), sum(1 for f in d.order if f.width == 16),
                             sum(1 for f in d.order if f.width == 32), stats['subforms'], stats['rowsets'],
                             stats['rows'], stats['entries'], len(stats['keys']), stats['places'],
                             sorted(stats['kinds'].items()), len(entries)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
