#pragma once

#include <string_view>

#include "Engine/core/Json.h"

namespace Engine {

/// Reads a JSON resource and resolves its includes. Throws a `ContentError` that names the file.
///
/// - An object with `"use": "Kit/Dialog"` (or a list of paths, laid over each other in order) starts as a copy of that
///   file, and its other keys override the copy. That works for nodes and for any object inside a component.
/// - Overriding merges objects key by key, replaces other values, and removes a key that is set to null. An item of
///   "children" is merged into the included child of the same "name" (or the deeper one of the same path, "A/B"), and
///   otherwise added at the end. A key written "+shapes" appends to the included array "shapes".
/// - A file may declare `"params": {"tint": "#FFB93B"}` at its top. Each text "$tint" in it stands for that value,
///   or for the one that its user gives in `"with": {"tint": ...}`.
/// - An object with `"repeat": [{"n": 1, "x": -80}, {"n": 2, "x": 80}]` inside an array stands for one copy for each
///   entry, with those parameters. Inside a longer text a parameter is written in braces: "btn_Slot${n}".
Json LoadWithIncludes(std::string_view path);

}  // namespace Engine
