/*
 * Plays the board's end of the line for the tests. receive collects bytes until a complete frame
 * has come in and hands it to handle, which checks it and answers through reply to the send
 * callback. A fault set with inject stays in fault_ until the next reply uses it up, whether or
 * not it changes that reply.
 */
#include "board_sim.h"

BoardSim::Bytes BoardSim::frame(int third, const Bytes& data) {
  // The length counts the whole frame before doubling: 4 bytes of head, the data, the check and
  // the final 16 3. Three data bytes give 10.
  Bytes plain = {0, 255, static_cast<uint8_t>(third), static_cast<uint8_t>(data.size() + 7)};
  plain.insert(plain.end(), data.begin(), data.end());
  uint8_t x = 0;
  for (uint8_t b : plain) x ^= b;
  plain.push_back(x);
  Bytes out;
  for (uint8_t b : plain) {
    if (b == 16) out.push_back(16);
    out.push_back(b);
  }
  out.push_back(16);
  out.push_back(3);
  return out;
}

BoardSim::Bytes BoardSim::value16(int v) {
  uint16_t u = static_cast<uint16_t>(v);
  return {static_cast<uint8_t>(u & 0xFF), static_cast<uint8_t>(u >> 8)};
}

BoardSim::Bytes BoardSim::value32(uint32_t bits) {
  return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
          static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
}

void BoardSim::receive(uint8_t byte) {
  if (afterSixteen_) {
    afterSixteen_ = false;
    if (byte == 16) {
      cur_.push_back(16);
      return;
    }
    if (byte == 3) {
      Bytes f = cur_;
      cur_.clear();
      handle(f);
      return;
    }
    // 16 5, for example, is stored as 16 and then 5.
    cur_.push_back(16);  // a lone 16: keep both
  }
  if (byte == 16) {
    afterSixteen_ = true;
    return;
  }
  cur_.push_back(byte);
}

// An acknowledge is a frame with 1 in place of the record number and the
// record, the error type and the error number as its data.
BoardSim::Bytes BoardSim::ack(int record, int type, int number) {
  return frame(1, {static_cast<uint8_t>(record), static_cast<uint8_t>(type),
                   static_cast<uint8_t>(number)});
}

void BoardSim::handle(const Bytes& f) {
  framesIn.push_back(f);
  // f: 0 255 third length data... check
  if (f.size() < 5 || f[0] != 0 || f[1] != 255) return;
  uint8_t x = 0;
  for (size_t i = 0; i + 1 < f.size(); ++i) x ^= f[i];
  // The final pair is already gone from f, hence the + 2.
  bool sound = f[3] == f.size() + 2 && x == f.back();
  int third = f[2];
  Bytes data(f.begin() + 4, f.end() - 1);
  if (third == 99) {
    ++stops;
    reply(sound ? ack(99, 0, 0) : ack(99, 1, 1));
  } else if (third == 100) {
    int rec = data.empty() ? -1 : data[0];
    if (!sound || rec < 0) return;
    Bytes values;
    if (series.count(rec)) {
      size_t& pos = seriesPos[rec];
      const Bytes& all = series[rec];
      // 248 data bytes make a length of 255, the most its byte can hold.
      size_t n = std::min<size_t>(248, all.size() - std::min(pos, all.size()));
      values.assign(all.begin() + static_cast<long>(pos), all.begin() + static_cast<long>(pos + n));
      pos += n;
    } else {
      values = records[rec];
    }
    reply(frame(fault_ == Fault::WrongRecord ? rec + 1 : rec, values));
  } else {
    if (!sound) {
      reply(ack(third, 1, 1));
    } else if (fault_ == Fault::ErrorCode) {
      reply(ack(third, faultA_, faultB_));
    } else if (!records.count(third) && !series.count(third)) {
      reply(ack(third, 1, 2));
    } else {
      if (records.count(third)) records[third] = data;
      // A send starts the series again from its first value.
      seriesPos[third] = 0;
      reply(ack(third, 0, 0));
    }
  }
}

void BoardSim::reply(Bytes bytes) {
  Fault f = fault_;
  // Cleared before the switch, so the early returns use the fault up too.
  fault_ = Fault::None;
  switch (f) {
    case Fault::NoReply: return;
    case Fault::Short: bytes.resize(std::min<size_t>(bytes.size(), static_cast<size_t>(faultA_))); break;
    case Fault::Late: held.insert(held.end(), bytes.begin(), bytes.end()); return;
    default: break;
  }
  if (send && !bytes.empty()) send(bytes);
}
