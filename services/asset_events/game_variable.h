// game_variable.h: data assets holding one value that whoever holds the asset reads and writes.
#pragma once

#include "engine/resources/data_asset.h"
#include "engine/types/type_registry.h"

namespace Utils::ScriptableVariables {

template <class T> class GameVariableBase : public ::Engine::DataAsset {
public:
    using Base = ::Engine::DataAsset;

    T Value{};

    template <class D> static void Bind(::Engine::TypeBuilder<D>& type)
    {
        type.Field("Value", &GameVariableBase::Value);
    }

protected:
    GameVariableBase() = default;
};

class IntVariable final : public GameVariableBase<int> {
    ENG_OBJECT(IntVariable, GameVariableBase<int>)
};

class FloatVariable final : public GameVariableBase<float> {
    ENG_OBJECT(FloatVariable, GameVariableBase<float>)
};

} // namespace Utils::ScriptableVariables
