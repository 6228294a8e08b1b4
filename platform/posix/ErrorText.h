// SPDX-License-Identifier: MIT
#pragma once

#include "core/Text.h"

namespace hourglen {

// The system's reason for an errno value as a text that the window words in
// the user's language: the errors that files and folders commonly meet have
// patterns of their own, in the C library's English words; any other error
// reads as the C library words it.
Text errorText(int error);

} // namespace hourglen
