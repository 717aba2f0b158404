/*
 * Asks for the volume's type first and the folder's own flag second; when either question fails,
 * the answer is that case matters.
 */
#include "ops/naming/name_case.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace quorin::ops {
namespace {

constexpr long kExfatMagic = 0x2011BAB0;
constexpr long kNtfsMagic = 0x5346544E;
#ifndef FS_CASEFOLD_FL
constexpr unsigned kCaseFoldFlag = 0x40000000;
#else
constexpr unsigned kCaseFoldFlag = FS_CASEFOLD_FL;
#endif

bool folds_case(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  // The flags count only when the ioctl succeeds, so a file system that does not support it reads
  // as not folding.
  const bool folded = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (static_cast<unsigned>(flags) & kCaseFoldFlag) != 0;
  ::close(fd);
  return folded;
}

}  // namespace

bool folder_case_sensitive(const std::string& folder) {
  struct statfs info {};
  if (::statfs(folder.c_str(), &info) != 0) return true;
  const long type = static_cast<long>(info.f_type);
  // These volumes ignore case everywhere, so the folder need not be opened.
  if (type == MSDOS_SUPER_MAGIC || type == kExfatMagic || type == kNtfsMagic) return false;
  return !folds_case(folder);
}

}  // namespace quorin::ops
