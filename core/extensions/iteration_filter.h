// iteration_filter.h: the nearest-component search and its filter.
//
// FindClosed walks the candidates in order and returns the nearest to `point` (straight-line
// distance between the candidate's transform and the point; strictly nearer wins, so the first of
// equals). With a filter, members of Ignoring and candidates failing a condition are skipped, and
// IsFirstResult returns the first survivor instead of the nearest. With a maximum, candidates
// farther than it are skipped (a distance equal to it is kept).
// The plain forms return none for an absent (null) collection; the forms with a filter or a
// maximum need the collection, and the filter, to be present. Null candidates are skipped; hold
// candidates that may be destroyed as Ref<T> (destroyed ones are skipped too).
#pragma once

#include "core/extensions/exceptions.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Extensions {

template <class T> class IterationFilter {
public:
    using Set = std::unordered_set<T*>;

    bool IsFirstResult = false;
    /// Shared with whoever passed it to Ignore first.
    std::shared_ptr<Set> Ignoring;
    const std::vector<std::function<bool(T*)>>& GetConditions() const { return conditions; }

    IterationFilter& Where(std::function<bool(T*)> condition)
    {
        conditions.push_back(std::move(condition));
        return *this;
    }
    /// Adopts `set` itself when the filter holds none yet; otherwise adds its members.
    IterationFilter& Ignore(const std::shared_ptr<Set>& set)
    {
        if (!Ignoring)
            Ignoring = set;
        else if (set)
            Ignoring->insert(set->begin(), set->end());
        return *this;
    }
    IterationFilter& First() { return First(true); }
    IterationFilter& First(bool isFirst)
    {
        IsFirstResult = isFirst;
        return *this;
    }
    /// True with no conditions or when every condition holds (stops at the first that fails).
    bool InvokeConditions(T* item) const
    {
        for (const auto& condition : conditions)
            if (!condition(item)) return false;
        return true;
    }

private:
    std::vector<std::function<bool(T*)>> conditions;
};

struct IterationFilterExtensions {
    template <class T> static bool NeedIgnore(const IterationFilter<T>& filter, T* item)
    {
        if (filter.Ignoring && filter.Ignoring->contains(item)) return true;
        return !filter.InvokeConditions(item);
    }
};

} // namespace Extensions

