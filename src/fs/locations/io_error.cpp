/*
 * Maps system error numbers to error kinds and kinds to the fixed names that diagnostic lines
 * show. The two functions share no state.
 */
#include "fs/locations/io_error.h"

#include <cerrno>

namespace quorin::fs {

IoError io_error_from_errno(int error_number) {
  IoErrorKind kind = IoErrorKind::Other;
  switch (error_number) {
    case ENOENT: kind = IoErrorKind::NotFound; break;
    case EACCES:
    case EPERM: kind = IoErrorKind::PermissionDenied; break;
    case ENOTDIR: kind = IoErrorKind::NotADirectory; break;
    case ELOOP: kind = IoErrorKind::FilesystemLoop; break;
    case ENAMETOOLONG: kind = IoErrorKind::InvalidFilename; break;
    case EINVAL: kind = IoErrorKind::InvalidInput; break;
    case EINTR: kind = IoErrorKind::Interrupted; break;
    case ENOMEM: kind = IoErrorKind::OutOfMemory; break;
    case ETIMEDOUT: kind = IoErrorKind::TimedOut; break;
    case EBUSY: kind = IoErrorKind::ResourceBusy; break;
    case ESTALE: kind = IoErrorKind::StaleNetworkFileHandle; break;
    // On Linux EOPNOTSUPP has the same value as ENOTSUP, so a case of its own would be a duplicate
    // label there.
    case ENOTSUP: kind = IoErrorKind::Unsupported; break;
    default: break;
  }
  // The number is kept even when no case matched: EIO, for example, becomes Other with os_error
  // still telling which error it was.
  return IoError{.kind = kind, .os_error = error_number};
}

std::string_view io_error_kind_name(IoErrorKind kind) {
  // There is no default, so a compiler's switch warning can point at a new kind that has no name
  // yet.
  switch (kind) {
    case IoErrorKind::NotFound: return "NotFound";
    case IoErrorKind::PermissionDenied: return "PermissionDenied";
    case IoErrorKind::NotADirectory: return "NotADirectory";
    case IoErrorKind::FilesystemLoop: return "FilesystemLoop";
    case IoErrorKind::InvalidFilename: return "InvalidFilename";
    case IoErrorKind::InvalidInput: return "InvalidInput";
    case IoErrorKind::Interrupted: return "Interrupted";
    case IoErrorKind::OutOfMemory: return "OutOfMemory";
    case IoErrorKind::TimedOut: return "TimedOut";
    case IoErrorKind::ResourceBusy: return "ResourceBusy";
    case IoErrorKind::StaleNetworkFileHandle: return "StaleNetworkFileHandle";
    case IoErrorKind::Unsupported: return "Unsupported";
    case IoErrorKind::Other: return "Other";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "Other";
}

}  // namespace quorin::fs
