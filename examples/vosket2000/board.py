# A simulated board on the master side of a pseudo-terminal: it answers the
# send, request and stop frames of Vosket2000.  Acknowledge:
# 0 255 1 10 R T N X 16 3 (T, N = 0 on success); answer: 0 255 R L data X 16 3,
# every 16 before the final pair doubled.  The values of a record are the ones
# last sent to it; records without any answer with the start values below.
import os, struct, threading

def frame(third, data):
    plain = [0, 255, third, len(data) + 7] + list(data)
    x = 0
    for b in plain:
        x ^= b
    plain.append(x)
    out = []
    for b in plain:
        out += [16, 16] if b == 16 else [b]
    return bytes(out + [16, 3])

class Board:
    # check(record, data) may refuse a send with (error type, error number).
    def __init__(self, fd, records, series=None, check=None):
        self.fd, self.records, self.series = fd, dict(records), dict(series or {})
        self.check = check
        self.pos, self.log, self.cur, self.after16 = {}, [], [], False
        threading.Thread(target=self.run, daemon=True).start()

    def run(self):
        while True:
            try:
                data = os.read(self.fd, 256)
            except OSError:
                return
            if not data:
                return
            for b in data:
                self.byte(b)

    def byte(self, b):
        if self.after16:
            self.after16 = False
            if b == 3:
                f, self.cur = self.cur, []
                self.handle(f)
                return
            self.cur.append(16)
            if b == 16:
                return
        if b == 16:
            self.after16 = True
        else:
            self.cur.append(b)

    def handle(self, f):
        x = 0
        for b in f[:-1]:
            x ^= b
        sound = len(f) >= 5 and f[3] == len(f) + 2 and x == f[-1]
        third, data = f[2], bytes(f[4:-1])
        if third == 99:
            self.log.append('board: stop')
            reply = frame(1, [99, 0, 0])
        elif third == 100:
            rec = data[0]
            if rec in self.series:
                p = self.pos.get(rec, 0)
                values = self.series[rec][p:p + 248]
                self.pos[rec] = p + len(values)
            else:
                values = self.records.get(rec, b'')
            self.log.append('board: request for record %d, answering %d data bytes' % (rec, len(values)))
            reply = frame(rec, values)
        elif not sound:
            reply = frame(1, [third, 1, 1])
        elif third not in self.records and third not in self.series:
            reply = frame(1, [third, 1, 2])
        elif self.check and self.check(third, data):
            t, n = self.check(third, data)
            self.log.append('board: record %d refused with error type %d, number %d' % (third, t, n))
            reply = frame(1, [third, t, n])
        else:
            self.records[third] = data
            self.pos[third] = 0
            self.log.append('board: record %d set to %s' % (third, list(data)))
            reply = frame(1, [third, 0, 0])
        os.write(self.fd, reply)
