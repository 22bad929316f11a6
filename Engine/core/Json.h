#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

/// A fault in an asset. Its text names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a JSON asset, for reading. A value of the wrong type throws a `ContentError`, and so does
/// `CheckAllRead` for any key that nobody asked for, so a reader only names the keys it knows:
///
///     json.Read("speed", settings.speed);  // keeps the default when the key is absent
///
/// Types: bool, int, float, std::string; Vec2 and Vec3 (an array, or one number for every axis; a Vec3 may leave out
/// z); Vec4 and Color (four numbers, "#RRGGBB" or "#RRGGBBAA"); std::vector and std::optional of these; and any type
/// with a `static T Read(const Json&)`.
class Json {
public:
    template <class Enum>
    using Names = std::initializer_list<std::pair<std::string_view, Enum>>;

    /// Reads the resource `path` (".json"). Throws when it is missing or malformed.
    static Json Load(std::string_view path);
    /// `source` names the document in errors.
    static Json Parse(std::string_view text, std::string source);
    static Json FromValue(nlohmann::ordered_json value, std::string source);

    bool IsNumber() const;
    bool IsString() const;
    bool IsBool() const;
    bool IsArray() const;
    bool IsObject() const;

    /// False also when this value is no object.
    bool Has(std::string_view key) const;
    std::optional<Json> Find(std::string_view key) const;
    /// A member that must be there.
    Json operator[](std::string_view key) const;
    std::vector<Json> Items() const;
    /// All members in file order; each counts as read.
    std::vector<std::pair<std::string, Json>> Members() const;

    template <class T>
    T As() const {
        T value{};
        Convert(value);
        return value;
    }
    template <class Enum>
    Enum As(Names<Enum> names) const {
        const auto name = As<std::string>();
        for (const auto& entry : names) {
            if (entry.first == name) return entry.second;
        }
        Fail("unknown value \"" + name + '"');
    }

    /// Sets `value` if the key is there, and says whether it was.
    template <class T>
    bool Read(std::string_view key, T& value) const {
        const auto member = Find(key);
        if (member) member->Convert(value);
        return member.has_value();
    }
    template <class Enum>
    bool Read(std::string_view key, Enum& value, std::type_identity_t<Names<Enum>> names) const {
        const auto member = Find(key);
        if (member) value = member->As<Enum>(names);
        return member.has_value();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        Read(key, fallback);
        return fallback;
    }

    /// Throws a `ContentError` that names this place.
    [[noreturn]] void Fail(std::string_view message) const;
    void CheckAllRead() const;

private:
    struct Document;

    Json(std::shared_ptr<Document> document, const nlohmann::ordered_json* value);

    Json Child(const nlohmann::ordered_json& value) const;
    void Expect(bool holds, std::string_view what) const;
    void ReadNumbers(float* numbers, std::size_t least, std::size_t most) const;

    void Convert(bool& value) const;
    void Convert(int& value) const;
    void Convert(float& value) const;
    void Convert(std::string& value) const;
    void Convert(Vec2& value) const;
    void Convert(Vec3& value) const;
    void Convert(Vec4& value) const;
    template <class T>
    void Convert(T& value) const {
        value = T::Read(*this);
    }
    template <class T>
    void Convert(std::optional<T>& value) const {
        value = As<T>();
    }
    template <class T>
    void Convert(std::vector<T>& values) const {
        values.clear();
        for (const Json& item : Items()) values.push_back(item.As<T>());
    }

    std::shared_ptr<Document> m_document;
    const nlohmann::ordered_json* m_value;
};

}  // namespace Engine
