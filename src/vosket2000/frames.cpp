/*
 * Builds, checks and decodes serial frames held as text of four characters a byte. To send, a
 * FormatSendData function makes the data part, CreateSendStream wraps that same string in head,
 * check byte and ending, and wireBytes turns it into bytes. To receive, appendReceived collects
 * the text that acknowledgeGood or checkAnswer judges and FormatReceiveData decodes. No state is
 * kept between calls; the strings belong to the caller.
 */
#include "frames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "convert.h"
#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "oscilloscope.h"

using kvn::desktop::Failure;
using kvn::desktop::raiseFailure;
using kvn::desktop::textToInt32;
using kvn::desktop::threeDigits;

namespace vosket::frames {

namespace {

std::string hex8(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(v));
  return buf;
}

int hexByte(const std::string& digits, size_t pos) {
  return std::stoi(digits.substr(pos, 2), nullptr, 16);
}

int byteValue(const std::string& text, int k) { return textToInt32(byteText(text, k)); }

}  // namespace

int answerWaitMs(const kvn::desktop::LineSettings& line, size_t sentBytes, size_t answerBytes) {
  double stop = line.stopBits == 15 ? 1.5 : line.stopBits;
  double bits = 1 + line.dataBits + (line.parity == 'N' ? 0 : 1) + stop;
  // At 9600,N,8,1 a byte takes 10 bits, so 10 bytes sent and 10 awaited take 20.83 ms; half as
  // much again, rounded up, is 32, and the result is 82 ms.
  double ms = static_cast<double>(sentBytes + answerBytes) * bits * 1000.0 / std::max(line.baud, 1);
  return static_cast<int>(std::ceil(ms * 1.5)) + 50;
}

size_t longestAnswerBytes(const datarecord& record) {
  size_t k = record.Datalength == 32 ? 4 : 2;
  int count = record.IsOscilloscope() ? record.Oscilloscope()->NoOfValuesPerMessage() : record.NoOfFields();
  size_t data = static_cast<size_t>(std::max(count, 0)) * k;
  // Three 16-bit fields have 6 data bytes: 4 + 2 * 7 + 2 = 20.
  return std::max<size_t>(10, 4 + 2 * (data + 1) + 2);
}

std::string byteText(const std::string& text, int k) {
  size_t start = static_cast<size_t>(4 * k - 4);
  if (start >= text.size()) return {};
  return text.substr(start, 3);
}

void FormatSendData16(std::string& SendStream, const std::vector<std::string>& DataValues) {
  SendStream.clear();
  for (const std::string& v : DataValues) {
    // The cast keeps the sign bits, and the low byte goes first: -2 becomes "254 255 ".
    uint16_t bits = static_cast<uint16_t>(kvn::desktop::textToInt16(v));
    SendStream += threeDigits(bits & 0xFF) + " " + threeDigits(bits >> 8) + " ";
  }
}

void FormatSendData32(std::string& SendStream, const std::vector<std::string>& DataValues,
                      datarecord& record) {
  SendStream.clear();
  for (size_t i = 0; i < DataValues.size(); ++i) {
    std::string digits;
    if (record.getDatafield(static_cast<int32_t>(i))->Float) {
      float v = kvn::desktop::textToSingle(DataValues[i]);
      // The value goes through its display text, so the bits sent are those of the number as
      // singleText writes it.
      v = kvn::desktop::textToSingle(kvn::desktop::singleText(v));
      digits = Convert::SingleToHex(v);
    } else {
      digits = hex8(static_cast<uint32_t>(textToInt32(DataValues[i])));
    }
    // The digits begin with the highest byte, so they are read from the end: 1000 is 000003E8 and
    // becomes "232 003 000 000 ".
    for (size_t pos : {6, 4, 2, 0}) SendStream += threeDigits(hexByte(digits, pos)) + " ";
  }
}

void CreateSendStream(std::string& SendStream, const std::string& CurRecordNo) {
  std::string data = SendStream;
  std::string r = threeDigits(textToInt32(CurRecordNo));
  // The length counts the whole frame: 4 head bytes, the data, the check and the 2 ending bytes.
  // Four data bytes give 11; a doubled 16 is not counted.
  std::string l = threeDigits(static_cast<int>(data.size() / 4 + 7));
  SendStream = "000 255 " + r + " " + l + " " + data;
  int x = 0;
  // The check is the exclusive or of head and data, taken before the ending is added. For the stop
  // frame's head it is 255 ^ 99 ^ 7 = 155.
  for (size_t p = 0; p < SendStream.size(); p += 4) x ^= textToInt32(SendStream.substr(p, 3));
  SendStream += threeDigits(x) + " 016 003";
}

void CreateRequestStream(std::string& SendStream, const std::string& CurRecordNo) {
  // The wanted record travels as the single data byte, hence the fixed length 8. Record 5 gives
  // the check 150.
  SendStream = "000 255 100 008 " + threeDigits(textToInt32(CurRecordNo)) + " ";
  int x = 0;
  for (size_t p = 0; p < SendStream.size(); p += 4) x ^= textToInt32(SendStream.substr(p, 3));
  SendStream += threeDigits(x) + " 016 003";
}

std::vector<uint8_t> wireBytes(const std::string& SendStream) {
  std::vector<uint8_t> out;
  size_t len = SendStream.size();
  for (size_t p = 0; p < len; p += 4) {
    int b = textToInt32(SendStream.substr(p, 3));
    // Raised before anything is returned, so a frame with such a byte is not written even in part.
    if (b < 0 || b > 255) raiseFailure(kvn::desktop::kErrOverflow);
    // 1-based position p + 1 before the final pair: len - 6.
    if (b == 16 && p + 1 < len - 6) out.push_back(16);
    out.push_back(static_cast<uint8_t>(b));
  }
  return out;
}

