// SPDX-License-Identifier: MIT
#include "ErrorText.h"

#include <cerrno>
#include <system_error>

namespace hourglen {

// Turns an errno value into a Text through a single switch, with no state kept between calls. Each
// listed case wraps its own literal in words() under the one context "SystemError", and a new case
// has to follow that form to be worded the same way. The describe function in
// LocalFileSystemPosix.cpp handles its own -1 and ELOOP before it calls here, so neither value
// reaches the switch from there.
Text errorText(int error) {
    switch (error) {
    case EPERM:
        return Text(words("SystemError", "Operation not permitted"));
    case ENOENT:
        return Text(words("SystemError", "No such file or directory"));
    case EIO:
        return Text(words("SystemError", "Input/output error"));
    case EACCES:
        return Text(words("SystemError", "Permission denied"));
    case EBUSY:
        return Text(words("SystemError", "Device or resource busy"));
    case EEXIST:
        return Text(words("SystemError", "File exists"));
    case EXDEV:
        return Text(words("SystemError", "Invalid cross-device link"));
    case ENOTDIR:
        return Text(words("SystemError", "Not a directory"));
    case EISDIR:
        return Text(words("SystemError", "Is a directory"));
    case EINVAL:
        return Text(words("SystemError", "Invalid argument"));
    case EMFILE:
        return Text(words("SystemError", "Too many open files"));
    case EFBIG:
        return Text(words("SystemError", "File too large"));
    case ENOSPC:
        return Text(words("SystemError", "No space left on device"));
    case EROFS:
        return Text(words("SystemError", "Read-only file system"));
    case ENAMETOOLONG:
        return Text(words("SystemError", "File name too long"));
    case ENOTEMPTY:
        return Text(words("SystemError", "Directory not empty"));
    case EDQUOT:
        return Text(words("SystemError", "Disk quota exceeded"));
    case ETXTBSY:
        return Text(words("SystemError", "Text file busy"));
    // ENOMEM, for example, has no case above, so its message is fetched at run time and passed on
    // as a finished string, not as a words() pattern.
    default:
        return Text::asIs(std::generic_category().message(error));
    }
}

} // namespace hourglen
