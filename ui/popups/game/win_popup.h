// win_popup.h: the results popup at the end of every run.
//
//   screen.OpenPopup<WinPopup>("WinPopup", [reward](WinPopup* p) { p->Initialize(reward); }, {}, true);
//
// Open (Initialize, before the start): keeps the reward, writes its count, starts the automatic exit
// when _needExitTime (NextLevel after _exitTime seconds of real time).
// Start: _levelCurrency = LevelRewardConfig.CoinsPerLevel × ProgressData current level; "NEW RECORD!"
// and the saved "RecordDistance" when the run's distance beats the record (strictly); the level coins
// are paid into _currency at once; the no-thanks button shows after _noThanksAppearDelay seconds.
// Pendulum stopped → a MultiplyCoins rewarded video is asked for, and the automatic exit stops.
// Video result: success for MultiplyCoins pays trunc(multiplier × level coins) (single precision) on
// top and closes with Restart once the reward counter arrives; any other result swings the pendulum
// again and moves no coins.
// Leaving (NextLevel, RestartLevel, the paid close) happens once: later presses, pendulum stops and
// video results are ignored while the popup closes.
// Sections: WinPopup
#pragma once

#include "engine/routine.h"
#include "gameplay/sdk/peltra_sdk_events.h"
#include "services/economy/rewards.h"
#include "services/events/dispose.h"
#include "ui/popups/popup.h"

#include <string_view>

namespace Engine {
class SceneObject;
class TextLabel;
} // namespace Engine
namespace Keelhart::Meta::Runtime::Economic::Currencies {
class Currency;
class RuntimeCurrency;
} // namespace Keelhart::Meta::Runtime::Economic::Currencies
namespace Keelhart::Tidewall::Runtime {
class DistanceHolder;
}
namespace Keelhart::Tidewall::Runtime::Pendulum {
class PendulumHandler;
}
namespace Core::UI::Counters {
class DigitalCounter;
}

namespace Core::UI::Popups {

class WinPopup final : public Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(WinPopup, Keelhart::UI::Popups::Abstract::Popup)
public:
    static constexpr std::string_view RecordDistanceText = "NEW RECORD!";

    /// Called by the screen right after the popup is created, before it starts.
    void Initialize(Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward reward);
    /// The pendulum's ValueSelected: asks for the MultiplyCoins video.
    void RewardMultiplierSelected();
    /// AdsRewardedVideoResult.
    void ClaimReward(Keelhart::Tidewall::Runtime::PeltraSDKUtils::RewardedVideoResult result);
    /// The reward counter's OnUpdateFinished after a paid multiplier.
    void RewardUpdateFinished();
    /// Next level (the automatic exit and the no-thanks button).
    void NextLevel();
    /// The same level again (the restart button).
    void RestartLevel();

    /// The pending automatic exit, if any.
    bool IsExitPending() const { return _exitRoutine.IsRunning(); }
    /// True once the popup has begun to leave (a leave button or a paid multiplier).
    bool IsLeaving() const { return _isLeaving; }

    static void Bind(Engine::TypeBuilder<WinPopup>& type);

    bool _needExitTime = false;
    float _exitTime = 2.0f;
    Engine::Ref<Engine::TextLabel> _cointsCount;
    Engine::Ref<Keelhart::Tidewall::Runtime::Pendulum::PendulumHandler> _pendulumHandler;
    Engine::Ref<Keelhart::Meta::Runtime::Economic::Currencies::Currency> _currency;
    Engine::Ref<Keelhart::Meta::Runtime::Economic::Currencies::RuntimeCurrency> _levelCurrency;
    Engine::Ref<Keelhart::Tidewall::Runtime::DistanceHolder> _distanceHolder;
    Engine::Ref<Engine::TextLabel> _newRecordLabel;
    Engine::Ref<Engine::SceneObject> _noThanksButton;
    float _noThanksAppearDelay = 5.0f;
    float _rewardCloseDelay = 0.0f;
    Engine::Ref<Core::UI::Counters::DigitalCounter> _rewardCoinsCounter;

protected:
    void OnAwake() override {}
    void OnStart() override;
    void OnDestroyed() override;

private:
    Engine::Routine ExitAfterTime();
    Engine::Routine NoThanksRoutine();
    Engine::Routine CloseAfterReward();
    void StopExit();
    void SetNoThanksVisible(bool visible);

    Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward _reward;
    Engine::RoutineHandle _exitRoutine;
    Engine::WaitSeconds _thanksAppearDelay{0.0f};
    Engine::WaitSeconds _closeWithDelay{0.0f};
    bool _isNoThanksNeedToShow = true;
    bool _isLeaving = false;
    bool _multiplierSubscribed = false;
    EventSystem::Runtime::Core::Dispose::EventDisposal _dispose;
};

} // namespace Core::UI::Popups
