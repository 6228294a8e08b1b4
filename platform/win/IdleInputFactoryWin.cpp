// SPDX-License-Identifier: MIT
#include "platform/IdleInputFactory.h"

#include "IdleInputWin.h"

namespace hourglen {

std::unique_ptr<IdleInput> IdleInputFactory::create() {
    return std::make_unique<IdleInputWin>();
}

} // namespace hourglen
