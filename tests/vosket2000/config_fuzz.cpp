// Fuzz target: configuration files through the reader, field descriptions
// through their parser, and received bytes through the answer decoders.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "config_reader.h"
#include "desktop/doubles.h"
#include "desktop/failure.h"
#include "frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static kvn::desktop::FakeMessageBoxes boxes;
  static std::string path = "/tmp/vosket_fuzz_" + std::to_string(::getpid()) + ".cfg";
  std::string text(reinterpret_cast<const char*>(data), size);
  boxes.shown.clear();
  vosket::ConfigReader reader(boxes, [](const std::string&) {});
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    reader.ReadConfig(path);
  }
  reader.makeDatafield(text.substr(0, 200), 32);
  // The bytes as an answer for a record of every group read.
  std::string buffer;
  for (size_t i = 0; i < size && i < 600; ++i) vosket::frames::appendReceived(buffer, data[i]);
  for (auto& g : reader.Groups) {
    if (!g || g->NoOfDataRecords() < 1) continue;
    auto rec = g->getDatarecord(0);
    std::vector<std::string> values;
    try {
      vosket::frames::FormatReceiveData(buffer, *rec, rec->Datalength == 32 ? 4 : 2, values);
    } catch (const kvn::desktop::Failure&) {
    }
  }
  try {
    vosket::frames::explainError(buffer, reader.ErrorTable);
  } catch (const kvn::desktop::Failure&) {
  }
  return 0;
}
