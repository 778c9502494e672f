/*
 * Checks how records travel between their text form and the bytes on the serial line, in both
 * directions. For sending, a data part is built from the field texts and then wrapped in place
 * into a frame, so the two calls must come in that order on one string. For receiving, bufferOf
 * feeds bytes one by one into a buffer text, which is then checked, decoded into values or an
 * oscilloscope, or turned into an error message. In both texts a byte is three decimal digits, and
 * a 16 inside a frame is doubled on the wire so that it cannot be taken for the 16 003 trailer.
 */
#include <gtest/gtest.h>

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "frames.h"
#include "oscilloscope.h"

using namespace vosket;
using kvn::desktop::Failure;

namespace {

// Joins with single blanks and leaves none at the end, which is the form of a finished send
// stream. A receive buffer differs: it has a blank after its last byte too.
std::string bytesText(const std::vector<int>& bytes) {
  std::string s;
  for (int b : bytes) s += (s.empty() ? "" : " ") + kvn::desktop::threeDigits(b);
  return s;
}

// Goes through appendReceived as the port's bytes would, so a doubled 16 must be written twice in
// the list, and the decoder is the one to reduce it.
std::string bufferOf(const std::vector<int>& bytes) {
  std::string s;
  for (int b : bytes) frames::appendReceived(s, static_cast<uint8_t>(b));
  return s;
}

// One field per entry: true gives a 32-bit float, false a 32-bit integer. The number of fields has
// to be set before the first addDatafield, which otherwise fails.
std::shared_ptr<datarecord> record32(const std::vector<bool>& floats) {
  auto r = std::make_shared<datarecord>();
  r->Datalength = 32;
  r->setNoOfFields(static_cast<int16_t>(floats.size()));
  for (bool f : floats) {
    auto d = std::make_shared<datafield>();
    d->Float = f;
    r->addDatafield(d);
  }
  return r;
}

}  // namespace

