// progressbar.h: bars in the world and on the canvas.
//
// Progressbar: `bar`'s x-scale shows curPoints / maxPoints of its initial x-scale (a tenth of it
// at 0); `barBg` shows while points > 0; curPoints −1 means full.
// - Before the first frame: the initial scale is taken, then a set maxPoints (neither 0 nor NaN)
//   and a curPoints other than 0 are shown.
// - SetupProgressbar(max, cur) does nothing when max equals the stored one (a new current value
//   alone is ignored: use UpdateProgressbar).
//
// FillingBarZones::SetLines(count) spreads count copies of lineTemplate evenly between the two
// boards (at step × distance × i from the left board, step = 1 / (count + 1)), replacing the lines
// made before, and returns step.
// Sections: Progressbar, FillingBarZones
#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <vector>

namespace Engine {
class RectTransform;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Core::UI {

class Progressbar final : public ::Engine::Behaviour {
    ENG_OBJECT(Progressbar, ::Engine::Behaviour)
public:
    void SetupProgressbar(float maxPointsValue, float curPointsValue);
    void UpdateProgressbar(float points);

    static void Bind(::Engine::TypeBuilder<Progressbar>& type);

    ::Engine::Ref<::Engine::SceneObject> bar;
    ::Engine::Ref<::Engine::SceneObject> barBg;
    ::Engine::Vector3 initBarScale{1.0f};
    float maxPoints = 0.0f;
    float curPoints = 0.0f;

protected:
    void OnFirstFrame() override;
};

} // namespace Core::UI

class FillingBarZones final : public ::Engine::Behaviour {
    ENG_OBJECT(FillingBarZones, ::Engine::Behaviour)
public:
    float SetLines(int count);

    static void Bind(::Engine::TypeBuilder<FillingBarZones>& type);

    ::Engine::Ref<::Engine::RectTransform> LeftBoard;
    ::Engine::Ref<::Engine::RectTransform> RightBoard;
    ::Engine::Ref<::Engine::RectTransform> lineTemplate;
    std::vector<::Engine::Ref<::Engine::RectTransform>> inGame;
};
