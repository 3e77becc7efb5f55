/*
 * Hands out instance ids from an atomic counter and ties each object's lifetime to a shared
 * anchor, which outlives it while handles remain.
 */
#include "engine/object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<int64_t> nextInstanceId{1};
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string objectName)
    : anchor(std::make_shared<Detail::ObjectAnchor>()), instanceId(nextInstanceId++), name(std::move(objectName))
{
    anchor->target = this;
}

Object::~Object()
{
    ReleaseAnchor();
}

void Object::ReleaseAnchor()
{
    if (anchor) anchor->target = nullptr;
}

} // namespace Engine
