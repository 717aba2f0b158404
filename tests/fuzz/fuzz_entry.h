#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Each harness feeds arbitrary bytes to one parser and checks what must hold
// for any input; it returns whether that held (a crash or a sanitizer report
// fails on its own). The corpus replay test calls the harnesses by name; a
// libFuzzer build compiles one harness per program, with QUORIN_LIBFUZZER
// set, and gets the fuzzer's entry point from here.
#ifdef QUORIN_LIBFUZZER
#define QUORIN_FUZZ_HARNESS(name)                                                         \
  bool fuzz_##name(std::string_view input);                                               \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {     \
    if (!fuzz_##name(std::string_view(reinterpret_cast<const char*>(data), size))) std::abort(); \
    return 0;                                                                             \
  }                                                                                       \
  bool fuzz_##name(std::string_view input)
#else
#define QUORIN_FUZZ_HARNESS(name) bool fuzz_##name(std::string_view input)
#endif