void appendReceived(std::string& ReceiveBuffer, uint8_t byte) {
  ReceiveBuffer += threeDigits(byte) + " ";
}

AnswerCheck checkAnswer(const std::string& ReceiveBuffer, const std::string& CurRecordNo) {
  if (ReceiveBuffer.empty()) return AnswerCheck::Empty;
  int b3 = byteValue(ReceiveBuffer, 3);
  // Compared as numbers, so "5" matches the byte text "005".
  return kvn::desktop::textToDouble(CurRecordNo) == b3 ? AnswerCheck::ForCurrentRecord
                                                       : AnswerCheck::ForOtherRecord;
}

bool acknowledgeGood(const std::string& ReceiveBuffer, const std::string& CurRecordNo) {
  std::string r = threeDigits(textToInt32(CurRecordNo));
  std::string b5 = byteText(ReceiveBuffer, 5), b6 = byteText(ReceiveBuffer, 6),
              b7 = byteText(ReceiveBuffer, 7);
  // The empty tests come before the conversions, so a short answer counts as a bad acknowledge and
  // raises no failure.
  return b5 == r && !b6.empty() && !b7.empty() && textToInt32(b6) == 0 && textToInt32(b7) == 0;
}

Explanation explainError(const std::string& ReceiveBuffer,
                         const std::optional<std::vector<std::optional<ErrorEntry>>>& ErrorTable) {
  using kvn::desktop::Icon;
  if (ReceiveBuffer.empty()) return {"Error occured during transmission", Icon::Exclamation};
  std::string t = byteText(ReceiveBuffer, 6), n = byteText(ReceiveBuffer, 7);
  if (t.empty() && n.empty())
    return {"Error - no answer received from the target application. Please check the connection "
            "with the micro-controller.",
            Icon::Critical};
  if (t.empty() || n.empty())
    return {"Error - no correct answer received from the target application.", Icon::Critical};
  int32_t T = textToInt32(t), N = textToInt32(n);
  if (!ErrorTable) raiseFailure(kvn::desktop::kErrSubscript);
  // Table numbers are compared as text, so an entry matches only if it is written the way hexText
  // writes it.
  std::string hexN = kvn::desktop::hexText(static_cast<uint32_t>(N));
  for (const auto& entry : *ErrorTable) {
    if (!entry) raiseFailure(kvn::desktop::kErrTypeMismatch);
    if (textToInt32(entry->type) != T) continue;
    for (const auto& [number, description] : entry->numbers)
      if (number == hexN) return {description, Icon::Critical};
    // Only the first section of this type is searched; a number missing there gets the
    // unknown-error text.
    break;
  }
  return {"Unknown error reported by the micro-controller. Errornumber=" + std::to_string(N) +
              "  Errortype=" + std::to_string(T),
          Icon::Critical};
}

void FormatReceiveData(const std::string& ReceiveBuffer, datarecord& record, int k,
                       std::vector<std::string>& DataValues) {
  int16_t n = record.NoOfFields();
  // Old values are dropped before decoding. For an oscilloscope record the places stay empty, as
  // its values go to the oscilloscope.
  DataValues.assign(n > 0 ? static_cast<size_t>(n) : 0, std::string());
  size_t p = 17;  // byte 5, counted from 1
  auto mid = [&](size_t pos) {
    return pos - 1 < ReceiveBuffer.size() ? ReceiveBuffer.substr(pos - 1, 3) : std::string();
  };
  int count = record.IsOscilloscope() ? record.Oscilloscope()->NoOfValuesPerMessage() : n;
  for (int i = 0; i < count; ++i) {
    int bytes[4] = {0, 0, 0, 0};
    for (int j = 0; j < k; ++j) {
      std::string t = mid(p + 4 * static_cast<size_t>(j));
      // A 16 in the data arrives twice. Moving p past the first one shifts the later bytes as
      // well: with k = 2, "016 016 001 000" gives the bytes 16 and 1, thus 272, and the next value
      // starts at "000".
      if (t == "016") {
        p += 4;
        t = mid(p + 4 * static_cast<size_t>(j));
      }
      try {
        // Text missing beyond the end fails to convert, and that is what reports a short answer.
        bytes[j] = textToInt32(t);
      } catch (const Failure& f) {
        raiseFailure(kvn::desktop::kErrAnswerTooShort, f.source(), f.description());
      }
    }
    std::string digits;
    char buf[16];
    if (k == 2) {
      std::snprintf(buf, sizeof buf, "%X%02X", bytes[1], bytes[0]);
    } else {
      std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", bytes[3], bytes[2], bytes[1], bytes[0]);
    }
    digits = buf;
    if (record.IsOscilloscope()) {
      record.Oscilloscope()->add(digits);
    } else {
      uint32_t bits = static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
      std::string text;
      if (k == 2) {
        // The step through 16 bits restores the sign: FFFE becomes -2.
        text = std::to_string(static_cast<int16_t>(static_cast<uint16_t>(bits)));
      } else if (record.getDatafield(i)->Float) {
        text = kvn::desktop::singleText(Convert::HexToSingle(digits));
      } else {
        text = std::to_string(static_cast<int32_t>(bits));
      }
      DataValues[static_cast<size_t>(i)] = text;
    }
    p += 4 * static_cast<size_t>(k);
  }
}

}  // namespace vosket::frames