TEST(Frames, SendAndRequestFramesByteForByte) {
  struct Case {
    const char* what;
    std::string stream;
    std::vector<int> frame, wire;
  };
  std::string s;
  std::vector<Case> cases;
  frames::FormatSendData16(s, {"1", "-2"});
  frames::CreateSendStream(s, "5");
  // The length 11 counts the whole frame, trailer included. The checksum is the exclusive or of
  // the bytes before it: 255^5^11 is 241, and the data 1, 0, 254, 255 bring it back to 241. -2
  // goes low byte first as 254 255.
  cases.push_back({"16-bit record 5", s, {0, 255, 5, 11, 1, 0, 254, 255, 241, 16, 3}, {}});
  frames::FormatSendData16(s, {"16", "4096"});
  frames::CreateSendStream(s, "16");
  // Record number 16 and both data bytes 16 are doubled on the wire, the trailer's 16 is not, and
  // the length stays at the undoubled 11.
  cases.push_back({"16-bit record 16", s, {0, 255, 16, 11, 16, 0, 0, 16, 228, 16, 3},
                   {0, 255, 16, 16, 11, 16, 16, 0, 0, 16, 16, 228, 16, 3}});
  auto floats = record32({true, true});
  frames::FormatSendData32(s, {"1", "-2.5"}, *floats);
  frames::CreateSendStream(s, "7");
  cases.push_back({"32-bit floats", s, {0, 255, 7, 15, 0, 0, 128, 63, 0, 0, 32, 192, 168, 16, 3}, {}});
  auto ints = record32({false, false});
  frames::FormatSendData32(s, {"100000", "-1"}, *ints);
  frames::CreateSendStream(s, "7");
  cases.push_back({"32-bit integers", s,
                   {0, 255, 7, 15, 160, 134, 1, 0, 255, 255, 255, 255, 208, 16, 3}, {}});
  frames::CreateRequestStream(s, "5");
  cases.push_back({"request 5", s, {0, 255, 100, 8, 5, 150, 16, 3}, {}});
  frames::CreateRequestStream(s, "16");
  cases.push_back({"request 16", s, {0, 255, 100, 8, 16, 131, 16, 3}, {0, 255, 100, 8, 16, 16, 131, 16, 3}});
  frames::CreateRequestStream(s, "0");
  cases.push_back({"request 0", s, {0, 255, 100, 8, 0, 147, 16, 3}, {}});
  cases.push_back({"stop", frames::kStopFrame, {0, 255, 99, 7, 155, 16, 3}, {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.stream, bytesText(c.frame));
    // An empty wire list means that nothing in the frame needs doubling, so the wire bytes equal
    // the frame.
    std::vector<int> wire = c.wire.empty() ? c.frame : c.wire;
    std::vector<uint8_t> want(wire.begin(), wire.end());
    EXPECT_EQ(frames::wireBytes(c.stream), want);
  }
  frames::FormatSendData16(s, {"1", "-2"});
  frames::CreateSendStream(s, "5");
  // The same frame once more as a literal, since the table's expected texts come from threeDigits
  // and would not show a change of the digit format itself.
  EXPECT_EQ(s, "000 255 005 011 001 000 254 255 241 016 003");
}

TEST(Frames, AValueThatDoesNotConvertEndsTheDataPart) {
  std::string s;
  EXPECT_THROW(frames::FormatSendData16(s, {"7", "70000", "1"}), Failure);
  // The value before the bad one stays in the string, with its closing blank, and the 1 after it
  // is never reached.
  EXPECT_EQ(s, "007 000 ");
}

TEST(Frames, DecodesAnswers) {
  auto r16 = std::make_shared<datarecord>();
  r16->setNoOfFields(1);
  r16->addDatafield(std::make_shared<datafield>());
  std::vector<std::string> values;
  // The value is 16 + 39 * 256 = 10000. Its low byte 16 arrives doubled, yet the length byte says
  // 9, as it counts the pair once.
  std::string buf = "000 255 005 009 016 016 039 196 016 003 ";
  EXPECT_EQ(frames::checkAnswer(buf, "5"), frames::AnswerCheck::ForCurrentRecord);
  EXPECT_EQ(frames::checkAnswer(buf, "6"), frames::AnswerCheck::ForOtherRecord);
  frames::FormatReceiveData(buf, *r16, 2, values);
  EXPECT_EQ(values, std::vector<std::string>{"10000"});

  auto two = std::make_shared<datarecord>();
  two->setNoOfFields(2);
  two->addDatafield(std::make_shared<datafield>());
  two->addDatafield(std::make_shared<datafield>());
  frames::FormatReceiveData(bufferOf({0, 255, 5, 11, 255, 255, 0, 128, 113, 16, 3}), *two, 2, values);
  EXPECT_EQ(values, (std::vector<std::string>{"-1", "-32768"}));
  // The bytes of the second value missing: read from the trailer.
  frames::FormatReceiveData(bufferOf({0, 255, 5, 9, 1, 0, 99, 16, 3}), *two, 2, values);
  // The second value takes 99, the checksum, as its low byte, skips the 16 as the first of a pair
  // and takes 3 as the high byte: 99 + 3 * 256 = 867.
  EXPECT_EQ(values, (std::vector<std::string>{"1", "867"}));
  try {
    frames::FormatReceiveData(bufferOf({0, 255, 5, 9, 1, 0, 99}), *two, 2, values);
    FAIL();
  } catch (const Failure& f) {
    // Without the trailer there is no byte left for the high half of the second value, and
    // decoding fails instead of inventing one.
    EXPECT_EQ(f.number(), kvn::desktop::kErrAnswerTooShort);
  }
  auto mixed = record32({true, false});
  frames::FormatReceiveData(bufferOf({0, 255, 7, 15, 0, 0, 32, 192, 160, 134, 1, 0, 0, 16, 3}),
                            *mixed, 4, values);
  EXPECT_EQ(values, (std::vector<std::string>{"-2.5", "100000"}));
  try {
    // The buffer ends before the record number, so there is nothing to compare with "5"; that is a
    // failure, not ForOtherRecord.
    frames::checkAnswer("000 255 ", "5");
    FAIL();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), kvn::desktop::kErrTypeMismatch);
  }
}

