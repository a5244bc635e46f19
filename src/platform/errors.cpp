/*
 * Translates errno values into two separate numberings, the program's own and the DOS one, and
 * turns the program's numbers into short phrases. Each function is a plain switch whose default
 * still gives an answer for an unlisted value. They share no state, and the two errno mappings
 * group some values differently, so a new case in one does not carry over to the other.
 */
#include "platform/errors.h"

#include <cerrno>

namespace tallix::platform {

int errorNumberForErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      // ENOENT alone does not tell a missing file from a missing directory on the way to it;
      // errorNumberForPath checks the parent directory before it falls back on this.
      return error::fileNotFound;
    case ENOTDIR:
      return error::pathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return error::permissionDenied;
    case ENOSPC:
    case EDQUOT:
      return error::diskFull;
    case EIO:
      return error::deviceIoError;
    case ENAMETOOLONG:
    case EINVAL:
    case EBADF:
    case EISDIR:
      return error::badFileName;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return error::diskNotReady;
    case EMEDIUMTYPE:
      return error::diskMediaError;
    case ETIMEDOUT:
      return error::deviceTimeout;
    case ENOMEM:
      return error::outOfMemory;
    case EMFILE:
    case ENFILE:
      return 67;  // too many files: not in the message table
    default:
      // A positive errno lands in 200 to 249: EEXIST, 17 on Linux, gives 217. Values 50 apart
      // share a number.
      return 200 + (errnoValue % 50);
  }
}

int dosErrorForErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return dosError::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return dosError::pathNotFound;
    case EMFILE:
    case ENFILE:
      return dosError::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
      return dosError::accessDenied;
    case EBADF:
      return dosError::invalidHandle;
    case ENOMEM:
      return dosError::insufficientMemory;
    case EINVAL:
      return dosError::invalidFunction;
    case ENXIO:
    case ENODEV:
      return dosError::invalidDrive;
    // A read-only file system has its own code here, while errorNumberForErrno counts it as
    // permission denied.
    case EROFS:
      return dosError::writeProtected;
    case ENOMEDIUM:
      return dosError::driveNotReady;
    case ESPIPE:
      return dosError::seekError;
    case EBUSY:
      return dosError::sharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return dosError::diskFull;
    case EEXIST:
      return dosError::fileExists;
    default:
      return dosError::generalFailure;
  }
}

std::string problemText(int number) {
  switch (number) {
    case error::fileNotFound:
      return "file not found";
    case error::pathNotFound:
      return "directory not found";
    case error::inputPastEnd:
      return "the file is cut short";
    case error::permissionDenied:
      return "permission denied";
    case error::badLeagueFile:
      return "not a valid league file";
    case error::fileTooLarge:
      return "too large";
    case error::badFileName:
      return "bad file name";
    case error::deviceIoError:
      return "input/output error";
    case error::diskFull:
      return "the disk is full";
    case error::diskNotReady:
      return "no medium or device";
    case error::diskMediaError:
      return "disk media error";
    case error::outOfMemory:
      return "out of memory";
    default:
      // Also reached by numbers errorNumberForErrno returns: deviceTimeout reads "error 24".
      return "error " + std::to_string(number);
  }
}

}  // namespace tallix::platform
