#pragma once

#include <tsl/ordered_map.h>

namespace Engine {

/// A hash map that is walked in the order in which its keys were first added. Adding leaves the other values where they
/// are. A walk gives read-only pairs: change a value through `[]`, `at` or an iterator's `value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace Engine
