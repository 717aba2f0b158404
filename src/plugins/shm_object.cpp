/*
 * Creates, maps and frees POSIX shared-memory objects, and loads and stores integers inside them.
 * create_shm draws a fresh name and passes it to create_shm_named, which fills a ShmObject step by
 * step, so its destructor undoes a half-finished creation.
 */
#include "plugins/shm_object.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace quorin::plugins {

// The null pointer and -1 left behind keep the moved-from object from unmapping or closing what
// this one now owns.
ShmObject::ShmObject(ShmObject&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      name_(std::move(other.name_)),
      fd_(std::exchange(other.fd_, -1)) {}

ShmObject& ShmObject::operator=(ShmObject&& other) noexcept {
  if (this != &other) {
    // What this object held must go first, or its mapping and descriptor would leak when the
    // fields are overwritten.
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    name_ = std::move(other.name_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

ShmObject::~ShmObject() { release(); }

bool ShmObject::intact() const {
  struct stat st{};
  return fd_ >= 0 && ::fstat(fd_, &st) == 0 && st.st_size >= 0 && std::size_t(st.st_size) >= size_;
}

// Each resource is tested on its own, so this also works on a partly created object and when
// called twice.
void ShmObject::release() {
  if (data_ != nullptr) ::munmap(data_, size_);
  if (fd_ >= 0) ::close(fd_);
  if (!name_.empty()) ::shm_unlink(("/" + name_).c_str());
  data_ = nullptr;
  size_ = 0;
  fd_ = -1;
  name_.clear();
}

std::string next_shm_name() {
  static std::atomic<std::uint64_t> counter{1};
  return "quorin-pv-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

std::expected<ShmObject, std::string> create_shm_named(const std::string& name, std::size_t size) {
  const std::string path = "/" + name;
  // O_EXCL makes a name that is already taken an error, so an existing object is not taken over.
  const int fd = ::shm_open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::unexpected(std::string("shm_open: ") + std::strerror(errno));
  ShmObject shm;
  shm.name_ = name;  // from here on every failure unlinks it
  shm.fd_ = fd;
  // mmap refuses a length of zero, so an empty object is turned down here as EINVAL.
  if (size == 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    const std::string reason = std::strerror(size == 0 ? EINVAL : errno);
    return std::unexpected("ftruncate: " + reason);
  }
  void* map = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (map == MAP_FAILED) return std::unexpected(std::string("mmap: ") + std::strerror(errno));
  // Set only after the MAP_FAILED check, because release() unmaps whatever non-null pointer it
  // finds.
  shm.data_ = static_cast<std::uint8_t*>(map);
  shm.size_ = size;
  return shm;
}

std::expected<ShmObject, std::string> create_shm(std::size_t size) { return create_shm_named(next_shm_name(), size); }

std::uint32_t load_u32(const std::uint8_t* at) {
  std::uint32_t v = 0;
  // The copy works at an unaligned address; the atomic accesses below need `at` aligned to the
  // integer's size.
  std::memcpy(&v, at, sizeof v);
  return v;
}

std::uint64_t load_u64_acquire(const std::uint8_t* at) {
  return __atomic_load_n(reinterpret_cast<const std::uint64_t*>(at), __ATOMIC_ACQUIRE);
}

void store_u32(std::uint8_t* at, std::uint32_t v) {
  __atomic_store_n(reinterpret_cast<std::uint32_t*>(at), v, __ATOMIC_RELEASE);
}

void store_u64_release(std::uint8_t* at, std::uint64_t v) {
  __atomic_store_n(reinterpret_cast<std::uint64_t*>(at), v, __ATOMIC_RELEASE);
}

}  // namespace quorin::plugins
