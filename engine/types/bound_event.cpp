/*
 * Runs, saves and loads the method calls that data binds to an event. Loading keeps the method as
 * plain text and does not check it; the lookup in the type registry happens at each raise, so a
 * wrong name shows up as a logged error then. Writing and reading share one JSON layout, in which
 * optional keys are left out when they hold their default.
 */
#include "engine/types/bound_event.h"

#include "engine/guarded_call.h"
#include "engine/log.h"
#include "engine/types/type_registry.h"

namespace Engine {
namespace Detail {

void InvokeBoundCall(const BoundCall& call, const void* value, std::type_index type)
{
    Object* target = call.target.Get();
    if (target == nullptr) {
        Log::Error("The bound call '" + call.method + "' has no target (missing or destroyed).");
        return;
    }
    // An unregistered type gives no info, and the short circuit below turns that into the same
    // "not found" error as an unknown method.
    const TypeInfo* info = TypeRegistry::Main().FindOf(*target);
    const MethodInfo* method = info ? info->FindMethod(call.method) : nullptr;
    if (method == nullptr) {
        Log::Error("The bound method '" + call.method + "' was not found on " + std::string(target->GetTypeName()) +
                   " '" + target->GetName() + "'.");
        return;
    }
    // dynamic_cast to void* yields the address of the complete object, and CastTo moves it to the
    // part of class `owner`. With several bases these addresses can differ, so passing `target`
    // directly could hand the method a wrong `self`.
    void* self = info->CastTo(dynamic_cast<void*>(target), *method->owner);
    GuardedCall(*target, call.method, [&] {
        // A dynamic call in a plain raise has no value to pass, so it falls back to the stored
        // argument.
        if (call.dynamic && value != nullptr) {
            if (!method->invokeWith(self, value, type))
                Log::Error("The bound method '" + call.method + "' of " + std::string(target->GetTypeName()) +
                           " does not take the raised value.");
        } else {
            method->invoke(self, call.argument, call.objectArgument.Get());
        }
    });
}

Json WriteBoundCalls(const std::vector<BoundCall>& calls, WriteContext& context)
{
    Json out = Json::array();
    for (const BoundCall& call : calls) {
        Json entry = Json::object();
        entry["target"] = context.WriteReference(call.target.Get());
        entry["method"] = call.method;
        if (call.objectArgument)
            entry["argument"] = context.WriteReference(call.objectArgument.Get());
        else if (!call.argument.is_null())
            entry["argument"] = call.argument;
        if (call.dynamic) entry["dynamic"] = true;
        out.push_back(std::move(entry));
    }
    return out;
}

namespace {
// Exactly one key is required: {"$ref": 4} is a reference, but {"$ref": 4, "x": 1} stays a plain
// argument.
bool IsReference(const Json& value)
{
    return value.is_object() && value.size() == 1 &&
           (value.contains("$ref") || value.contains("$asset") || value.contains("$ext"));
}
} // namespace

void ReadBoundCalls(std::vector<BoundCall>& calls, const Json& json, ReadContext& context)
{
    if (!json.is_array()) {
        context.WrongKind("a list of bound calls", json);
        return;
    }
    // Calls are collected aside and swapped in at the end. If the JSON is no list, the old calls
    // stay; if one of three entries is malformed, the other two still load in order.
    std::vector<BoundCall> result;
    for (size_t i = 0; i < json.size(); ++i) {
        // Puts the index, such as "[1]", into the context while this entry is read, so problems
        // reported there can name it.
        ReadContext::FieldScope scope(context, "[" + std::to_string(i) + "]");
        const Json& entry = json[i];
        if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string()) {
            context.WrongKind("{\"target\", \"method\"}", entry);
            continue;
        }
        BoundCall call;
        call.method = entry["method"].get<std::string>();
        if (auto it = entry.find("target"); it != entry.end()) call.target = Ref<Object>(context.ReadReference(*it));
        if (auto it = entry.find("argument"); it != entry.end()) {
            if (IsReference(*it))
                call.objectArgument = Ref<Object>(context.ReadReference(*it));
            else
                call.argument = *it;
        }
        if (auto it = entry.find("dynamic"); it != entry.end() && it->is_boolean()) call.dynamic = it->get<bool>();
        result.push_back(std::move(call));
    }
    calls = std::move(result);
}

} // namespace Detail
} // namespace Engine
