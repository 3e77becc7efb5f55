/*
 * Does the arithmetic behind quests: completion kinds subtract two snapshots of a statistic and
 * divide by a target, while counted lifetimes divide elapsed ticks by allowed ones. Completion
 * kinds keep no running state, whereas a counted lifetime advances its own CurrentTicks and relies
 * on its caller to set StartTicks first.
 */
#include "meta/quests/quest.h"

#include <cmath>

namespace Keelhart::Meta::Runtime::Quests::CompletionTypes {

float GetScore::Value(const VariableData& start, const VariableData& current) const
{
    return IsPositiveOrNegative ? current.AddValue() - start.AddValue() : current.ReducedValue() - start.ReducedValue();
}

float GetScore::Progress(const VariableData& start, const VariableData& current) const
{
    // Not clamped: a gain of 12 towards 20 gives 0.6, and a gain of 30 gives 1.5. The target must
    // not be 0.
    return Value(start, current) / _targetScore;
}

void GetScore::Bind(::Engine::TypeBuilder<GetScore>& type)
{
    type.Field("IsPositiveOrNegative", &GetScore::IsPositiveOrNegative);
    type.Field("_targetScore", &GetScore::_targetScore);
}

float MaxScore::StartValue(const VariableData& start, const VariableData&) const
{
    // With a start maximum of 50 and a current one of 57, attached counts 7 and unattached counts
    // 57.
    return _isAttachedToStartScore ? start.MaxValue() : 0.0f;
}

float MaxScore::Value(const VariableData& start, const VariableData& current) const
{
    return current.MaxValue() - StartValue(start, current);
}

float MaxScore::Progress(const VariableData& start, const VariableData& current) const
{
    return Value(start, current) / _targetScore;
}

void MaxScore::Bind(::Engine::TypeBuilder<MaxScore>& type)
{
    type.Field("_targetScore", &MaxScore::_targetScore);
    type.Field("_isAttachedToStartScore", &MaxScore::_isAttachedToStartScore);
}

} // namespace Keelhart::Meta::Runtime::Quests::CompletionTypes

namespace Keelhart::Meta::Runtime::Quests::LifeTimeTypes {

float CountedLifeTime::Progress() const
{
    return static_cast<float>(static_cast<double>(ElapsedTicks())) / static_cast<float>(SecondsInTicks());
}

void CountedLifeTime::Bind(::Engine::TypeBuilder<CountedLifeTime>& type)
{
    // The ticks are not registered here; QuestManager restores them from the quest's record.
    type.Field("Seconds", &CountedLifeTime::Seconds);
}

uint64_t RealTime::InitStartTime()
{
    return static_cast<uint64_t>(::Engine::DateTime::Now().Ticks());
}

void RealTime::Tick(float)
{
    // Overwrites instead of adding, so time spent outside the game counts in full at the next
    // tick.
    CurrentTicks = static_cast<uint64_t>(::Engine::DateTime::Now().Ticks());
}

void InGameTime::Tick(float dt)
{
    _time += dt;
    // Two steps of 0.9 make 1.8: one second is counted and about 0.8 is carried on.
    float whole = std::floor(_time);
    _time -= whole;
    CurrentTicks += static_cast<uint64_t>(whole) * ::Engine::TicksPerSecond;
}

void InGameTime::Bind(::Engine::TypeBuilder<InGameTime>& type)
{
    type.Field("_time", &InGameTime::_time);
}

} // namespace Keelhart::Meta::Runtime::Quests::LifeTimeTypes

namespace Keelhart::Meta::Runtime::Quests {

void Quest::Bind(::Engine::TypeBuilder<Quest>& type)
{
    type.Field("HeaderName", &Quest::HeaderName);
    type.Field("Description", &Quest::Description);
    type.Field("CompletionType", &Quest::CompletionType);
    type.Field("AttachedVariable", &Quest::AttachedVariable);
    type.Field("Reward", &Quest::Reward);
    type.Field("LifeTime", &Quest::LifeTime);
}

} // namespace Keelhart::Meta::Runtime::Quests
