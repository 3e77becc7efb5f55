/*
 * Implements the pickups that move along the level and, once collected, either pay coins or send
 * rockets that upgrade towers. The base class handles movement, the popup, the choice of towers
 * and the rocket launch; each bonus supplies its own GetReward. Rewards arrive late: coins after a
 * delay in a routine, upgrades when a rocket's jump completes. The bonus that runs a routine
 * therefore hides its visible parts first and destroys itself only at the end of it.
 */
#include "gameplay/bonuses/bonus_items.h"

#include "combat_kit/effects/target_particles.h"
#include "core/extensions/collections.h"
#include "engine/animation/animator.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "gameplay/bonuses/coins_position.h"
#include "gameplay/bonuses/popups/bonus_popup.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/projectiles/movable_object.h"
#include "gameplay/startup/level_configs.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/towers_config.h"
#include "gameplay/towers/towers_in_game.h"
#include "services/economy/currency.h"

namespace Keelhart::Tidewall::Runtime::Bonuses {

using ::Keelhart::Modules::Extensions::StandardTypes::ListExtensions;
using Towers::Tower;

namespace {

// Reward grows linearly with the level: 50 coins per level at level 3 gives 150. Without a config
// it is 0.
int CoinsForCurrentLevel()
{
    const auto& config = Configurations::LevelRewardConfig::Instance();
    return (config ? config->CoinsPerLevel : 0) * Data::ProgressData::GetCurrentLevel();
}

} // namespace

// BonusItemBase

void BonusItemBase::OnFirstFrame()
{
    const auto& moving = Configurations::LevelMovingConfig::Instance();
    if (_movable) _movable->StartMove(moving ? moving->LevelSpeed() : 0.0f, ::Engine::Vector3(0.0f, 0.0f, -1.0f));
}

void BonusItemBase::ShowPopup()
{
    if (_popupHolder && _popupHolder->Popup) _popupHolder->Popup->Show(*this);
}

void BonusItemBase::Stop()
{
    if (_movable) _movable->StopMove();
}

void BonusItemBase::StartMoveVisual()
{
    // The main animator goes off and the movement stops before the visual animator is switched on,
    // so the two animators do not run together during the change.
    if (_mainAnimator) _mainAnimator->SetEnabled(false);
    Stop();
    if (_visualAnimator) _visualAnimator->SetEnabled(true);
}

// Makes the bonus disappear while its own object lives on, which the reward routines need in order
// to finish.
void BonusItemBase::HideObjects()
{
    for (const auto& object : _hideObjects)
        if (object) object->SetActive(false);
}

// The highest level is the number of entries in the towers config, so five entries mean level 5.
// Without a config it is 0, and Candidates then filters out every tower at level 0 or above.
int BonusItemBase::MaxTowerLevel()
{
    const auto& config = Configurations::TowersConfig::Instance();
    return config ? static_cast<int>(config->Towers.size()) : 0;
}

std::vector<Tower*> BonusItemBase::Candidates(const Towers::TowersInGame* towersInGame)
{
    std::vector<Tower*> towers;
    if (towersInGame && towersInGame->GetTowers) towers = towersInGame->GetTowers();
    // The level filter applies only from two towers up; a lone tower is returned whatever its
    // level. With a maximum of 5, towers at levels 5 and 3 leave just the second. The result can
    // be empty, so callers check before picking.
    if (towers.size() < 2) return towers;
    int max = MaxTowerLevel();
    std::erase_if(towers, [max](const Tower* tower) { return tower->GetLevel() >= max; });
    return towers;
}

// The tower is upgraded when the jump completes, not at launch. If the template, the explode point
// or the new instance is missing, nothing is launched and no upgrade follows. The landing point is
// the tower's position at launch and is not updated in flight.
void BonusItemBase::LaunchRocket(const ::Engine::Ref<::Engine::Template>& rocketTemplate, Tower& tower, float power,
                                 float duration, int levels)
{
    if (!rocketTemplate || !_explodePoint) return;
    ::Engine::SceneObject* rocket =
        rocketTemplate->Instantiate(_explodePoint->GetPosition(), ::Engine::Quat::Identity, nullptr);
    if (rocket == nullptr) return;
    ::Engine::Ref<UpgradeRocket> flying(rocket->GetComponent<UpgradeRocket>());
    ::Engine::Ref<Tower> target(&tower);
    ::Engine::Ref<::Engine::SceneObject> body(rocket);
    ::Engine::Tweens::Jump(rocket->GetTransform(), tower.GetTransform().GetPosition(), power, 1, duration)
        .SetUpdate(true)
        .OnComplete([flying, target, body, levels] {
            // The callback holds Refs because rocket and tower can each vanish during the flight,
            // and it does not capture the bonus, which may be destroyed long before the rocket
            // lands. A rocket without an UpgradeRocket component is simply destroyed here.
            if (flying)
                flying->Arrived();
            else if (body)
                ::Engine::Destroy(body.Get());
            if (target) target->UpgradeTower(levels);
        });
}

void BonusItemBase::Bind(::Engine::TypeBuilder<BonusItemBase>& type)
{
    type.Field("_movable", &BonusItemBase::_movable)
        .Field("_popupHolder", &BonusItemBase::_popupHolder)
        .Field("_mainAnimator", &BonusItemBase::_mainAnimator)
        .Field("_visualAnimator", &BonusItemBase::_visualAnimator)
        .Field("_explodePoint", &BonusItemBase::_explodePoint)
        .Field("_hideObjects", &BonusItemBase::_hideObjects);
}

// AddCoinBonus

int AddCoinBonus::GetCount() const
{
    // A negative `_offeredCount` means nothing has been offered yet; zero is a valid offer.
    return _offeredCount >= 0 ? _offeredCount : CoinsForCurrentLevel();
}

// Fixes the amount at the moment it is offered. If 150 is offered at level 3 and the level rises
// before the reward is taken, GetCount still returns 150.
int AddCoinBonus::Offer()
{
    _offeredCount = CoinsForCurrentLevel();
    return _offeredCount;
}

void AddCoinBonus::GetReward()
{
    if (_targetParticlesTemplate && ExplodePoint()) {
        ::Engine::SceneObject* particles =
            _targetParticlesTemplate->Instantiate(ExplodePoint()->GetPosition(), ::Engine::Quat::Identity, nullptr);
        if (auto* pull = particles ? particles->GetComponent<::Misc::TargetParticles>() : nullptr)
            pull->SetTarget(_coinsPosition ? _coinsPosition->Origin.Get() : nullptr);
    }
    HideObjects();
    // The count is worked out now and passed by value, so the delay cannot change it.
    StartRoutine(AddCoinsRoutine(GetCount()));
}

::Engine::Routine AddCoinBonus::AddCoinsRoutine(int count)
{
    co_await ::Engine::WaitRealSeconds(_addCoinsDelay);
    // The balance is read after the wait, so changes made meanwhile are kept: 200 coins, 50 spent
    // during the delay and a reward of 150 give 300.
    if (_currency) _currency->SetCount(_currency->Count() + count);
    ::Engine::Destroy(&GetSceneObject());
}

void AddCoinBonus::Bind(::Engine::TypeBuilder<AddCoinBonus>& type)
{
    type.Field("_currency", &AddCoinBonus::_currency)
        .Field("_targetParticlesTemplate", &AddCoinBonus::_targetParticlesTemplate)
        .Field("_coinsPosition", &AddCoinBonus::_coinsPosition)
        .Field("_addCoinsDelay", &AddCoinBonus::_addCoinsDelay);
}

// UpgradeManyBonus

void UpgradeManyBonus::OnCreated()
{
    // Built once and awaited again for each rocket; later changes to `_upgradeDelay` have no
    // effect on it.
    _waitForSeconds = ::Engine::WaitRealSeconds(_upgradeDelay);
}

void UpgradeManyBonus::GetReward()
{
    HideObjects();
    std::vector<Tower*> candidates = Candidates(_towersInGame.Get());
    if (candidates.empty()) return;
    std::vector<::Engine::Ref<Tower>> targets;
    Tower* previous = nullptr;
    // All targets are drawn up front and a tower may come up more than once. With an upgrade count
    // of 3 and towers A and B, the result is A, B, A or B, A, B; with a single candidate all three
    // go to it.
    for (int i = 0; i < _upgradeCount; ++i) {
        Tower* next = ListExtensions::RandomElement(candidates);
        // With two or more candidates no tower is chosen twice in a row.
        while (candidates.size() > 1 && next == previous)
            next = ListExtensions::RandomElement(candidates);
        targets.emplace_back(next);
        previous = next;
    }
    // Moved into the routine's by-value parameter, so the coroutine owns the list after this
    // method has returned.
    StartRoutine(UpgradeRoutine(std::move(targets)));
}

::Engine::Routine UpgradeManyBonus::UpgradeRoutine(std::vector<::Engine::Ref<Tower>> targets)
{
    for (const auto& target : targets) {
        // A tower that is gone by its turn is skipped, but its delay still passes.
        if (target) LaunchRocket(_rocketTemplate, *target, _upgradeJumpPower, _upgradeJumpDuration, 1);
        co_await _waitForSeconds;
    }
    ::Engine::Destroy(&GetSceneObject());
}

void UpgradeManyBonus::Bind(::Engine::TypeBuilder<UpgradeManyBonus>& type)
{
    type.Field("_towersInGame", &UpgradeManyBonus::_towersInGame)
        .Field("_upgradeCount", &UpgradeManyBonus::_upgradeCount)
        .Field("_rocketTemplate", &UpgradeManyBonus::_rocketTemplate)
        .Field("_upgradeDelay", &UpgradeManyBonus::_upgradeDelay)
        .Field("_upgradeJumpDuration", &UpgradeManyBonus::_upgradeJumpDuration)
        .Field("_upgradeJumpPower", &UpgradeManyBonus::_upgradeJumpPower);
}

// UpgradeOneBonus

void UpgradeOneBonus::GetReward()
{
    HideObjects();
    std::vector<Tower*> candidates = Candidates(_towersInGame.Get());
    if (candidates.empty()) return;
    Tower* target = ListExtensions::RandomElement(candidates);
    // One rocket carries all the levels. The bonus can be destroyed straight after the launch
    // because the flight does not depend on it.
    LaunchRocket(_rocketTemplate, *target, _upgradeJumpPower, _upgradeJumpDuration, _upgradeLevelsCount);
    ::Engine::Destroy(&GetSceneObject());
}

void UpgradeOneBonus::Bind(::Engine::TypeBuilder<UpgradeOneBonus>& type)
{
    type.Field("_towersInGame", &UpgradeOneBonus::_towersInGame)
        .Field("_rocketTemplate", &UpgradeOneBonus::_rocketTemplate)
        .Field("_upgradeLevelsCount", &UpgradeOneBonus::_upgradeLevelsCount)
        .Field("_upgradeJumpDuration", &UpgradeOneBonus::_upgradeJumpDuration)
        .Field("_upgradeJumpPower", &UpgradeOneBonus::_upgradeJumpPower);
}

// UpgradeRocket

void UpgradeRocket::OnFrame()
{
    ::Engine::Transform& transform = GetTransform();
    ::Engine::Vector3 position = transform.GetPosition();
    ::Engine::Vector3 along = position - _prevPosition;
    // Turns the rocket along its last movement: from (1, 0, 0) to (1, 1, 0) it faces (0, 1, 0). A
    // zero `_prevPosition` counts as no earlier sample, since the difference would then be the
    // world position itself. A rocket that has not moved keeps its rotation, because a zero vector
    // gives no direction.
    if (_prevPosition != ::Engine::Vector3(0.0f) && ::Engine::Vec3::SqrMagnitude(along) > 0.0f)
        transform.SetRotation(::Engine::Quat::LookRotation(along));
    _prevPosition = position;
}

// Called by the jump's completion callback. The effect is a separate object placed where the
// rocket is now, so it outlives the rocket, which goes at the end of the frame.
void UpgradeRocket::Arrived()
{
    if (_particlesTemplate)
        _particlesTemplate->Instantiate(GetTransform().GetPosition(), ::Engine::Quat::Identity, nullptr);
    ::Engine::Destroy(&GetSceneObject());
}

void UpgradeRocket::Bind(::Engine::TypeBuilder<UpgradeRocket>& type)
{
    type.Field("_particlesTemplate", &UpgradeRocket::_particlesTemplate);
}

} // namespace Keelhart::Tidewall::Runtime::Bonuses
