// SPDX-License-Identifier: MIT
#include "ListStyle.h"

#include <QAbstractItemView>

namespace hourglen {

void ListStyle::setFullRowSelect(QAbstractItemView* view) {
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

} // namespace hourglen
