#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
  // None when the file cannot be opened or is not a regular file.
  static std::optional<FileTagSource> open(const std::string& path);
  FileTagSource(FileTagSource&& other) noexcept;
  FileTagSource(const FileTagSource&) = delete;
  ~FileTagSource() override;
  std::vector<std::uint8_t> read_at(std::uint64_t offset, std::uint64_t length) override;
  std::uint64_t size() const override { return size_; }

 private:
  FileTagSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace quorin::preview
