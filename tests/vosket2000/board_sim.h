// A simulated board for the tests, written from the frame protocol alone.
//
// Conventions where the protocol leaves the board's side open:
// - A frame on the line: 0 255, then record number or command, length,
//   data, check, 16 3; every 16 before the final pair is doubled.  The
//   simulator undoes the doubling everywhere and checks length and XOR.
// - Acknowledge (to a send frame or the stop frame): 0 255 1 10 R T N X 16 3
//   with R the record number (99 for stop), T the error type, N the error
//   number and X the XOR of the bytes before it; T = N = 0 on success.
//   A frame with a wrong length or check is acknowledged with type 1,
//   number 1; a send for an unknown record with type 1, number 2.
// - Answer to a request: 0 255 R L data X 16 3; the data are the values
//   last sent for that record (or set by the test), every data byte 16
//   doubled.  Oscilloscope records answer the next chunk of their series,
//   248 bytes at most per answer.
// - Faults, for the next reply only: no reply, a reply cut to n bytes, a
//   reply for another record number, a reply held back until released
//   ("late bytes"), and acknowledge error codes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class BoardSim {
 public:
  using Bytes = std::vector<uint8_t>;
  enum class Fault { None, NoReply, Short, WrongRecord, Late, ErrorCode };

  // Where replies go.
  std::function<void(const Bytes&)> send;

  // Values of a record as data bytes (least significant first per value).
  std::map<int, Bytes> records;
  // Oscilloscope series of a record: all value bytes; each request answers
  // the next chunk.
  std::map<int, Bytes> series;
  std::map<int, size_t> seriesPos;

  // Frames received (doubling undone), in order.
  std::vector<Bytes> framesIn;
  int stops = 0;

  void inject(Fault f, int a = 0, int b = 0) {
    fault_ = f;
    faultA_ = a;
    faultB_ = b;
  }
  // Bytes held back by Fault::Late.
  Bytes held;

  // One byte from the tool.
  void receive(uint8_t byte);

  static Bytes frame(int third, const Bytes& data);  // a frame with doubling
  static Bytes value16(int v);
  static Bytes value32(uint32_t bits);

 private:
  void handle(const Bytes& f);
  void reply(Bytes bytes);
  Bytes ack(int record, int type, int number);

  Bytes cur_;
  bool afterSixteen_ = false;
  Fault fault_ = Fault::None;
  int faultA_ = 0, faultB_ = 0;
};
