/*
 * Checks loading a shared library at run time and binding its functions to typed pointers. Opening
 * accepts bare library names and refuses paths; binding then looks up a symbol in the opened
 * library. Failures come back as error text that names what was asked for.
 */
#include "platform/process/shared_library.h"

#include <gtest/gtest.h>

namespace quorin::platform {
namespace {

TEST(SharedLibrary, AMissingLibraryIsAnErrorNamingIt) {
  const auto library = SharedLibrary::open("libquorin-no-such-library.so.7");
  ASSERT_FALSE(library.has_value());
  EXPECT_NE(library.error().find("libquorin-no-such-library.so.7"), std::string::npos) << library.error();
}

TEST(SharedLibrary, OnlyBareLibraryNamesAreOpened) {
  // The empty name and the absolute and relative paths are refused by the name check itself, which
  // the error text proves: a failed load would read differently.
  for (const char* name : {"", "/usr/lib/x86_64-linux-gnu/libm.so.6", "./libm.so.6", "../libm.so.6"}) {
    const auto library = SharedLibrary::open(name);
    ASSERT_FALSE(library.has_value()) << name;
    EXPECT_NE(library.error().find("not a library name"), std::string::npos) << library.error();
  }
}

TEST(SharedLibrary, BindsAFunctionAndNamesAMissingOne) {
  auto library = SharedLibrary::open("libm.so.6");
  ASSERT_TRUE(library.has_value()) << library.error();
  double (*cube_root)(double) = nullptr;
  ASSERT_TRUE(library->bind(cube_root, "cbrt").has_value());
  // Calling through the pointer shows that it really refers to the C library's cube root: 3 * 3 *
  // 3 = 27.
  EXPECT_DOUBLE_EQ(cube_root(27.0), 3.0);

  void (*missing)() = nullptr;
  const auto bound = library->bind(missing, "quorin_no_such_function");
  ASSERT_FALSE(bound.has_value());
  // A failed bind leaves the pointer null, so a caller can test it before calling.
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(bound.error().find("quorin_no_such_function"), std::string::npos) << bound.error();
  EXPECT_NE(bound.error().find("libm.so.6"), std::string::npos) << bound.error();
}

}  // namespace
}  // namespace quorin::platform
