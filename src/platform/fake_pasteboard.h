#pragma once

#include "platform/transfer/pasteboard.h"

namespace quorin::platform {

// An in-memory clipboard for tests: like the desktop's, each write
// replaces what it held before.
class FakePasteboard final : public Pasteboard {
 public:
  void set_text(const std::string& text) override {
    text_ = text;
    files_.reset();
  }
  std::optional<std::string> text() override {
    if (files_) return files_->text;
    return text_;
  }
  void set_files(const PasteboardFiles& files) override {
    files_ = files;
    text_.reset();
  }
  std::vector<std::string> file_uris() override { return files_ ? files_->uris : std::vector<std::string>{}; }

  const std::optional<PasteboardFiles>& files() const { return files_; }

 private:
  std::optional<std::string> text_;
  std::optional<PasteboardFiles> files_;
};

}  // namespace quorin::platform
