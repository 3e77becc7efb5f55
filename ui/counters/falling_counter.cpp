/*
 * Turns each value into its own scene object: the text is prepared, a random point drawn, the
 * template copied and placed, and then the copy's FallingText is filled and started. No handle to
 * the copy is kept, so a later update never touches an earlier text.
 */
#include "ui/counters/falling_counter.h"

#include "engine/random.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "ui/counters/falling_text.h"

#include <stdexcept>

namespace Core::UI::Counters {

void FallingCounter::UpdateValue(int value)
{
    std::string text = PrepareValue(value);
    Engine::Vector3 point = _spawn.spawnPoint->GetPosition();
    const SpawnParameters::Ranges& ranges = _spawn.ranges;
    // Separate statements fix the order of the draws; as arguments of the Vector3 call their order
    // would be unspecified.
    float dx = Engine::Random::Range(ranges.x.min, ranges.x.max);
    float dy = Engine::Random::Range(ranges.y.min, ranges.y.max);
    float dz = Engine::Random::Range(ranges.z.min, ranges.z.max);
    Engine::SceneObject* copy = _spawn.Template->Instantiate();
    if (copy == nullptr) return;
    copy->GetTransform().SetPosition(point + Engine::Vector3(dx, dy, dz));
    // Scheduled before the component check, so a copy that fails it is still removed after the
    // throw.
    Engine::Destroy(copy, _duration);
    auto* falling = copy->GetComponent<FallingText>();
    if (falling == nullptr)
        throw std::runtime_error("FallingCounter: the template '" + _spawn.Template->GetName() +
                                 "' has no FallingText on its root");
    falling->SetText(std::move(text));
    falling->SetColor(_optional.color);
    falling->FadeOut();
}

void FallingCounter::Bind(Engine::TypeBuilder<FallingCounter>& type)
{
    type.Field("_duration", &FallingCounter::_duration)
        .Field("_spawn", &FallingCounter::_spawn)
        .Field("_optional", &FallingCounter::_optional);
}

} // namespace Core::UI::Counters
