#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace quorin::store {

// The lines of one block of a store file, handed to a block reader one at a
// time: without their line breaks, with a look at the next line that does
// not take it, ending where the file's envelope says the block ends.
// `ends_file` tells that the block is the file's last, so that lines running
// out may mean a file cut short rather than a malformed block.
class LineSource {
 public:
  explicit LineSource(std::span<const std::string_view> lines, bool ends_file = false)
      : lines_(lines), ends_file_(ends_file) {}

  std::optional<std::string_view> peek() const {
    if (next_ >= lines_.size()) return std::nullopt;
    return lines_[next_];
  }
  std::optional<std::string_view> take() {
    auto line = peek();
    if (line) ++next_;
    return line;
  }
  // How many lines were taken so far.
  std::size_t taken() const { return next_; }
  // Every line taken and they were the file's last.
  bool cut_short() const { return ends_file_ && next_ >= lines_.size(); }

 private:
  std::span<const std::string_view> lines_;
  std::size_t next_ = 0;
  bool ends_file_ = false;
};

}  // namespace quorin::store
