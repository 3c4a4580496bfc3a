#pragma once

#include "model/Project.h"

namespace dvor {

// The element kind of a case table's flag: an outer facade, else an inner wall.
inline ElementKind KindOf(bool outer) {
    return outer ? ElementKind::Facade : ElementKind::Inner;
}

} // namespace dvor
