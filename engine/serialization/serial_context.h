// serial_context.h: the state one serialiser pass carries: where the data comes from, how assets
// and objects are referenced, and what went wrong.
//
// References are written as
//   null                      nothing (or an object that could not be named)
//   {"$asset": "Configs/X"}   an asset, by its resource path
//   {"$ref": 7}               an object or component of the same template or scene, by local id
//   {"$ext": 2}               an object outside the tree, kept by a live copy (never in files)
// Messages name the source and the field path: "Configs/WaveConfig: field 'waves[2].count': ...".
// Sections: Json, AssetResolver, WriteContext, ReadContext
#pragma once

#include "engine/object.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Ordered JSON: field order is part of every format the engine writes.
using Json = nlohmann::ordered_json;

class TypeRegistry;

/// Maps loaded assets to resource paths and back (Resources implements it).
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    /// Resource path of a loaded asset; empty when the object is not one.
    virtual std::string GetAssetPath(const Object& asset) const = 0;
    /// The asset at `path`, loading it when needed; null when there is none.
    virtual Object* LoadAsset(const std::string& path) = 0;
};

/// The resolver of the current world's resources; null without a world.
AssetResolver* DefaultAssetResolver();

class WriteContext {
public:
    /// `registry` null means TypeRegistry::Main().
    explicit WriteContext(std::string source = {}, const TypeRegistry* registry = nullptr);

    const TypeRegistry& registry;
    AssetResolver* assets;
    std::string source;
    /// Live copies keep references to objects outside the tree in `externals` ({"$ext": index}).
    bool keepExternal = false;
    std::vector<Ref<Object>> externals;
    int warnings = 0;

    /// Objects of the tree being written get local ids (> 0).
    void SetLocalId(const Object& object, int64_t id) { localIds[&object] = id; }
    int64_t FindLocalId(const Object& object) const;

    /// The JSON form of a reference (see the header comment).
    Json WriteReference(const Object* object);

private:
    std::unordered_map<const Object*, int64_t> localIds;
};

class ReadContext {
public:
    explicit ReadContext(std::string source = {}, const TypeRegistry* registry = nullptr);

    const TypeRegistry& registry;
    AssetResolver* assets;
    std::string source;
    std::unordered_map<int64_t, Ref<Object>> localIds;
    const std::vector<Ref<Object>>* externals = nullptr;
    int errors = 0;
    int warnings = 0;

    /// Resolves a reference value; null for null, and null with an error for a malformed or dangling one.
    Object* ReadReference(const Json& value);

    /// Logs "<source>: field '<path>': <message>" and counts it.
    void Error(std::string_view message);
    void Warning(std::string_view message);
    /// Reports a value of the wrong kind: "expects <expected>, got <kind of value>".
    void WrongKind(std::string_view expected, const Json& value);

    /// Names the field being read for messages while it lives.
    class FieldScope {
    public:
        FieldScope(ReadContext& context, std::string name);
        ~FieldScope();
        FieldScope(const FieldScope&) = delete;
        FieldScope& operator=(const FieldScope&) = delete;

    private:
        ReadContext& context;
    };
    std::string FieldPath() const;

private:
    std::string Prefix() const;
    std::vector<std::string> path;
};

/// "a number", "text", "a list" ... for messages.
std::string_view DescribeJsonKind(const Json& value);

} // namespace Engine
