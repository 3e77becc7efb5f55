// level_segments.h: the pieces a runner level is laid from.
//
// - A segment template's root carries a LevelSegmentBase (GameElement): its origin point and its
//   size; the generator lays segments end to end along world Z by their Z size.
// - LevelSegmentsData lists start, finish and intermediate templates; Start and Finish pick one at
//   random (none for an empty list).
// Sections: LevelSegmentBase, GameElement, LevelSegmentVisual, LevelSegmentsData, factories
#pragma once

#include "engine/component.h"
#include "engine/render/renderer.h"
#include "engine/resources/template.h"
#include "engine/types/type_registry.h"

#include <vector>

namespace Keelhart::Core::Runtime::Levels::Generation::Segments {

class LevelSegmentBase : public ::Engine::Behaviour {
    ENG_OBJECT(LevelSegmentBase, ::Engine::Behaviour)
public:
    virtual ::Engine::Transform* Origin() const = 0;
    virtual ::Engine::Vector3 Size() const = 0;
};

class GameElement final : public LevelSegmentBase {
    ENG_OBJECT(GameElement, LevelSegmentBase)
public:
    ::Engine::Transform* Origin() const override { return _point.Get(); }
    ::Engine::Vector3 Size() const override { return _size; }

    ::Engine::Ref<::Engine::Transform> _point;
    ::Engine::Vector3 _size{10, 20, 10};
    ::Engine::Color _gizmosColor = ::Engine::Color::White();

    static void Bind(::Engine::TypeBuilder<GameElement>& type);
};

class LevelSegmentVisual final : public ::Engine::Behaviour {
    ENG_OBJECT(LevelSegmentVisual, ::Engine::Behaviour)
public:
    void ShowBackground();
    void HideBackground();

    ::Engine::Ref<::Engine::Renderer> _background;
    static void Bind(::Engine::TypeBuilder<LevelSegmentVisual>& type);

protected:
    void OnCreated() override;

private:
    ::Engine::Ref<LevelSegmentBase> _element;
};

struct LevelSegmentsData {
    bool RandomOrder = true;
    std::vector<::Engine::Ref<::Engine::Template>> _startSegments;
    std::vector<::Engine::Ref<::Engine::Template>> _finishSegments;
    std::vector<::Engine::Ref<::Engine::Template>> _intermediateSegments;

    ::Engine::Template* Start() const;
    ::Engine::Template* Finish() const;
    const std::vector<::Engine::Ref<::Engine::Template>>& All() const { return _intermediateSegments; }

    /// The size of a template's segment, read from its prototype; zero when it has none.
    static ::Engine::Vector3 SizeOf(::Engine::Template& segment);

    static void Bind(::Engine::TypeBuilder<LevelSegmentsData>& type);
};

template <class T> class ISceneFactory {
public:
    virtual ~ISceneFactory() = default;
    virtual T* Create(::Engine::Template& segment, ::Engine::Vector3 position, ::Engine::Quaternion rotation,
                      ::Engine::Transform* parent) = 0;
};

/// Instantiates the template at a world pose under `parent`.
class LevelSegmentFactory final : public ISceneFactory<LevelSegmentBase> {
public:
    LevelSegmentBase* Create(::Engine::Template& segment, ::Engine::Vector3 position, ::Engine::Quaternion rotation,
                             ::Engine::Transform* parent) override;
};

} // namespace Keelhart::Core::Runtime::Levels::Generation::Segments
