// bonus_items.h: the pick-ups and the rocket that carries an upgrade to a tower.
//
// - A pick-up drifts towards the tank at the world's scroll speed from its first frame. A tap
//   shows the popup its PopupHolder names; a claimed pick-up (its video watched, or a free tap)
//   is paid once and no longer takes taps.
// - The payouts run in real time, so they go on while the game is frozen:
//     AddCoinBonus      coin particles to the coin counter; CoinsPerLevel × CurrentLevel coins
//                       after _addCoinsDelay (the amount its popup showed, once shown)
//     UpgradeOneBonus   one rocket: a random tower up by _upgradeLevelsCount, capped
//     UpgradeManyBonus  _upgradeCount rockets, _upgradeDelay apart: one level each, capped
//   Candidates: with two or more towers those below the highest level, with one tower that tower;
//   none, and the pick-up pays nothing (it stays, hidden).
// - UpgradeRocket points along its flight from its second frame; Arrived leaves its particles and
//   destroys it.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/resources/template.h"
#include "engine/routine.h"
#include "engine/types/type_registry.h"
#include "gameplay/sdk/peltra_sdk_events.h"

#include <vector>

namespace Engine {
class Animator;
}
namespace Keelhart::Meta::Runtime::Economic::Currencies {
class Currency;
}
namespace Keelhart::Tidewall::Runtime {
class MovableObject;
}
namespace Keelhart::Tidewall::Runtime::Towers {
class Tower;
class TowersInGame;
} // namespace Keelhart::Tidewall::Runtime::Towers

namespace Keelhart::Tidewall::Runtime::Bonuses {

namespace Popups {
class PopupHolder;
}
class CoinsPositionInfo;

class BonusItemBase : public ::Engine::Behaviour {
    ENG_OBJECT(BonusItemBase, ::Engine::Behaviour)
public:
    virtual PeltraSDKUtils::RewardType Type() const = 0;
    /// Pays the reward; every wait inside runs in real time.
    virtual void GetReward() = 0;

    /// Opens the popup of its PopupHolder on itself.
    void ShowPopup();
    /// Ends the drift.
    void Stop();
    /// Main animator off, drift stopped, visual animator on: the flight to the reward point.
    void StartMoveVisual();
    /// Hides the parts the payout replaces.
    void HideObjects();
    ::Engine::Transform* ExplodePoint() const { return _explodePoint.Get(); }
    MovableObject* GetMovable() const { return _movable.Get(); }

    /// Set once its reward is on the way: it is paid once and taps pass it by.
    bool IsClaimed() const { return _isClaimed; }
    void SetClaimed() { _isClaimed = true; }

    static void Bind(::Engine::TypeBuilder<BonusItemBase>& type);

protected:
    void OnFirstFrame() override;

    /// The towers an upgrade may raise (see the header note), and the highest tower level.
    static std::vector<Towers::Tower*> Candidates(const Towers::TowersInGame* towersInGame);
    static int MaxTowerLevel();
    /// A rocket from the explode point to `tower`, one jump in real time; when it lands: Arrived and
    /// the tower up by `levels`, capped (nothing if the rocket is gone; no level if the tower is).
    void LaunchRocket(const ::Engine::Ref<::Engine::Template>& rocketTemplate, Towers::Tower& tower, float power,
                      float duration, int levels);

private:
    ::Engine::Ref<MovableObject> _movable;
    ::Engine::Ref<Popups::PopupHolder> _popupHolder;
    ::Engine::Ref<::Engine::Animator> _mainAnimator;
    ::Engine::Ref<::Engine::Animator> _visualAnimator;
    ::Engine::Ref<::Engine::Transform> _explodePoint;
    std::vector<::Engine::Ref<::Engine::SceneObject>> _hideObjects;
    bool _isClaimed = false;
};

class AddCoinBonus final : public BonusItemBase {
    ENG_OBJECT(AddCoinBonus, BonusItemBase)
public:
    PeltraSDKUtils::RewardType Type() const override { return PeltraSDKUtils::RewardType::AddCoins; }
    void GetReward() override;
    /// What it pays: the amount fixed by Offer, else CoinsPerLevel × CurrentLevel now.
    int GetCount() const;
    /// Fixes the amount at what it pays now (the popup shows it) and returns it.
    int Offer();

    static void Bind(::Engine::TypeBuilder<AddCoinBonus>& type);

private:
    ::Engine::Routine AddCoinsRoutine(int count);

    ::Engine::Ref<::Keelhart::Meta::Runtime::Economic::Currencies::Currency> _currency;
    ::Engine::Ref<::Engine::Template> _targetParticlesTemplate;
    ::Engine::Ref<CoinsPositionInfo> _coinsPosition;
    float _addCoinsDelay = 1.0f;
    int _offeredCount = -1;
};

class UpgradeManyBonus final : public BonusItemBase {
    ENG_OBJECT(UpgradeManyBonus, BonusItemBase)
public:
    PeltraSDKUtils::RewardType Type() const override { return PeltraSDKUtils::RewardType::UpgradeMany; }
    void GetReward() override;

    static void Bind(::Engine::TypeBuilder<UpgradeManyBonus>& type);

protected:
    void OnCreated() override;

private:
    ::Engine::Routine UpgradeRoutine(std::vector<::Engine::Ref<Towers::Tower>> targets);

    ::Engine::Ref<Towers::TowersInGame> _towersInGame;
    int _upgradeCount = 5;
    ::Engine::Ref<::Engine::Template> _rocketTemplate;
    float _upgradeDelay = 0.3f;
    float _upgradeJumpDuration = 0.5f;
    float _upgradeJumpPower = 3.0f;
    ::Engine::WaitRealSeconds _waitForSeconds{0.3f};
};

class UpgradeOneBonus final : public BonusItemBase {
    ENG_OBJECT(UpgradeOneBonus, BonusItemBase)
public:
    PeltraSDKUtils::RewardType Type() const override { return PeltraSDKUtils::RewardType::UpgradeOne; }
    void GetReward() override;

    static void Bind(::Engine::TypeBuilder<UpgradeOneBonus>& type);

private:
    ::Engine::Ref<Towers::TowersInGame> _towersInGame;
    ::Engine::Ref<::Engine::Template> _rocketTemplate;
    int _upgradeLevelsCount = 4;
    float _upgradeJumpDuration = 0.5f;
    float _upgradeJumpPower = 3.0f;
};

class UpgradeRocket final : public ::Engine::Behaviour {
    ENG_OBJECT(UpgradeRocket, ::Engine::Behaviour)
public:
    /// Leaves its particles where it is and destroys itself.
    void Arrived();

    static void Bind(::Engine::TypeBuilder<UpgradeRocket>& type);

protected:
    void OnFrame() override;

private:
    ::Engine::Ref<::Engine::Template> _particlesTemplate;
    ::Engine::Vector3 _prevPosition{0.0f};
};

} // namespace Keelhart::Tidewall::Runtime::Bonuses
