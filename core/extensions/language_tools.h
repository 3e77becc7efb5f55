// language_tools.h: a cached flag test per enum type.
#pragma once

#include <any>
#include <functional>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace Keelhart::Modules::Extensions::EngineTypes {

struct LanguageTools {
    /// One generated test per enum type, made on first use (thread-safe).
    template <class T> static bool IsFlagSet(T value, T flag)
    {
        static_assert(std::is_enum_v<T>);
        std::function<bool(T, T)> test;
        {
            std::lock_guard lock(CacheMutex());
            auto& cache = Cache();
            auto it = cache.find(std::type_index(typeid(T)));
            if (it == cache.end()) it = cache.emplace(std::type_index(typeid(T)), GenerateHasFlag<T>()).first;
            test = std::any_cast<std::function<bool(T, T)>>(it->second);
        }
        return test(value, flag);
    }
    /// All bits of `flag` are set in `value`.
    template <class T> static std::function<bool(T, T)> GenerateHasFlag()
    {
        using U = std::underlying_type_t<T>;
        return [](T value, T flag) { return (static_cast<U>(value) & static_cast<U>(flag)) == static_cast<U>(flag); };
    }
    static std::unordered_map<std::type_index, std::any>& Cache()
    {
        static std::unordered_map<std::type_index, std::any> cache;
        return cache;
    }

private:
    static std::mutex& CacheMutex()
    {
        static std::mutex mutex;
        return mutex;
    }
};

} // namespace Keelhart::Modules::Extensions::EngineTypes
