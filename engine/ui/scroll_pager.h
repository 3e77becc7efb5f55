// scroll_pager.h: page-by-page scrolling for a ScrollView (skins pages, tutorials).
//
// - Pages are the given rects, or the content's children when none are given; page i is shown
//   when its centre sits on the viewport's centre along the paging axis.
// - When a drag ends the view settles on the nearest page, or on the next/previous one when the
//   release was a swipe faster than `swipeSpeed` pixels per second in its direction.
// - Settling moves the content on the unscaled clock (closing `settleRate` of the gap per second,
//   exponentially); GoToPage(i, true) jumps. onPageChanged reports each new current page.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/ui/rect_transform.h"

#include <vector>

namespace Engine {

class ScrollView;

class ScrollPager final : public Behaviour {
    ENG_OBJECT(ScrollPager, Behaviour)
public:
    std::vector<Ref<RectTransform>> pages;
    bool horizontal = true;
    float swipeSpeed = 300.0f;
    float settleRate = 12.0f;
    Event<int> onPageChanged;

    int GetPageCount() const;
    int GetCurrentPage() const { return current; }
    /// Clamped to the pages there are.
    void GoToPage(int index, bool instant = false);
    void NextPage() { GoToPage(current + 1); }
    void PreviousPage() { GoToPage(current - 1); }
    bool IsSettling() const { return settling; }

protected:
    void OnLateFrame() override;

private:
    ScrollView* View() const;
    RectTransform* Page(int index) const;
    /// Content position that centres page `index`.
    float TargetFor(int index) const;
    int NearestPage() const;
    void SetCurrent(int index);

    int current = 0;
    bool settling = false;
    bool wasDragging = false;
    float target = 0.0f;
};

} // namespace Engine
