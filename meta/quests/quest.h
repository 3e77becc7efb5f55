// quest.h: the quest asset, its completion kinds and its lifetime kinds.
//
//   {"$type": "Keelhart.Meta.Runtime.Quests.Quest", "HeaderName": "Kill 20 enemies",
//    "CompletionType": {"$type": "...CompletionTypes.GetScore", "_targetScore": 20},
//    "AttachedVariable": {"Key": "Enemy Kills"}, "Reward": {...}, "LifeTime": {"$type": "...InGameTime", "Seconds":
//    600}}
//
// - A quest follows one statistic: the completion kind turns (record when handed out, record now)
//   into a progress; 1 or more is complete.
// - The lifetime belongs to the asset, so every handed-out copy of one asset shares its state.
// - CountedLifeTime counts ticks of 100 ns from StartTicks to CurrentTicks. A current time before
//   the start (a device clock set back) counts as no time elapsed, so the quest keeps running.
// Sections: ICompleteType, ILifeTime, CompletionTypes, LifeTimeTypes, Quest
#pragma once

#include "engine/date_time.h"
#include "engine/resources/data_asset.h"
#include "services/analytics/tracking_variable.h"
#include "services/economy/rewards.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Keelhart::Meta::Runtime::Quests {

using ::Core::Meta::Analytics::VariableData;

class ICompleteType {
public:
    virtual ~ICompleteType() = default;
    virtual float TargetScore() const = 0;
    virtual float StartValue(const VariableData& start, const VariableData& current) const = 0;
    virtual float Value(const VariableData& start, const VariableData& current) const = 0;
    virtual float Progress(const VariableData& start, const VariableData& current) const = 0;
};

class ILifeTime {
public:
    virtual ~ILifeTime() = default;
    /// 1 or more: the lifetime is over.
    virtual float Progress() const = 0;
};

} // namespace Keelhart::Meta::Runtime::Quests

namespace Keelhart::Meta::Runtime::Quests::CompletionTypes {

/// Counts the statistic's increases (or, with IsPositiveOrNegative false, its decreases) since the
/// quest was handed out.
class GetScore final : public ICompleteType {
public:
    bool IsPositiveOrNegative = true;

    float TargetScore() const override { return _targetScore; }
    float StartValue(const VariableData&, const VariableData&) const override { return 0.0f; }
    float Value(const VariableData& start, const VariableData& current) const override;
    float Progress(const VariableData& start, const VariableData& current) const override;

    void SetTargetScore(float value) { _targetScore = value; }
    static void Bind(::Engine::TypeBuilder<GetScore>& type);

private:
    float _targetScore = 0.0f;
};

/// The statistic's highest value, counted from 0 or (attached) from its highest value at hand-out.
class MaxScore final : public ICompleteType {
public:
    float TargetScore() const override { return _targetScore; }
    float StartValue(const VariableData& start, const VariableData& current) const override;
    float Value(const VariableData& start, const VariableData& current) const override;
    float Progress(const VariableData& start, const VariableData& current) const override;

    void SetTargetScore(float value) { _targetScore = value; }
    void SetAttachedToStartScore(bool value) { _isAttachedToStartScore = value; }
    static void Bind(::Engine::TypeBuilder<MaxScore>& type);

private:
    float _targetScore = 0.0f;
    bool _isAttachedToStartScore = false;
};

} // namespace Keelhart::Meta::Runtime::Quests::CompletionTypes

namespace Keelhart::Meta::Runtime::Quests::LifeTimeTypes {

class Infinity final : public ILifeTime {
public:
    float Progress() const override { return 0.0f; }
};

class CountedLifeTime : public ILifeTime {
public:
    uint32_t Seconds = 0;
    uint64_t StartTicks = 0;
    uint64_t CurrentTicks = 0;

    uint64_t SecondsInTicks() const { return static_cast<uint64_t>(Seconds) * ::Engine::TicksPerSecond; }
    /// CurrentTicks − StartTicks; 0 while the current time is before the start.
    uint64_t ElapsedTicks() const { return CurrentTicks > StartTicks ? CurrentTicks - StartTicks : 0; }
    /// What is left of the lifetime; 0 once it is over.
    uint64_t RemainingTicks() const
    {
        return ElapsedTicks() < SecondsInTicks() ? SecondsInTicks() - ElapsedTicks() : 0;
    }
    /// Elapsed ÷ lifetime.
    float Progress() const override;
    /// The start ticks of a newly handed-out quest.
    virtual uint64_t InitStartTime() = 0;
    /// Advances CurrentTicks; `dt` in seconds.
    virtual void Tick(float dt) = 0;

    static void Bind(::Engine::TypeBuilder<CountedLifeTime>& type);
};

/// Wall clock: ticks of the device's local time.
class RealTime final : public CountedLifeTime {
public:
    uint64_t InitStartTime() override;
    void Tick(float dt) override;
};

/// Game time: whole seconds are counted, the fraction is carried to the next tick (and lost on a
/// restart).
class InGameTime final : public CountedLifeTime {
public:
    uint64_t InitStartTime() override { return 0; }
    void Tick(float dt) override;

    static void Bind(::Engine::TypeBuilder<InGameTime>& type);

private:
    float _time = 0.0f;
};

} // namespace Keelhart::Meta::Runtime::Quests::LifeTimeTypes

namespace Keelhart::Meta::Runtime::Quests {

/// One quest (a data asset under the quests folder; its file name is its name).
class Quest final : public ::Engine::DataAsset {
    ENG_OBJECT(Quest, ::Engine::DataAsset)
public:
    std::string HeaderName;
    std::string Description;
    std::unique_ptr<ICompleteType> CompletionType;
    ::Keelhart::Meta::Runtime::Analytics::TrackingVariable AttachedVariable;
    std::unique_ptr<::Keelhart::Meta::Runtime::Economic::Rewards::Interfaces::IReward> Reward;
    std::unique_ptr<ILifeTime> LifeTime;

    /// The lifetime when it counts time; null for none or Infinity.
    LifeTimeTypes::CountedLifeTime* GetCountedLifeTime() const
    {
        return dynamic_cast<LifeTimeTypes::CountedLifeTime*>(LifeTime.get());
    }

    static void Bind(::Engine::TypeBuilder<Quest>& type);
};

} // namespace Keelhart::Meta::Runtime::Quests
