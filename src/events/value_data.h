#pragma once

#include "platform/resource/fields.h"

namespace Marrowvale {

/// Lists the field "value_data" of a condition or an effect, taking only a definition of class `T`.
template <class T>
void DescribeValueData(Fields& fields, Definition*& value_data) {
    T* data = dynamic_cast<T*>(value_data);
    fields("value_data", data);
    value_data = data;
}

}  // namespace Marrowvale
