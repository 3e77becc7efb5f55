/*
 * Applies hits and heals to a body's hit points and keeps the shared per-team lists of enabled
 * bodies. DealDamage filters the attacker, runs the effects collected in OnCreated, then goes
 * through SetHP, which clamps and raises the events; death is decided afterwards from the stored
 * value. TryKill and ForceKill reuse that same path. OnEnabled and OnDisabled keep _registered in
 * step with list membership, and SetCurrentTeam relies on that flag. The lists sit behind shared
 * pointers, so handing out a view is cheap and the next change pays for a copy.
 */
#include "gameplay/damage/damageable.h"

#include "core/extensions/exceptions.h"
#include "engine/types/type_registry.h"
#include "services/analytics/variable_tracker.h"
#include "services/sound/sound_player.h"

#include <algorithm>
#include <map>

namespace Core::Damagables {

using Keelhart::Meta::Runtime::Analytics::VariableTracker;
using Keelhart::Modules::Sound::Runtime::Core::SoundPlayer;

Engine::Event<Damageable&> Damageable::OnCreate;
Engine::Event<Damageable&> Damageable::OnDestroy;
Engine::Event<Damageable&> Damageable::OnTakeDamageGlobal;

namespace {

// Team lists are copy-on-write: a view handed out keeps its contents while the registry moves on.
using TeamMap = std::map<Damageable::Team, std::shared_ptr<Damageable::TeamList>>;
std::unique_ptr<TeamMap> _allDamagableByTeam;

// Creates the map on first use, so listing works again after ResetStatics has dropped it.
TeamMap& Registry()
{
    if (!_allDamagableByTeam) _allDamagableByTeam = std::make_unique<TeamMap>();
    return *_allDamagableByTeam;
}

// A use count above 1 means a caller still holds a view. If a walker holds [A, B] while B is
// disabled, the registry switches to a copy and shrinks it to [A], and the walker still sees [A,
// B].
Damageable::TeamList& Writable(std::shared_ptr<Damageable::TeamList>& list)
{
    if (!list)
        list = std::make_shared<Damageable::TeamList>();
    else if (list.use_count() > 1)
        list = std::make_shared<Damageable::TeamList>(*list);
    return *list;
}

void Append(Damageable::Team team, Damageable& body)
{
    Writable(Registry()[team]).emplace_back(&body);
}

void RemoveFrom(Damageable::Team team, Damageable& body)
{
    auto found = Registry().find(team);
    if (found == Registry().end() || !found->second) return;
    const Damageable::TeamList& current = *found->second;
    auto at = std::find_if(current.begin(), current.end(),
                           [&](const Engine::Ref<Damageable>& entry) { return entry.GetUnchecked() == &body; });
    // Tested before Writable, so an unlisted body causes no copy.
    if (at == current.end()) return;
    // Kept as an index because Writable may replace the vector, and an iterator into the old one
    // could not be used to erase from the new one.
    auto index = at - current.begin();
    Damageable::TeamList& list = Writable(found->second);
    list.erase(list.begin() + index);
}

} // namespace

// Raises the event even for an unchanged maximum, with 0. Hit points above a lowered maximum are
// cut by the next effective SetHP: at 100 points with the maximum now 60, SetHP(90) stores 60 and
// reports 40 lost.
void Damageable::SetMAXHp(int value)
{
    int old = _maxHp;
    _maxHp = value;
    MaxHPChanged.Invoke(value - old);
}

void Damageable::SetHP(float value)
{
    // Compares the raw request, not the clamped one: at 100 of 100, SetHP(150) passes this test,
    // stores 100 again and still raises OnHPChange.
    if (value == _hp) return;
    float max = static_cast<float>(GetMAXHp());
    float clamped = value > max ? max : (IsImmortal() ? max : value);
    clamped = std::max(clamped, 0.0f);
    float old = _hp;
    _hp = clamped;
    float lost = old - clamped;
    // A gain skips the damage events. An immortal body at 30 of 100 that is set to 10 goes to 100,
    // so lost is -70 and only OnHPChange follows.
    if (lost > 0.0f) {
        TakeDamage.Invoke(lost);
        OnTakeDamageGlobal.Invoke(*this);
        _events.OnTakeDamage.Invoke();
    }
    OnHPChange.Invoke(clamped);
}

void Damageable::SetCurrentTeam(Team value)
{
    if (value == _team) return;
    // Only a listed (enabled) body moves; listing a disabled one would leave it behind after a
    // later enable and disable.
    if (_registered) {
        RemoveFrom(_team, *this);
        Append(value, *this);
    }
    _team = value;
}

void Damageable::DealDamage(float value, Team team, const DamageParameters& damageParameters)
{
    if (IsImmortal()) return;
    if (team != Team::Neitral && team == _team) return;
    if (GetCurrentTeam() == Team::Enemy) SoundPlayer::PlaySoundFx("EnemyHit");
    // The list is filled once, when the body is created; a reaction that removes its own
    // component leaves an absent entry behind, which is skipped.
    for (size_t i = 0; i < _damagablesEffects.size(); ++i)
        if (DamagablesEffect* effect = _damagablesEffects[i].Get()) effect->TakeDamage(value, team, damageParameters);
    SetHP(GetHP() - value);
    // The exact comparison holds because SetHP stores 0 for anything below it: 3 points minus 10
    // gives -7, stored as 0. The IsAlive test keeps later hits on a dead body from raising the
    // death again.
    if (GetHP() == 0.0f && IsAlive()) {
        if (GetCurrentTeam() == Team::Enemy) {
            SoundPlayer::PlaySoundFx("EnemyDie");
            VariableTracker::AddValue(EnemyKillsAnalyticsKey, 1);
        }
        // Cleared before the events, so death handlers already see the body as dead.
        _isAlive = false;
        OnDeath.Invoke();
        _events.OnDead.Invoke();
        OnDeathDamagable.Invoke(*this);
    }
}

void Damageable::Heal(int value, Team team)
{
    if (team != _team) return;
    // Carries the requested amount, not the gain: healing 10 at 95 of 100 reports 10 and adds 5.
    OnHeal.Invoke(static_cast<float>(value));
    SetHP(GetHP() + static_cast<float>(value));
}

void Damageable::ResetHP()
{
    _isAlive = true;
    // Writes the field directly, since going through SetHP would raise OnHPChange.
    _hp = static_cast<float>(GetMAXHp());
}

bool Damageable::TryKill()
{
    // Read before the hit, because handlers that run during it may change immortality.
    bool killable = !IsImmortal();
    DealDamage(GetHP(), Team::Neitral, {});
    return killable;
}

void Damageable::ForceKill()
{
    bool immortal = IsImmortal();
    // Immortality has to be off during the hit, or DealDamage would return at once. Restoring it
    // afterwards only sets the flag, so the hit points are not refilled.
    SetIsImmortal(false);
    TryKill();
    SetIsImmortal(immortal);
}

Damageable::TeamView Damageable::GetAll(Team team)
{
    if (!_allDamagableByTeam) return nullptr;
    auto found = _allDamagableByTeam->find(team);
    // The returned pointer shares the registry's list, which raises the use count that Writable
    // checks. A team whose bodies have all left gives an empty list, not null.
    return found == _allDamagableByTeam->end() ? nullptr : TeamView(found->second);
}

Damageable::TeamView Damageable::GetAllEnemysOfTeam(Team team)
{
    switch (team) {
    case Team::Player:
        return GetAll(Team::Enemy);
    case Team::Enemy:
        return GetAll(Team::Player);
    case Team::Neitral: {
        // A fresh list that belongs to the caller; unlike the other two cases it is never null,
        // only empty when neither side has bodies.
        auto all = std::make_shared<TeamList>();
        for (Team side : {Team::Player, Team::Enemy})
            if (TeamView list = GetAll(side)) all->insert(all->end(), list->begin(), list->end());
        return all;
    }
    }
    throw Keelhart::Modules::Extensions::Exceptions::ArgumentOutOfRangeError("team");
}

// Bodies that stay enabled across this call are unlisted until they are enabled again or change
// team; RemoveFrom simply finds nothing for them.
void Damageable::ResetStatics()
{
    _allDamagableByTeam.reset();
    OnCreate.Clear();
    OnDestroy.Clear();
    OnTakeDamageGlobal.Clear();
}

void Damageable::OnCreated()
{
    _damagablesEffects.clear();
    for (DamagablesEffect* effect : GetComponents<DamagablesEffect>())
        _damagablesEffects.emplace_back(effect);
    // Must precede OnAwake, so that subclasses start from a living body with full hit points.
    ResetHP();
    OnAwake();
}

void Damageable::OnEnabled()
{
    Append(GetCurrentTeam(), *this);
    _registered = true;
    // The body joins at the end of the new list, whatever its place in the old one.
    OnCreate.Invoke(*this);
    VariableTracker::BindKey(EnemyKillsAnalyticsKey);
}

void Damageable::OnDisabled()
{
    RemoveFrom(GetCurrentTeam(), *this);
    _registered = false;
    OnDestroy.Invoke(*this);
}

void Damageable::Bind(Engine::TypeBuilder<Damageable>& type)
{
    type.Field("_team", &Damageable::_team)
        .Field("_isImmortal", &Damageable::_isImmortal)
        .Field("_maxHp", &Damageable::_maxHp)
        .Field("_events", &Damageable::_events)
        .Method("SetImmortal", &Damageable::SetImmortal)
        .Method("SetAlive", &Damageable::SetAlive)
        .Method("ForceKill", &Damageable::ForceKill)
        .Method("ResetHP", &Damageable::ResetHP);
}

} // namespace Core::Damagables
