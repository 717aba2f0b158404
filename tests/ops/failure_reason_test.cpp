/*
 * Turns errno values and a std::error_code into a FailureReason, then turns reasons into the
 * English words a user reads. The two steps are checked apart and then chained, because an error
 * without a kind of its own must travel through the os reason with its number intact for the
 * wording to find it. EnglishTexts is created before text is compared, since the wording follows
 * the current language.
 */
#include "ops/jobs/failure_reason.h"

#include <cerrno>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "../fs/english_texts.h"

namespace quorin::ops {
namespace {

TEST(FailureReason, MapsSystemErrorsByKind) {
  struct Case {
    int error;
    FailureReason reason;
  };
  // Where a kind has its own code the number is dropped, so ENOSPC gives {full, 0}. The os
  // fallback keeps it, so EDQUOT gives {os, EDQUOT}. Zero, which is no error at all, also lands on
  // os.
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
  EXPECT_EQ(failure_reason_text({FailureCode::os, 1234}), "system error 1234");
  EXPECT_EQ(failure_reason_text({FailureCode::os, -1}), "system error -1");
  // The 13 must not show up in the text: a code with its own wording ignores the number.
  EXPECT_EQ(failure_reason_text({FailureCode::perm, 13}), "permission denied");
  EXPECT_EQ(failure_reason_text({FailureCode::full, 0}), "not enough space on the destination disk");
  EXPECT_EQ(failure_reason_text({FailureCode::timeout, 0}),
            "the operation timed out; the system may still be working on it");
}

// Errors a copy meets (a FIFO or a device, a quota, a lost network share)
// keep the os reason and its number but never show a bare number.
TEST(FailureReason, OsErrorsACopyMeetsAreWorded) {
  quorin::testing::EnglishTexts english;
  const std::pair<int, std::string_view> cases[] = {
      {EOPNOTSUPP, "not supported"},
      {ENXIO, "not supported"},
      {EDQUOT, "the disk quota is exceeded"},
      {ETIMEDOUT, "the operation timed out; the system may still be working on it"},
      {ETXTBSY, "the file is in use by another program"},
      {EIO, "input/output error"},
      {EEXIST, "an item with this name already exists"},
      {ELOOP, "too many levels of symbolic links"},
      {ENOTDIR, "a part of the path is not a folder"},
      {EISDIR, "it is a folder"},
      {EMFILE, "too many files are open"},
      {ENOMEM, "not enough memory"},
      {EINVAL, "the system refused the request"},
      {ENOTCONN, "the connection to the server was lost"},
  };
  for (const auto& [error, text] : cases) {
    const FailureReason reason = failure_reason_of(error);
    // The number has to survive here, because the wording checked next is chosen from it.
    EXPECT_EQ(reason, (FailureReason{FailureCode::os, error}));
    EXPECT_EQ(failure_reason_text(reason), text) << error;
  }
}

}  // namespace
}  // namespace quorin::ops