namespace Keelhart::Modules::Extensions::EngineTypes {

namespace Detail {
template <class T> T* Unwrap(T* item)
{
    return item;
}
template <class T> T* Unwrap(const Engine::Ref<T>& item)
{
    return item.Get();
}

template <class Range, class T>
T* Search(const Range& collection, Engine::Vector3 point, const ::Extensions::IterationFilter<T>* filter,
          const float* maxDistance)
{
    T* best = nullptr;
    float bestDistance = Engine::Mathf::Infinity;
    for (const auto& entry : collection) {
        T* candidate = Unwrap(entry);
        if (candidate == nullptr) continue;
        if (filter != nullptr && ::Extensions::IterationFilterExtensions::NeedIgnore(*filter, candidate)) continue;
        if (filter != nullptr && filter->IsFirstResult && maxDistance == nullptr) return candidate;
        float distance = Engine::Vec3::Distance(candidate->GetTransform().GetPosition(), point);
        if (maxDistance != nullptr && distance > *maxDistance) continue;
        if (filter != nullptr && filter->IsFirstResult) return candidate;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

template <class C> const C& Require(const C* collection)
{
    if (collection == nullptr) throw Exceptions::NullReferenceError("The collection is absent.");
    return *collection;
}
} // namespace Detail

struct TransformExtensions {
    template <class T, class Range> static T* FindClosed(const Range* collection, Engine::Vector3 point)
    {
        return collection ? Detail::Search<Range, T>(*collection, point, nullptr, nullptr) : nullptr;
    }
    template <class T, class Range>
    static T* FindClosed(const Range* collection, Engine::Vector3 point, const ::Extensions::IterationFilter<T>* filter)
    {
        if (filter == nullptr) throw Exceptions::NullReferenceError("The filter is absent.");
        return Detail::Search<Range, T>(Detail::Require(collection), point, filter, nullptr);
    }
    template <class T, class Range>
    static T* FindClosed(const Range* collection, Engine::Vector3 point, float maxDistance)
    {
        return Detail::Search<Range, T>(Detail::Require(collection), point, nullptr, &maxDistance);
    }
    template <class T, class Range>
    static T* FindClosed(const Range* collection, Engine::Vector3 point, const ::Extensions::IterationFilter<T>* filter,
                         float maxDistance)
    {
        if (filter == nullptr) throw Exceptions::NullReferenceError("The filter is absent.");
        return Detail::Search<Range, T>(Detail::Require(collection), point, filter, &maxDistance);
    }
    // Forms for element types deduced from the container.
    template <class T> static T* FindClosed(const std::vector<T*>* list, Engine::Vector3 point)
    {
        return FindClosed<T, std::vector<T*>>(list, point);
    }
    template <class T>
    static T* FindClosed(const std::vector<T*>* list, Engine::Vector3 point,
                         const ::Extensions::IterationFilter<T>* filter, float maxDistance)
    {
        return FindClosed<T, std::vector<T*>>(list, point, filter, maxDistance);
    }
    template <class T>
    static T* FindClosed(const std::vector<T*>* list, Engine::Vector3 point,
                         const ::Extensions::IterationFilter<T>* filter)
    {
        return FindClosed<T, std::vector<T*>>(list, point, filter);
    }
    template <class T> static T* FindClosed(const std::vector<T*>* list, Engine::Vector3 point, float maxDistance)
    {
        return FindClosed<T, std::vector<T*>>(list, point, maxDistance);
    }

    /// Normalised direction from `source` to the target.
    static Engine::Vector3 DirectionTo(const Engine::Transform& source, const Engine::Transform& target);
    static Engine::Vector3 DirectionTo(const Engine::Transform& source, Engine::Vector3 target);
    static void SetXPos(Engine::Transform& t, float x);
    static void SetYPos(Engine::Transform& t, float y);
    static void SetXPosLocal(Engine::Transform& t, float x);
    static void SetYPosLocal(Engine::Transform& t, float y);
    static void SetZPosLocal(Engine::Transform& t, float z);
    static void SetXZPosLocal(Engine::Transform& t, float x, float z);
    static void SetXZPosLocal(Engine::Transform& t, const Engine::Transform& other);
    static void SetXZpos(Engine::Transform& t, const Engine::Transform& other);
    static Engine::Vector3 backward(const Engine::Transform& t) { return -t.GetForward(); }
    static Engine::Vector3 down(const Engine::Transform& t) { return -t.GetUp(); }
    static Engine::Vector3 left(const Engine::Transform& t) { return -t.GetRight(); }
};

struct SceneObjectExtension {
    /// The names from the root down to the object, each followed by "->".
    static std::string GetParentNameHierarchy(const Engine::SceneObject& object);
    /// The object and every descendant, depth first.
    static void MoveToLayer(Engine::SceneObject& object, int layer);
    static void MoveToTag(Engine::SceneObject& object, const std::string& tag, bool needChildren);
    static bool IsInLayerMask(const Engine::SceneObject& object, uint32_t mask);
    template <class T> static bool HasComponent(const Engine::SceneObject& object) { return object.GetComponent<T>(); }
    template <class T> static T& GetOrAddComponent(Engine::SceneObject& object)
    {
        if (T* found = object.GetComponent<T>()) return *found;
        return object.AddComponent<T>();
    }
    /// The first T on the object or its children (inactive ones too), or a new one on the object.
    template <class T> static T& GetInChildrenOrAddComponent(Engine::SceneObject& object)
    {
        if (T* found = object.GetComponentInChildren<T>(true)) return *found;
        return object.AddComponent<T>();
    }
};

struct ComponentExtensions {
    /// The first component whose object is active in the hierarchy, or null.
    template <class T> static T* GetSingleActive(const std::vector<T*>& collection)
    {
        for (T* c : collection)
            if (Engine::IsAlive(c) && c->GetSceneObject().IsActiveInHierarchy()) return c;
        return nullptr;
    }
};

} // namespace Keelhart::Modules::Extensions::EngineTypes
