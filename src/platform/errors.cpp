#include "platform/errors.h"

#include <cerrno>

namespace tallix::platform {

int errorNumberForErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT: return error::fileNotFound;
    case ENOTDIR: return error::pathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return error::permissionDenied;
    case ENOSPC:
    case EDQUOT: return error::diskFull;
    case EIO: return error::deviceIoError;
    case ENAMETOOLONG:
    case EINVAL:
    case EBADF:
    case EISDIR: return error::badFileName;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return error::diskNotReady;
    case EMEDIUMTYPE: return error::diskMediaError;
    case ETIMEDOUT: return error::deviceTimeout;
    case ENOMEM: return error::outOfMemory;
    case EMFILE:
    case ENFILE: return 67;  // too many files: not in the message table
    default: return 200 + (errnoValue % 50);
  }
}

}  // namespace tallix::platform
