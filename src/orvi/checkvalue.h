// The value check of text boxes, spin texts and the header-file writer.
#pragma once

#include <string>
#include <string_view>

namespace orvi {

// What the path and file formats need of the file system and the user.
class PathChecks {
 public:
  virtual ~PathChecks() = default;
  virtual bool directoryExists(const std::string& path) = 0;
  virtual bool fileExists(const std::string& path) = 0;
  // The path lies on read-only or removable media (the CD-ROM drive of the
  // original platform).
  virtual bool onReadOnlyMedia(const std::string& path) = 0;
  virtual bool askYesNo(const std::string& prompt) = 0;
  // Makes the folder and every missing folder above it; failures ignored.
  virtual void makeDirectories(const std::string& path) = 0;
};

// The real file system; questions are answered by `ask`.
class FileSystemChecks : public PathChecks {
 public:
  explicit FileSystemChecks(bool (*ask)(const std::string&, void*) = nullptr, void* ctx = nullptr)
      : ask_(ask), ctx_(ctx) {}
  bool directoryExists(const std::string& path) override;
  bool fileExists(const std::string& path) override;
  bool onReadOnlyMedia(const std::string& path) override;
  bool askYesNo(const std::string& prompt) override { return ask_ ? ask_(prompt, ctx_) : false; }
  void makeDirectories(const std::string& path) override;

 private:
  bool (*ask_)(const std::string&, void*);
  void* ctx_;
};

// Checks `value` against a format code and an optional range.  A valid value
// is replaced by its normal form and true comes back; otherwise `message`
// receives the text to show.  `caption` names the value in the messages.
bool checkValue(std::string& value, std::string_view format, std::string_view min,
                std::string_view max, std::string_view caption, std::string& message,
                PathChecks& paths);

}  // namespace orvi
