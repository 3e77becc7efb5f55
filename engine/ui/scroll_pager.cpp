/*
 * Watches the ScrollView on the same object and, on the frame a drag is seen to have ended,
 * chooses a page and eases the content towards it. TargetFor turns a page into a content position,
 * NearestPage compares those positions, and GoToPage stores the chosen one in target. OnLateFrame
 * then closes the gap until it snaps, or until a new drag takes over.
 */
#include "engine/ui/scroll_pager.h"

#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/scroll_view.h"

#include <cmath>

namespace Engine {

ScrollView* ScrollPager::View() const
{
    return GetComponent<ScrollView>();
}

int ScrollPager::GetPageCount() const
{
    if (!pages.empty()) return static_cast<int>(pages.size());
    ScrollView* view = View();
    RectTransform* content = view ? view->content.Get() : nullptr;
    return content ? content->GetTransform().GetChildCount() : 0;
}

RectTransform* ScrollPager::Page(int index) const
{
    if (index < 0 || index >= GetPageCount()) return nullptr;
    if (!pages.empty()) return pages[static_cast<size_t>(index)].Get();
    ScrollView* view = View();
    // No null check is needed: with pages empty, an index below GetPageCount means that the view
    // and its content exist.
    Transform* child = view->content->GetTransform().GetChild(index);
    return child ? child->GetSceneObject().GetComponent<RectTransform>() : nullptr;
}

float ScrollPager::TargetFor(int index) const
{
    ScrollView* view = View();
    RectTransform* page = Page(index);
    RectTransform* content = view ? view->content.Get() : nullptr;
    RectTransform* viewport = view ? (view->viewport ? view->viewport.Get() : GetComponent<RectTransform>()) : nullptr;
    if (page == nullptr || content == nullptr || viewport == nullptr) return 0.0f;
    int axis = horizontal ? 0 : 1;
    Vector3 centre = page->GetTransform().TransformPoint(Vector3(page->GetRect().GetCenter(), 0.0f));
    float pageCentre = viewport->WorldToLocal(Vector2(centre))[axis];
    float viewCentre = viewport->GetRect().GetCenter()[axis];
    // The result does not depend on the present scroll: a page centre at 300 with content at 0 and
    // the view centre at 0 gives -300, and once the content is at -300 the page centre is 0 and
    // the answer is still -300.
    return content->GetAnchoredPosition()[axis] + (viewCentre - pageCentre);
}

int ScrollPager::NearestPage() const
{
    ScrollView* view = View();
    if (view == nullptr || !view->content) return current;
    int axis = horizontal ? 0 : 1;
    float position = view->content->GetAnchoredPosition()[axis];
    int best = current;
    float bestGap = Mathf::Infinity;
    for (int i = 0; i < GetPageCount(); ++i) {
        float gap = std::fabs(TargetFor(i) - position);
        // The strict comparison gives a tie to the lower index.
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    return best;
}

void ScrollPager::SetCurrent(int index)
{
    if (index == current) return;
    current = index;
    onPageChanged.Invoke(current);
}

void ScrollPager::GoToPage(int index, bool instant)
{
    int count = GetPageCount();
    ScrollView* view = View();
    if (count == 0 || view == nullptr || !view->content) return;
    // Lets NextPage, PreviousPage and swipes step past either end; they land on the last or first
    // page.
    index = Mathf::Clamp(index, 0, count - 1);
    target = TargetFor(index);
    view->StopMovement();
    // Listeners hear of the page before the content has moved to it.
    SetCurrent(index);
    if (instant) {
        Vector2 position = view->content->GetAnchoredPosition();
        position[horizontal ? 0 : 1] = target;
        view->content->SetAnchoredPosition(position);
        settling = false;
    } else {
        settling = true;
    }
}

void ScrollPager::OnLateFrame()
{
    ScrollView* view = View();
    if (view == nullptr || !view->content) return;
    int axis = horizontal ? 0 : 1;
    bool dragging = view->IsDragging();
    // True for one frame after a drag, since wasDragging is updated just below.
    if (wasDragging && !dragging) {
        float speed = view->GetVelocity()[axis];
        int page = NearestPage();
        // Content moving left (negative) shows the next page.
        if (page == current && speed < -swipeSpeed)
            page = current + 1;
        else if (page == current && speed > swipeSpeed)
            page = current - 1;
        GoToPage(page);
    }
    wasDragging = dragging;
    if (dragging) {
        settling = false;
        return;
    }
    if (!settling) return;
    view->StopMovement();
    Vector2 position = view->content->GetAnchoredPosition();
    float gap = target - position[axis];
    if (std::fabs(gap) < 0.5f) {
        position[axis] = target;
        settling = false;
    } else {
        // The exponential makes progress independent of frame rate: at rate 12 and 1/60 s it
        // closes about 18% of the gap. It would never quite arrive, hence the snap below 0.5.
        position[axis] += gap * (1.0f - std::exp(-settleRate * Time::UnscaledDeltaTime()));
    }
    view->content->SetAnchoredPosition(position);
}

} // namespace Engine
