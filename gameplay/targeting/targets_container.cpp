/*
 * Maintains the shared target list, matching entries by address; adding does not look for
 * duplicates, so a target added twice needs two removals.
 */
#include "gameplay/targeting/targets_container.h"

#include <algorithm>

namespace Keelhart::Tidewall::Runtime::AIFieldOfView {

void TargetsContainer::AddTarget(ITargetAi& target)
{
    // The cast crosses from the interface to the engine object; a target that is not one gets an
    // empty reference and reads as absent.
    _targets.push_back({&target, ::Engine::Ref<::Engine::Object>(dynamic_cast<::Engine::Object*>(&target))});
}

void TargetsContainer::RemoveTarget(const ITargetAi& target)
{
    auto it = std::find_if(_targets.begin(), _targets.end(), [&](const Entry& e) { return e.target == &target; });
    if (it != _targets.end()) _targets.erase(it);
}

bool TargetsContainer::Contains(const ITargetAi& target) const
{
    return std::any_of(_targets.begin(), _targets.end(), [&](const Entry& e) { return e.target == &target; });
}

} // namespace Keelhart::Tidewall::Runtime::AIFieldOfView
