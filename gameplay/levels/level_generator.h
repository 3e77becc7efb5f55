// level_generator.h: components that build a level from its asset.
//
// - LevelGenerator<T> accepts level assets of kind T: Generate throws "This level has a different
//   type!" for any other; otherwise it builds (StartGeneration), clears the previous level's
//   extensions, then applies the new level's. CleanUp only tears the built level down
//   (OnCleanUp); extensions are cleared at the next Generate.
// - SimpleLevelGenerator instantiates the level's template (at its own pose, no parent) and
//   destroys it on clean-up (at the end of that frame).
// Sections: LevelGeneratorBase, LevelGenerator, SimpleLevelGenerator
#pragma once

#include "engine/component.h"
#include "engine/types/type_registry.h"
#include "gameplay/levels/level_data.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace Keelhart::Core::Runtime::Levels::Generation::Abstract {

class LevelGeneratorBase : public ::Engine::Behaviour {
    ENG_OBJECT(LevelGeneratorBase, ::Engine::Behaviour)
public:
    virtual void Generate(Data::LevelDataBase* data) = 0;
    virtual void CleanUp() = 0;
};

template <class T> class LevelGenerator : public LevelGeneratorBase {
public:
    using Base = LevelGeneratorBase;

    void Generate(Data::LevelDataBase* data) override
    {
        T* typed = dynamic_cast<T*>(data);
        if (typed == nullptr) throw std::invalid_argument("This level has a different type!");
        StartGeneration(*typed);
        if (_dataset)
            for (const Data::AdditionData& addition : *_dataset)
                if (addition.ExtensionData) addition.ExtensionData->Clear();
        // A copy of the list shares the extension records, so they can be cleared even if the
        // asset goes away.
        _dataset = data->AdditionsData;
        for (const Data::AdditionData& addition : *_dataset)
            if (addition.ExtensionData) addition.ExtensionData->Apply();
    }

    void CleanUp() override { OnCleanUp(); }

protected:
    virtual void StartGeneration(T& levelData) = 0;
    virtual void OnCleanUp() = 0;

private:
    std::optional<std::vector<Data::AdditionData>> _dataset; // the extensions of the level built last
};

} // namespace Keelhart::Core::Runtime::Levels::Generation::Abstract

namespace Keelhart::Core::Runtime::Levels::Generation::Template {

class SimpleLevelGenerator final : public Abstract::LevelGenerator<Data::TemplateLevelData> {
    ENG_OBJECT(SimpleLevelGenerator, Abstract::LevelGenerator<Data::TemplateLevelData>)
public:
    /// The level object built last; null before the first build and once it is destroyed.
    ::Engine::SceneObject* GetLevel() const { return _level.Get(); }

protected:
    void StartGeneration(Data::TemplateLevelData& data) override;
    void OnCleanUp() override;

private:
    ::Engine::Ref<::Engine::SceneObject> _level;
};

} // namespace Keelhart::Core::Runtime::Levels::Generation::Template
