// component_provider.h: a component that hands out a list of components of type T found under an
// object, picked once by the designer (Reset fills it with every T on the object and below,
// inactive ones included, as the editor's reset does).
#pragma once

#include "engine/component.h"

#include <vector>

template <class T> class ComponentProvider : public ::Engine::Behaviour {
public:
    using Base = ::Engine::Behaviour;

    const std::vector<::Engine::Ref<T>>& GetComponents() const { return Components; }

    /// Every T on this object and its descendants, in hierarchy order.
    void Reset()
    {
        Components.clear();
        for (T* component : this->template GetComponentsInChildren<T>(true))
            Components.emplace_back(component);
    }

protected:
    void SetComponents(std::vector<::Engine::Ref<T>> components) { Components = std::move(components); }

    std::vector<::Engine::Ref<T>> Components;
};
