#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>

namespace quorin::plugins {

// A shared-memory object this program created for a plug-in and maps. The
// plug-in opens it by name; releasing it unmaps it and unlinks the name.
// The descriptor stays open so the size can be checked before every read: a
// plug-in may shrink the object under the mapping.
class ShmObject {
 public:
  ShmObject() = default;
  ShmObject(ShmObject&& other) noexcept;
  ShmObject& operator=(ShmObject&& other) noexcept;
  ShmObject(const ShmObject&) = delete;
  ShmObject& operator=(const ShmObject&) = delete;
  ~ShmObject();

  // "quorin-pv-<pid>-<n>" (no leading slash): what the plug-in is sent.
  const std::string& name() const { return name_; }
  std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool valid() const { return data_ != nullptr; }
  // Whether the object still holds at least the mapped length.
  bool intact() const;

  void release();

 private:
  friend std::expected<ShmObject, std::string> create_shm(std::size_t size);
  friend std::expected<ShmObject, std::string> create_shm_named(const std::string& name, std::size_t size);
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::string name_{};
  int fd_ = -1;
};

// The next object name of this process.
std::string next_shm_name();
// Creates "/"+name exclusively with mode 0600, sized and mapped; the name is
// unlinked again when anything fails.
std::expected<ShmObject, std::string> create_shm_named(const std::string& name, std::size_t size);
std::expected<ShmObject, std::string> create_shm(std::size_t size);

// Loads from the mapping, little-endian like the layouts; counters with
// acquire so the data written before them is seen.
std::uint32_t load_u32(const std::uint8_t* at);
std::uint64_t load_u64_acquire(const std::uint8_t* at);
void store_u32(std::uint8_t* at, std::uint32_t v);
void store_u64_release(std::uint8_t* at, std::uint64_t v);

}  // namespace quorin::plugins
