#include "platform/process/shared_library.h"

#include <dlfcn.h>

namespace quorin::platform {

namespace {

std::string last_loader_error() {
  const char* text = dlerror();
  return text != nullptr ? std::string(text) : std::string("unknown error");
}

}  // namespace

void SharedLibrary::Close::operator()(void* handle) const { dlclose(handle); }

std::expected<SharedLibrary, std::string> SharedLibrary::open(std::string_view soname) {
  const std::string name(soname);
  // Only a bare name: a path would let the caller's input pick the file.
  if (name.empty() || name.find('/') != std::string::npos) {
    return std::unexpected("not a library name: \"" + name + "\"");
  }
  dlerror();
  // Never unmapped, not even at exit: a library's own caches and threads
  // can outlive the last handle (and a leak check must still see them).
  void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) return std::unexpected("cannot load " + name + ": " + last_loader_error());
  return SharedLibrary(name, handle);
}

std::expected<void*, std::string> SharedLibrary::symbol(std::string_view name) const {
  const std::string wanted(name);
  dlerror();
  void* address = dlsym(handle_.get(), wanted.c_str());
  if (address == nullptr) {
    return std::unexpected("no " + wanted + " in " + soname_ + ": " + last_loader_error());
  }
  return address;
}

}  // namespace quorin::platform
