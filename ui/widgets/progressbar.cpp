/*
 * Scales a bar to a share of its starting width, and places divider lines between two boards.
 * OnFirstFrame and SetupProgressbar pass their values to UpdateProgressbar, which draws from the
 * stored initBarScale and maxPoints. SetLines is independent of that and remembers its lines in
 * inGame, to remove them on the next call.
 */
#include "ui/widgets/progressbar.h"

#include "engine/resources/template.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/types/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

#include <cmath>

namespace Core::UI {

void Progressbar::OnFirstFrame()
{
    initBarScale = bar->GetTransform().GetLocalScale();
    // NaN needs its own test because NaN != 0 is true. With curPoints 0 the bar is left as it was
    // set up.
    if (maxPoints != 0.0f && !std::isnan(maxPoints) && curPoints != 0.0f)
        UpdateProgressbar(curPoints == -1.0f ? maxPoints : curPoints);
}

void Progressbar::SetupProgressbar(float maxPointsValue, float curPointsValue)
{
    if (maxPointsValue == maxPoints) return;
    maxPoints = maxPointsValue;
    curPoints = curPointsValue == -1.0f ? maxPoints : curPointsValue;
    UpdateProgressbar(curPoints);
}

void Progressbar::UpdateProgressbar(float points)
{
    barBg->SetActive(points > 0.0f);
    // Guards the division below; without a maximum only the background is updated and curPoints
    // keeps its old value.
    if (maxPoints == 0.0f) return;
    curPoints = points;
    bar->SetActive(points != 0.0f && points != -1.0f);
    float ratio = points * 100.0f / maxPoints / 100.0f;
    // With an initial x of 2 and 25 of 50 points, ratio is 0.5 and x is 1. At 0 points the factor
    // 0.1 gives 0.2, though the bar is inactive then. A negative x leaves the scale alone.
    float x = initBarScale.x * (ratio == 0.0f ? 0.1f : ratio);
    if (x > 0.0f) {
        ::Engine::Transform& transform = bar->GetTransform();
        ::Engine::Vector3 scale = transform.GetLocalScale();
        transform.SetLocalScale({x, scale.y, scale.z});
    }
}

void Progressbar::Bind(::Engine::TypeBuilder<Progressbar>& type)
{
    type.Field("bar", &Progressbar::bar);
    type.Field("barBg", &Progressbar::barBg);
    type.Field("initBarScale", &Progressbar::initBarScale);
    type.Field("maxPoints", &Progressbar::maxPoints);
    type.Field("curPoints", &Progressbar::curPoints);
    type.Method("UpdateProgressbar", &Progressbar::UpdateProgressbar);
}

} // namespace Core::UI

float FillingBarZones::SetLines(int count)
{
    for (const auto& line : inGame)
        if (line) ::Engine::Destroy(&line->GetSceneObject());
    inGame.clear();

    ::Engine::Vector3 left = LeftBoard->GetTransform().GetLocalPosition();
    float distance = ::Engine::Vec3::Distance(left, RightBoard->GetTransform().GetLocalPosition());
    // A count of 3 gives 0.25: with boards 100 apart the lines stand 25, 50 and 75 from the left
    // one. A count of 0 makes no lines and returns 1.
    float step = 1.0f / static_cast<float>(count + 1);
    for (int i = 1; i <= count; ++i) {
        ::Engine::SceneObject& copy = ::Engine::Instantiate(lineTemplate->GetSceneObject(), &GetTransform());
        // The whole distance is applied along x, so the boards are expected to sit at the same
        // height.
        copy.GetTransform().SetLocalPosition({left.x + step * distance * static_cast<float>(i), left.y, 0.0f});
        inGame.push_back(copy.GetComponent<::Engine::RectTransform>());
        // Makes the line active even when the template itself is kept inactive.
        copy.SetActive(true);
    }
    return step;
}

void FillingBarZones::Bind(::Engine::TypeBuilder<FillingBarZones>& type)
{
    type.Field("LeftBoard", &FillingBarZones::LeftBoard);
    type.Field("RightBoard", &FillingBarZones::RightBoard);
    type.Field("lineTemplate", &FillingBarZones::lineTemplate);
    type.Method("SetLines", &FillingBarZones::SetLines);
}
