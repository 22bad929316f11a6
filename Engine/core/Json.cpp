/*
 * Wraps a parsed JSON tree in light handles that check types and report faults by place. Every
 * handle shares the document and points at one value in it. Looking up a member records it as
 * read, and `CheckAllRead`, called after the reading is done, rejects members that were never
 * looked up. All faults end in `Fail`, which searches the tree for the value's path.
 */
#include "Engine/core/Json.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "Engine/core/Resources.h"

namespace Engine {

using Value = nlohmann::ordered_json;

// Shared by all handles to it. They and `read` hold addresses inside `root`, so the tree must not
// change once it is set up.
struct Json::Document {
    Value root;
    std::string source;
    std::unordered_set<const Value*> read;
};

namespace {

/// The way from `from` down to `target`, with items that have a name called by it: "Center/txt_Title/label".
std::optional<std::string> PlaceOf(const Value& from, const Value* target) {
    // Compared by address, because equal values may stand in several places.
    if (&from == target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& [key, child] : from.items()) {
        auto rest = PlaceOf(child, target);
        if (!rest) continue;
        // The key "children" is left out of the path: "size" in a child named "Center" is given as
        // "/Center/size". An item without a name goes by its index.
        if (key == "children") return rest;
        const bool named = from.is_array() && child.contains("name") && child["name"].is_string();
        return "/" + (named ? child["name"].get<std::string>() : key) + *rest;
    }
    return std::nullopt;
}

}  // namespace

Json::Json(std::shared_ptr<Document> document, const Value* value) : m_document(std::move(document)), m_value(value) {}

Json Json::Load(std::string_view path) {
    const auto text = Resources::ReadText(path, ".json");
    if (!text) throw ContentError(fmt::format("{}.json: no such resource", path));
    return Parse(*text, fmt::format("{}.json", path));
}

Json Json::Parse(std::string_view text, std::string source) {
    try {
        Value value = Value::parse(text);
        return FromValue(std::move(value), std::move(source));
    } catch (const Value::exception& error) {
        // Callers then have just one kind of exception to handle for a bad asset.
        throw ContentError(fmt::format("{}: {}", source, error.what()));
    }
}

Json Json::FromValue(Value value, std::string source) {
    auto document = std::make_shared<Document>();
    document->root = std::move(value);
    document->source = std::move(source);
    // The pointer is taken only now that the value has reached its final place on the heap.
    return {document, &document->root};
}

bool Json::IsNumber() const {
    return m_value->is_number();
}

bool Json::IsString() const {
    return m_value->is_string();
}

bool Json::IsBool() const {
    return m_value->is_boolean();
}

bool Json::IsArray() const {
    return m_value->is_array();
}

bool Json::IsObject() const {
    return m_value->is_object();
}

bool Json::Has(std::string_view key) const {
    // Asking this way does not mark the key as read.
    return m_value->contains(key);
}

std::optional<Json> Json::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const auto found = m_value->find(key);
    if (found == m_value->end()) return std::nullopt;
    return Child(*found);
}

Json Json::operator[](std::string_view key) const {
    if (auto member = Find(key)) return *member;
    Fail(fmt::format("missing key \"{}\"", key));
}

std::vector<Json> Json::Items() const {
    Expect(IsArray(), "an array");
    std::vector<Json> items;
    items.reserve(m_value->size());
    // Items are not marked as read, since `CheckAllRead` asks that only of the members of objects.
    for (const Value& item : *m_value) items.push_back({m_document, &item});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [key, value] : m_value->items()) members.emplace_back(key, Child(value));
    return members;
}

void Json::Fail(std::string_view message) const {
    // The whole tree is searched from the root, a cost paid only when something is wrong.
    const std::string place = PlaceOf(m_document->root, m_value).value_or("");
    throw ContentError(fmt::format("{}, at {}: {}", m_document->source, place.empty() ? "/" : place, message));
}

void Json::CheckAllRead() const {
    if (!m_value->is_structured()) return;
    for (auto it = m_value->begin(); it != m_value->end(); ++it) {
        // If only "speed" was read from an object that also has "sped", this fails with "sped".
        // Reading a member does not cover the keys inside it, which the recursion checks in turn.
        if (IsObject() && !m_document->read.contains(&*it)) Fail(fmt::format("unknown key \"{}\"", it.key()));
        Json(m_document, &*it).CheckAllRead();
    }
}

Json Json::Child(const Value& value) const {
    m_document->read.insert(&value);
    return {m_document, &value};
}

void Json::Expect(bool holds, std::string_view what) const {
    // The found value is cut to 60 characters, so that a large object does not flood the message.
    if (!holds) Fail(fmt::format("expected {}, found {}", what, m_value->dump().substr(0, 60)));
}

void Json::ReadNumbers(float* numbers, std::size_t least, std::size_t most) const {
    if (IsNumber()) {
        // A single number goes to every axis: 2 becomes (2, 2, 2) for a `Vec3`.
        std::fill_n(numbers, most, As<float>());
        return;
    }
    // The length is checked before anything is written, since `numbers` has room for just `most`
    // floats.
    Expect(IsArray() && m_value->size() >= least && m_value->size() <= most, "a vector of the right length");
    // Axes that the array leaves out stay 0, so [1, 2] read as a `Vec3` gives (1, 2, 0).
    std::fill_n(numbers, most, 0.0F);
    for (const Value& item : *m_value) *numbers++ = Json(m_document, &item).As<float>();
}

void Json::Convert(bool& value) const {
    Expect(IsBool(), "true or false");
    value = m_value->get<bool>();
}

void Json::Convert(int& value) const {
    // Tested as a double before narrowing, so 3000000000 is refused instead of turning into
    // another number. 2.0 is refused too, as it is not stored as an integer.
    Expect(m_value->is_number_integer() && std::abs(m_value->get<double>()) <= std::numeric_limits<int>::max(),
           "a whole number");
    value = m_value->get<int>();
}

void Json::Convert(float& value) const {
    Expect(IsNumber(), "a number");
    value = m_value->get<float>();
}

void Json::Convert(std::string& value) const {
    Expect(IsString(), "a text");
    value = m_value->get<std::string>();
}

void Json::Convert(Vec2& value) const {
    ReadNumbers(&value.x, 2, 2);
}

void Json::Convert(Vec3& value) const {
    ReadNumbers(&value.x, 2, 3);
}

void Json::Convert(Vec4& value) const {
    if (!IsString()) return ReadNumbers(&value.x, 4, 4);
    const auto color = ParseColor(m_value->get_ref<const std::string&>());
    Expect(color.has_value(), "a colour");
    value = *color;
}

}  // namespace Engine
