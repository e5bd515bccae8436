#pragma once

#include <string_view>

#include "database/condact_row.h"

namespace fw {

// What the values of a data item of this kind are, as the compiler accepts them.
std::string_view KindName(ParamKind kind);
std::string_view KindValues(ParamKind kind);

}  // namespace fw
