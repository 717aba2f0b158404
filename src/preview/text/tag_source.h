#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "preview/requests/regular_file.h"

namespace quorin::preview {

// The bytes an audio tag reader walks: a file read at offsets, or bytes
// held in memory (archive members read whole). Both give the same answers.
class TagSource {
 public:
  virtual ~TagSource() = default;
  // Up to `length` bytes from `offset`; fewer at the end, none past it or
  // on a read error.
  virtual std::vector<std::uint8_t> read_at(std::uint64_t offset, std::uint64_t length) = 0;
  virtual std::uint64_t size() const = 0;
};

class MemoryTagSource final : public TagSource {
 public:
  explicit MemoryTagSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::vector<std::uint8_t> read_at(std::uint64_t offset, std::uint64_t length) override;
  std::uint64_t size() const override { return bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
};

class FileTagSource final : public TagSource {
 public:
  // Why not when the file cannot be opened or is not a regular file.
  static std::expected<FileTagSource, ReadFailure> open(const std::string& path);
  std::vector<std::uint8_t> read_at(std::uint64_t offset, std::uint64_t length) override;
  std::uint64_t size() const override { return file_.size(); }

 private:
  explicit FileTagSource(RegularFile file) : file_(std::move(file)) {}
  RegularFile file_;
};

}  // namespace quorin::preview