TEST(Frames, OscilloscopeAnswersGoToTheOscilloscope) {
  auto r = std::make_shared<datarecord>();
  r->setNoOfFields(1);
  r->addDatafield(std::make_shared<datafield>());
  auto osc = std::make_shared<Oscilloscope>();
  osc->NoOfValues = 3;
  osc->setNOOFBYTES(248);
  r->setOscilloscope(osc);
  std::vector<std::string> values;
  frames::FormatReceiveData(bufferOf({0, 255, 5, 13, 254, 255, 16, 16, 0, 5, 0, 1, 16, 3}), *r, 2, values);
  // The values went into the oscilloscope, so the record's one field stays an empty text.
  EXPECT_EQ(values, std::vector<std::string>{""});
  EXPECT_EQ(osc->lastIndex(), 2);
  EXPECT_EQ(osc->value(0), -2);
  EXPECT_EQ(osc->value(1), 16);
  EXPECT_EQ(osc->value(2), 5);
}

TEST(Frames, Acknowledges) {
  // The fifth byte names the record acknowledged, the next two are error type and error number.
  // Both must be 0 and the record must match; the third case below ends before the number and so
  // does not count as good.
  EXPECT_TRUE(frames::acknowledgeGood(bufferOf({0, 255, 1, 10, 5, 0, 0, 7, 16, 3}), "5"));
  EXPECT_FALSE(frames::acknowledgeGood(bufferOf({0, 255, 1, 10, 5, 2, 10, 7, 16, 3}), "5"));
  EXPECT_FALSE(frames::acknowledgeGood(bufferOf({0, 255, 1, 10, 5, 0}), "5"));
  EXPECT_TRUE(frames::acknowledgeGood(bufferOf({0, 255, 1, 10, 99, 0, 0, 7, 16, 3}), "99"));
}

TEST(Frames, ExplainsTheBoardsErrors) {
  std::vector<std::optional<ErrorEntry>> table;
  table.push_back(ErrorEntry{"1", {{"1", "Checksum wrong"}}});
  table.push_back(ErrorEntry{"2", {{"5", "Five"}, {"A", "Ten"}}});
  // A second entry of type 2: the search stops at the first entry of a type, so number 11, which
  // is B in hexadecimal, is reported as unknown below although it is listed here.
  table.push_back(ErrorEntry{"2", {{"B", "never searched"}}});
  std::optional<std::vector<std::optional<ErrorEntry>>> t(table);
  struct { std::vector<int> bytes; const char* text; kvn::desktop::Icon icon; } cases[] = {
      {{}, "Error occured during transmission", kvn::desktop::Icon::Exclamation},
      {{0, 255, 5},
       "Error - no answer received from the target application. Please check the connection with "
       "the micro-controller.",
       kvn::desktop::Icon::Critical},
      {{0, 255, 5, 9, 5, 2},
       "Error - no correct answer received from the target application.", kvn::desktop::Icon::Critical},
      {{0, 255, 5, 10, 5, 2, 10, 0, 16, 3}, "Ten", kvn::desktop::Icon::Critical},
      {{0, 255, 5, 10, 5, 2, 11, 0, 16, 3},
       "Unknown error reported by the micro-controller. Errornumber=11  Errortype=2",
       kvn::desktop::Icon::Critical}};
  for (auto& c : cases) {
    // The length of the answer picks the text: nothing at all, too few bytes to be an answer, an
    // answer cut before the error number, or a complete one that is looked up by type and number.
    frames::Explanation e = frames::explainError(bufferOf(c.bytes), t);
    EXPECT_EQ(e.text, c.text);
    EXPECT_EQ(e.icon, c.icon);
  }
  try {
    frames::explainError(bufferOf({0, 255, 5, 10, 5, 2, 10, 0, 16, 3}), std::nullopt);
    FAIL();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), 9);
  }
}
