// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace hourglen {

// A caption as it reads without its mnemonic: each lone "&" goes and "&&"
// gives "&", as Qt draws it. Screen readers and tests name controls this way.
QString withoutMnemonic(const QString& caption);

// A caption as a screen reader names its control: without its mnemonic, and
// where a translation marks the key in brackets after its words, as Chinese
// and Japanese do ("保存(&S)"), without the brackets too.
QString spokenCaption(const QString& caption);

} // namespace hourglen
