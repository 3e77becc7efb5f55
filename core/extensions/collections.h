// collections.h: helpers over sequences, lists, arrays and dictionaries.
//
// "Absent" collections are null pointers. Random picks use RandomRange (random_source.h) and
// draw nothing for an empty collection.
// Sections: EnumerableExtensions, ListExtensions, ArrayExtensions, CollectionExtensions,
// DictionaryExtensions
#pragma once

#include "core/extensions/exceptions.h"
#include "core/extensions/random_source.h"
#include "engine/math.h"
#include "engine/transform.h"

#include <algorithm>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

namespace Keelhart::Modules::Extensions::StandardTypes {

struct EnumerableExtensions {
    /// An absent sequence throws "Collection is Null!"; an empty one gives T{}.
    template <class T> static T RandomElement(const std::vector<T>* elements)
    {
        if (elements == nullptr) throw Exceptions::NullReferenceError("Collection is Null!");
        if (elements->empty()) return T{};
        return (*elements)[static_cast<size_t>(RandomRange(0, static_cast<int>(elements->size())))];
    }
    template <class T> static bool IsNullOrEmpty(const std::vector<T>* source)
    {
        return source == nullptr || source->empty();
    }
    template <class T> static const std::vector<T>& Or(const std::vector<T>* source, const std::vector<T>& other)
    {
        return IsNullOrEmpty(source) ? other : *source;
    }
    template <class T> static std::vector<T> OrEmpty(const std::vector<T>* source)
    {
        return source ? *source : std::vector<T>{};
    }
    template <class T> static std::vector<T> EmptyIfDefault(const std::vector<T>* source) { return OrEmpty(source); }

    /// The transform of the component nearest to `point` (strictly nearer wins, so the first of
    /// equals); an empty sequence throws an argument-missing error for "enumerable".
    template <class T>
    static Engine::Transform& FindNearestPoint(const std::vector<T*>& components, Engine::Vector3 point)
    {
        Engine::Transform* best = nullptr;
        float bestDistance = Engine::Mathf::Infinity;
        for (T* component : components) {
            if (component == nullptr) continue;
            float d = Engine::Vec3::Distance(component->GetTransform().GetPosition(), point);
            if (d < bestDistance) {
                bestDistance = d;
                best = &component->GetTransform();
            }
        }
        if (best == nullptr) throw Exceptions::ArgumentMissingError("enumerable", "Collection argument empty!");
        return *best;
    }
};

struct ListExtensions {
    /// T{} for an empty list (no draw).
    template <class T> static T RandomElement(const std::vector<T>& list)
    {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(RandomRange(0, static_cast<int>(list.size())))];
    }
    /// The element after `current`; the first after the last or when `current` is not in the list.
    template <class T> static T Next(const std::vector<T>& list, const T& current)
    {
        if (list.empty()) return T{};
        auto it = std::find(list.begin(), list.end(), current);
        if (it == list.end() || it + 1 == list.end()) return list.front();
        return *(it + 1);
    }
    /// The element before `current`; the last before the first or when `current` is not in the list.
    template <class T> static T Previous(const std::vector<T>& list, const T& current)
    {
        if (list.empty()) return T{};
        auto it = std::find(list.begin(), list.end(), current);
        if (it == list.end() || it == list.begin()) return list.back();
        return *(it - 1);
    }
    /// Removes the last element `n` times (fewer when the list runs out).
    template <class T> static void RemoveLast(std::vector<T>& list, int n = 1)
    {
        for (int i = 0; i < n && !list.empty(); ++i)
            list.pop_back();
    }
    static std::vector<int> GenerateIndexList(int lenght)
    {
        std::vector<int> list;
        for (int i = 0; i < lenght; ++i)
            list.push_back(i);
        return list;
    }
};

struct ArrayExtensions {
    /// In place: for n from the length down to 2, swap element n - 1 with a random one in [0, n).
    template <class T> static void Shuffle(std::span<T> array)
    {
        for (size_t n = array.size(); n > 1; --n) {
            size_t r = static_cast<size_t>(RandomRange(0, static_cast<int>(n)));
            std::swap(array[n - 1], array[r]);
        }
    }
    template <class T> static void Shuffle(std::vector<T>& array) { Shuffle(std::span<T>(array)); }
};

struct CollectionExtensions {
    template <class T, class C> static const T& AddTo(const T& item, C& collection)
    {
        collection.push_back(item);
        return item;
    }
    template <class T, class C> static bool IsOneOf(const T& item, const C& collection)
    {
        return std::find(std::begin(collection), std::end(collection), item) != std::end(collection);
    }
};

struct DictionaryExtensions {
    template <class M, class K> static typename M::mapped_type GetValueOrDefault(const M& dict, const K& key)
    {
        auto it = dict.find(key);
        return it != dict.end() ? it->second : typename M::mapped_type{};
    }
    template <class M, class K>
    static typename M::mapped_type GetValueOrDefault(const M& dict, const K& key, typename M::mapped_type defaultValue)
    {
        auto it = dict.find(key);
        return it != dict.end() ? it->second : defaultValue;
    }
    /// A read-only view over the same dictionary.
    template <class M> static const M& AsReadOnly(const M& dict) { return dict; }
};

} // namespace Keelhart::Modules::Extensions::StandardTypes
