/*
 * Resolves parameters, repeats and includes in plain JSON values before any node or component is
 * read from them. `Include` copies a parsed file, fills in its parameters and calls `Expand`,
 * which calls `Include` again for each "use" it meets and lays the using object over the result
 * with `Merge`. A `Resolver` holds the chain of open files, to stop a file that includes itself.
 */
#include "Engine/scene/TemplateSource.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "Engine/core/Resources.h"

namespace Engine {
namespace {

using Value = nlohmann::ordered_json;

/// Removes a member and returns it; null when there is none.
Value Take(Value& object, const char* key) {
    // `find` on an array returns the end, so an array yields null here. `Expand` relies on that.
    const auto found = object.find(key);
    if (found == object.end()) return nullptr;
    Value value = std::move(*found);
    object.erase(found);
    return value;
}

// A text that is nothing but "$n" takes the parameter's value with its type, so n = 3 gives the
// number 3, while "btn_Slot${n}" gives the text "btn_Slot3". A mark without a matching parameter
// stays, which lets the marks of a "repeat" outlast the file's own parameters. The text must not
// be empty, or `substr(1)` throws; `Substitute` passes only texts that contain a '$'.
void SubstituteText(Value& value, const Value& params) {
    std::string text = value.get<std::string>();
    if (const auto whole = params.find(text.substr(1)); text.starts_with('$') && whole != params.end()) {
        value = *whole;
        return;
    }
    for (const auto& [name, param] : params.items()) {
        const std::string mark = "${" + name + '}';
        const std::size_t at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, mark.size(), param.is_string() ? param.get<std::string>() : param.dump());
    }
    value = std::move(text);
}

void Substitute(Value& value, const Value& params) {
    if (value.is_structured()) {
        for (Value& child : value) Substitute(child, params);
    } else if (value.is_string() && value.get_ref<const std::string&>().find('$') != std::string::npos) {
        SubstituteText(value, params);
    }
}

// Follows the first child of each name and does not go back to try a second one of the same name.
// An empty path finds nothing, so nameless items are added instead of merged.
Value* FindChild(Value& node, std::string_view path) {
    const auto children = node.find("children");
    if (children == node.end() || path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    for (Value& child : *children) {
        if (child.value("name", "") != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child : FindChild(child, path.substr(slash + 1));
    }
    return nullptr;
}

void Merge(Value& base, Value over);

void MergeChildren(Value& node, Value children) {
    // New items are kept apart until the end, so two new ones of the same name do not merge into
    // each other.
    Value added = Value::array();
    for (Value& child : children) {
        const std::string name = child.value("name", "");
        if (Value* existing = FindChild(node, name)) {
            // The name may be a path such as "A/B", and merging it would rename the node to that.
            child.erase("name");
            Merge(*existing, std::move(child));
        } else if (name.find('/') != std::string::npos) {
            throw ContentError(fmt::format("there is no included node \"{}\"", name));
        } else {
            added.push_back(std::move(child));
        }
    }
    for (Value& child : added) node["children"].push_back(std::move(child));
}

void Merge(Value& base, Value over) {
    for (const auto& [key, value] : over.items()) {
        if (value.is_null()) {
            base.erase(key);
        } else if (key == "children") {
            MergeChildren(base, std::move(value));
        } else if (key.starts_with('+')) {
            // The base still has "+shapes" itself if its object was taken over whole by the last
            // branch; the items then join that list. If neither key exists, `push_back` makes a
            // new array out of the null that `[]` creates.
            Value& target = base.contains(key) ? base[key] : base[key.substr(1)];
            for (Value& item : value) target.push_back(std::move(item));
        } else if (value.is_object() && base.contains(key) && base[key].is_object()) {
            Merge(base[key], std::move(value));
        } else {
            base[key] = std::move(value);
        }
    }
}

/// One resolution of one file, which knows the chain of files it is inside.
class Resolver {
public:
    Value Include(const std::string& path, const Value& arguments) {
        try {
            const auto source = ParsedFile(path);
            // Files are compared by the address of their parsed value. With A using B and B using
            // A, the chain is A, B when A turns up again. Using one file twice side by side is
            // fine, as each is popped when done.
            if (std::find(m_chain.begin(), m_chain.end(), source.get()) != m_chain.end()) {
                throw ContentError("it includes itself");
            }
            m_chain.push_back(source.get());
            // A copy, because the parsed file is shared through the cache.
            Value value = *source;
            // Comes before `Expand`, so that marks inside "use" and "with" are filled in before
            // those are read.
            ApplyParams(value, arguments);
            Expand(value);
            m_chain.pop_back();
            return value;
        } catch (const std::exception& error) {
            // Each level puts its file in front, as in "Outer.json: Inner.json: no such resource".
            throw ContentError(fmt::format("{}.json: {}", path, error.what()));
        }
    }

private:
    static std::shared_ptr<const Value> ParsedFile(const std::string& path) {
        return Resources::Cached<const Value>(path, [&] {
            const auto text = Resources::ReadText(path, ".json");
            if (!text) throw ContentError("no such resource");
            return std::make_shared<const Value>(Value::parse(*text));
        });
    }

    static void ApplyParams(Value& file, const Value& arguments) {
        Value params = Take(file, "params");
        for (const auto& [name, argument] : arguments.items()) {
            // A file without "params" has null here, which contains no name, so any argument given
            // to it is an error.
            if (!params.contains(name)) throw ContentError(fmt::format("unknown parameter \"{}\"", name));
            params[name] = argument;
        }
        if (!params.is_null()) Substitute(file, params);
    }

    static void ExpandRepeats(Value& array) {
        if (std::none_of(array.begin(), array.end(), [](const Value& item) { return item.contains("repeat"); })) return;
        Value items = Value::array();
        for (Value& item : array) {
            if (!item.contains("repeat") || !item["repeat"].is_array()) {
                items.push_back(std::move(item));
                continue;
            }
            // "repeat" is taken out before the first copy is made, so no copy carries it. An empty
            // list makes the item vanish.
            for (const Value& params : Take(item, "repeat")) Substitute(items.emplace_back(item), params);
        }
        array = std::move(items);
    }

    // Repeats come first, so that each copy can include with its own parameters. The object's own
    // members are expanded before the merge; the included file comes back from `Include` already
    // expanded.
    void Expand(Value& value) {
        if (!value.is_structured()) return;
        if (value.is_array()) ExpandRepeats(value);
        const Value uses = Take(value, "use");
        const Value arguments = uses.is_null() ? Value() : Take(value, "with");
        for (Value& child : value) Expand(child);
        if (uses.is_null()) return;

        Value base = Value::object();
        // A single path is walked as a list of one. The arguments are for the first file.
        for (const Value& path : uses)
            Merge(base, Include(path.get<std::string>(), base.empty() ? arguments : Value()));
        Merge(base, std::move(value));
        value = std::move(base);
    }

    std::vector<const Value*> m_chain;
};

}  // namespace

Json LoadWithIncludes(std::string_view path) {
    const std::string file(path);
    return Json::FromValue(Resolver().Include(file, nullptr), file + ".json");
}

}  // namespace Engine
