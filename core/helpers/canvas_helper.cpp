/*
 * Compares the screen with shared static values, once per frame, and turns differences into events
 * and new panel anchors. A created helper joins the static list and fits its own panels; the
 * helper at the front of the list does the watching, and its removal passes that job to the next.
 * The change handlers store the new value before they raise an event or re-fit, so one change is
 * handled once. The size queries read the same list.
 */
#include "core/helpers/canvas_helper.h"

#include "engine/application.h"

#include <algorithm>

namespace Keelhart::Modules::Utils::Helpers {

using ::Engine::Screen;
using ::Engine::Vector2;

::Engine::Event<> CanvasHelper::onOrientationChange;
::Engine::Event<> CanvasHelper::onResolutionChange;

namespace {

Vector2 ScreenSize()
{
    return {static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight())};
}

} // namespace

void CanvasHelper::OnCreated()
{
    // Keeps one entry per helper even if this runs again for the same one.
    if (std::find(helpers.begin(), helpers.end(), ::Engine::Ref<CanvasHelper>(this)) == helpers.end())
        helpers.emplace_back(this);
    // The baseline is shared, so a later helper must leave it alone: overwriting it could hide a
    // change that the front helper has not handled yet.
    if (!screenChangeVarsInitialized) {
        lastOrientation = Screen::GetOrientation();
        lastResolution = ScreenSize();
        lastSafeArea = Screen::GetSafeArea();
        screenChangeVarsInitialized = true;
    }
    ApplySafeArea();
}

void CanvasHelper::OnDestroyed()
{
    // Empty references go too. One left at the front would match no helper in OnFrame, and the
    // watching would stop for all of them.
    std::erase_if(helpers, [this](const ::Engine::Ref<CanvasHelper>& helper) {
        return helper.GetUnchecked() == this || !helper;
    });
}

void CanvasHelper::OnFrame()
{
    if (helpers.empty() || helpers.front().Get() != this) return;
    if (::Engine::Application::IsMobilePlatform()) {
        // Orientation comes first, so when both change in one frame its subscribers run before the
        // panels are re-fitted. Resolution is not compared on this branch; OrientationChanged
        // refreshes the stored one itself.
        if (Screen::GetOrientation() != lastOrientation) OrientationChanged();
        if (Screen::GetSafeArea() != lastSafeArea) SafeAreaChanged();
    } else if (ScreenSize() != lastResolution) {
        ResolutionChanged();
    }
}

// Has no comparison of its own, unlike the other two handlers, so a direct call raises the event
// even if nothing turned.
void CanvasHelper::OrientationChanged()
{
    lastOrientation = Screen::GetOrientation();
    lastResolution = ScreenSize();
    isLandscape = lastOrientation == ::Engine::ScreenOrientation::LandscapeLeft ||
                  lastOrientation == ::Engine::ScreenOrientation::LandscapeRight;
    onOrientationChange.Invoke();
}

void CanvasHelper::ResolutionChanged()
{
    Vector2 resolution = ScreenSize();
    if (resolution == lastResolution) return;
    lastResolution = resolution;
    // A square screen is not landscape: 1920 × 1080 gives true, 1000 × 1000 gives false.
    isLandscape = resolution.y < resolution.x;
    onResolutionChange.Invoke();
}

void CanvasHelper::SafeAreaChanged()
{
    ::Engine::Rect safeArea = Screen::GetSafeArea();
    if (safeArea == lastSafeArea) return;
    lastSafeArea = safeArea;
    // A copy: fitting runs layout code that may create or destroy helpers.
    std::vector<::Engine::Ref<CanvasHelper>> live = helpers;
    // Each reference is resolved just before use, since fitting an earlier helper may have
    // destroyed this one.
    for (const auto& helper : live)
        if (CanvasHelper* fitted = helper.Get()) fitted->ApplySafeArea();
}

Vector2 CanvasHelper::GetCanvasSize()
{
    // The first live helper decides, even when it has no rectangle and the answer is zero.
    // GetSafeAreaSize instead moves on until it finds a helper with a panel.
    for (const auto& helper : helpers)
        if (CanvasHelper* first = helper.Get())
            return first->rectTransform ? first->rectTransform->GetSize() : Vector2(0.0f);
    return Vector2(0.0f);
}

Vector2 CanvasHelper::GetSafeAreaSize()
{
    for (const auto& helper : helpers)
        if (CanvasHelper* fitted = helper.Get(); fitted != nullptr && fitted->safeAreaTransform)
            return fitted->safeAreaTransform->GetSize();
    return GetCanvasSize();
}

Vector2 CanvasHelper::CanvasPixelSize() const
{
    // A screen-space root canvas covers the screen; any other canvas is its rectangle scaled.
    ::Engine::Canvas* target = canvas.Get();
    if (target == nullptr || (target->IsRootCanvas() && target->renderMode != ::Engine::CanvasRenderMode::WorldSpace))
        return ScreenSize();
    return target->GetRectTransform().GetSize() * target->GetScaleFactor();
}

void CanvasHelper::ApplySafeArea()
{
    ::Engine::RectTransform* safe = safeAreaTransform.Get();
    if (safe == nullptr) return;
    ::Engine::Rect area = Screen::GetSafeArea();
    Vector2 pixels = CanvasPixelSize();
    // On a 1000 × 2000 canvas, a safe area from (0, 100) to (1000, 1900) gives the anchors (0,
    // 0.05) and (1, 0.95), and the upper panel then spans y from 0.95 to 1.
    Vector2 min = area.GetMin() / pixels;
    Vector2 max = area.GetMax() / pixels;
    if (::Engine::RectTransform* up = upPanel.Get()) up->SetAnchors({0.0f, max.y}, {1.0f, 1.0f});
    if (::Engine::RectTransform* notDown = safeAreaTransformNotDown.Get())
        notDown->SetAnchors({notDown->GetAnchorMin().x, min.y}, max);
    safe->SetAnchors(min, max);
}

// Drops subscribers and registrations too: a helper still alive is no longer watched or re-fitted,
// and the next one created records a new baseline.
void CanvasHelper::ResetStatics()
{
    onOrientationChange.Clear();
    onResolutionChange.Clear();
    isLandscape = false;
    helpers.clear();
    screenChangeVarsInitialized = false;
    lastOrientation = ::Engine::ScreenOrientation::Portrait;
    lastResolution = Vector2(0.0f);
    lastSafeArea = {};
}

void CanvasHelper::Bind(::Engine::TypeBuilder<CanvasHelper>& type)
{
    type.Field("upPanel", &CanvasHelper::upPanel);
    type.Field("canvas", &CanvasHelper::canvas);
    type.Field("rectTransform", &CanvasHelper::rectTransform);
    type.Field("safeAreaTransform", &CanvasHelper::safeAreaTransform);
    type.Field("safeAreaTransformNotDown", &CanvasHelper::safeAreaTransformNotDown);
}

} // namespace Keelhart::Modules::Utils::Helpers
