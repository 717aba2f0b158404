#include "ops/failure_reason.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "../fs/english_texts.h"

namespace quorin::ops {
namespace {

TEST(FailureReason, MapsSystemErrorsByKind) {
  struct Case {
    int error;
    FailureReason reason;
  };
  const Case cases[] = {
      {ENOENT, {FailureCode::gone, 0}},      {EACCES, {FailureCode::perm, 0}},
      {EPERM, {FailureCode::perm, 0}},       {ENOSPC, {FailureCode::full, 0}},
      {EFBIG, {FailureCode::toobig, 0}},     {EBUSY, {FailureCode::inuse, 0}},
      {EROFS, {FailureCode::ro, 0}},         {ENAMETOOLONG, {FailureCode::longname, 0}},
      {EDQUOT, {store::FailureCode::os, EDQUOT}},   {ETIMEDOUT, {FailureCode::os, ETIMEDOUT}},
      {0, {FailureCode::os, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(failure_reason_of(c.error), c.reason) << c.error;
  EXPECT_EQ(failure_reason_of(std::error_code(ENOSPC, std::generic_category())).code, FailureCode::full);
}

TEST(FailureReason, TextsInTheCurrentLanguage) {
  quorin::testing::EnglishTexts english;
  EXPECT_EQ(failure_reason_text({FailureCode::os, 28}), "system error 28");
  EXPECT_EQ(failure_reason_text({FailureCode::os, -1}), "system error -1");
  EXPECT_EQ(failure_reason_text({FailureCode::perm, 13}), "permission denied");
  EXPECT_EQ(failure_reason_text({FailureCode::full, 0}), "not enough space on the destination disk");
  EXPECT_EQ(failure_reason_text({FailureCode::timeout, 0}),
            "the operation timed out; the system may still be working on it");
}

}  // namespace
}  // namespace quorin::ops
