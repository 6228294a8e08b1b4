// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace hourglen {

// A caption as it reads without its mnemonic: each lone "&" goes and "&&"
// gives "&", as Qt draws it. Screen readers and tests name controls this way.
QString withoutMnemonic(const QString& caption);

} // namespace hourglen
