// SPDX-License-Identifier: MIT
#pragma once

#include "core/Moment.h"

namespace hourglen {

// The user's regional date and time separators, as the list shows dates.
Separators regionalSeparators();

} // namespace hourglen
