// SPDX-License-Identifier: MIT
#pragma once

class QAbstractItemView;

namespace hourglen {

// The project list's look: a click selects the whole row.
class ListStyle {
public:
    // Leaves every other setting of the view as it was.
    static void setFullRowSelect(QAbstractItemView* view);
};

} // namespace hourglen
