// The serial frames exchanged with the board, as byte texts: three decimal
// digits a byte, one blank between bytes.  Building, checking and decoding
// work on texts only; the window writes and collects the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config_reader.h"
#include "desktop/serial.h"
#include "desktop/services.h"
#include "records.h"

namespace vosket::frames {

inline constexpr const char* kStopFrame = "000 255 099 007 155 016 003";

// Data parts of send frames ("ddd " per byte).  A value that does not convert
// raises its failure with the data part built so far left in `SendStream`.
void FormatSendData16(std::string& SendStream, const std::vector<std::string>& DataValues);
void FormatSendData32(std::string& SendStream, const std::vector<std::string>& DataValues,
                      datarecord& record);
// The whole send frame around the data part in `SendStream`.
void CreateSendStream(std::string& SendStream, const std::string& CurRecordNo);
void CreateRequestStream(std::string& SendStream, const std::string& CurRecordNo);

// The bytes put on the line: every 16 before the final "016 003" twice.
std::vector<uint8_t> wireBytes(const std::string& SendStream);

// The wait for an answer after a write, in milliseconds: the time the bytes
// written and the longest answer take on the line at its speed (start,
// data, parity and stop bits), half as much again for gaps between bytes,
// and 50 ms for the board to turn round.  The wait is made of turns of the
// event loop; this is how long they go on.
int answerWaitMs(const kvn::desktop::LineSettings& line, size_t sentBytes, size_t answerBytes);
// The longest answer to a request for the record, in bytes on the line
// (every data byte and the check a doubled 16), and never less than an
// acknowledge's 10.
size_t longestAnswerBytes(const datarecord& record);

// Appends one received byte ("ddd ").
void appendReceived(std::string& ReceiveBuffer, uint8_t byte);

// Text of byte k (from 1) of a byte text; empty beyond its end.
std::string byteText(const std::string& text, int k);

enum class AnswerCheck { Empty, ForCurrentRecord, ForOtherRecord };
// The answer check; failure 13 when byte 3 is missing.
AnswerCheck checkAnswer(const std::string& ReceiveBuffer, const std::string& CurRecordNo);

// The acknowledge check: byte 5 is the record number, bytes 6 and 7 are 0.
bool acknowledgeGood(const std::string& ReceiveBuffer, const std::string& CurRecordNo);

// The message that explains a bad acknowledge.  Failures: 9 before any
// error table was read, 13 for a Type text that is no number.
struct Explanation {
  std::string text;
  kvn::desktop::Icon icon;
};
Explanation explainError(const std::string& ReceiveBuffer,
                         const std::optional<std::vector<std::optional<ErrorEntry>>>& ErrorTable);

// Decodes an answer with k bytes a value (2 or 4) into `DataValues`, or hands
// the values to the record's oscilloscope.  Failure 525 when the answer is too
// short; other failures pass unchanged.
void FormatReceiveData(const std::string& ReceiveBuffer, datarecord& record, int k,
                       std::vector<std::string>& DataValues);

}  // namespace vosket::frames
