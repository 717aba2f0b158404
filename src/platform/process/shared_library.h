#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>

namespace quorin::platform {

// A shared library opened when a path first needs it rather than when the
// program starts: the dynamic loader then maps and binds it (and everything
// it depends on) only for the users who reach that path. Errors are values
// that name the library and what went wrong, so a missing library turns
// into the failure of one feature instead of a program that cannot start.
class SharedLibrary {
 public:
  // Opens `soname` (e.g. "libcurl.so.4") through the loader's usual search.
  static std::expected<SharedLibrary, std::string> open(std::string_view soname);

  // The address of the symbol `name` in this library.
  std::expected<void*, std::string> symbol(std::string_view name) const;

  // Stores the function `name` in `slot`, whose type is the caller's own
  // declaration of it (the library's header keeps the two in step).
  template <class Function>
  std::expected<void, std::string> bind(Function*& slot, std::string_view name) const {
    auto address = symbol(name);
    if (!address) return std::unexpected(std::move(address.error()));
    slot = reinterpret_cast<Function*>(*address);
    return {};
  }

  const std::string& soname() const { return soname_; }

 private:
  struct Close {
    void operator()(void* handle) const;
  };
  SharedLibrary(std::string soname, void* handle) : soname_(std::move(soname)), handle_(handle) {}

  std::string soname_;
  std::unique_ptr<void, Close> handle_;
};

}  // namespace quorin::platform
