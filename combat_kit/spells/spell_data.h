// spell_data.h: what a spell is: element, weapon template, stats and crafting recipes.
//
//   {"name": "Steam", "_mainType": "Water", "_spellData": {"$type": "Cobaltine.Weapons.SteamData",
//    "_craft": [{"_mode": {"$type": "Cobaltine.Weapons.CraftViaPickup", "PickupType": "Fire"}}],
//    "_weaponBaseTemplate": {"$asset": "Weapons/Steam"}, "_stats": {"_damage": 3, "_lifetimeInMilisecond": 1500}}}
//
// - Plain records held by SpellsConfig, by the enemy configuration and by every weapon given a spell.
// - The weapon template is an opaque template handle; the spell kinds' behaviour lives elsewhere.
// - Millisecond fields read back in seconds (value / 1000). Mind the crossed names: Distance() is
//   the box size `_cubicDistance`, CircularDistance() the float `_distance`.
// - A recipe's basic elements expand CraftViaSpell through SpellsConfig's Spells, recursively; a
//   chain that leads back to a spell already being expanded adds nothing more (with a warning).
// Sections: PickupType, stats, recipes, SpellDataBase<> and SpellDataBase<T> with the kinds, SpellData
#pragma once

#include "engine/animation/curve.h"
#include "engine/math.h"
#include "engine/resources/template.h"
#include "engine/types/enum_table.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"

#include <memory>
#include <string>
#include <vector>

namespace Cobaltine::Weapons {

ENG_ENUM(PickupType, int, Water = 0, Fire = 1, Lighting = 2)

class StatBase {
public:
    virtual ~StatBase() = default;

    int Damage() const { return _damage; }
    float RagdollVelocity() const { return _ragdollVelocity; }
    ::Engine::Vector2 CameraShakePowerMinMax() const { return _cameraShakePowerMinMax; }
    float CameraShakeDuration() const { return _cameraShakeDuration; }
    float ScaleMultiplay() const { return _scaleMultiplay; }
    /// Seconds between shots.
    float ShotDelay() const { return static_cast<float>(_shotDelayInMiliSecond) / 1000.0f; }
    float ShotSpeed() const { return _shotSpeed; }
    /// The float `_distance`: travel distance or radius.
    float CircularDistance() const { return _distance; }
    ::Engine::Vector2 CubicDistanceOffset() const { return _cubicDistanceOffset; }
    /// The box size `_cubicDistance` (x and z).
    ::Engine::Vector2 Distance() const { return _cubicDistance; }
    int BulletCount() const { return _bulletCount; }

    static void Bind(::Engine::TypeBuilder<StatBase>& type);

private:
    int _damage = 0;
    float _ragdollVelocity = 0.0f;
    ::Engine::Vector2 _cameraShakePowerMinMax{0.0f, 0.0f};
    float _cameraShakeDuration = 0.0f;
    float _scaleMultiplay = 1.0f;
    int _shotDelayInMiliSecond = 0;
    float _shotSpeed = 0.0f;
    float _distance = 10.0f;
    ::Engine::Vector2 _cubicDistanceOffset{0.0f, 2.5f};
    ::Engine::Vector2 _cubicDistance{0.0f, 0.0f};
    int _bulletCount = 0;
};

class WaterStat : public StatBase {
public:
    float PunchForce() const { return _punchForce; }
    static void Bind(::Engine::TypeBuilder<WaterStat>& type);

private:
    float _punchForce = 0.0f;
};

class SteamStat final : public WaterStat {
public:
    /// Seconds.
    float Lifetime() const { return static_cast<float>(_lifetimeInMilisecond) / 1000.0f; }
    static void Bind(::Engine::TypeBuilder<SteamStat>& type);

private:
    int _lifetimeInMilisecond = 0;
};

class LightingStat final : public StatBase {
public:
    int RicochetCount() const { return _ricochetCount; }
    static void Bind(::Engine::TypeBuilder<LightingStat>& type);

private:
    int _ricochetCount = 0;
};

class MeteorStats final : public StatBase {
public:
    float Aoe() const { return _aoe; }
    /// Degrees.
    float Angle() const { return _angle; }
    float DestroyYPos() const { return _destoyYPos; }
    static void Bind(::Engine::TypeBuilder<MeteorStats>& type);

private:
    float _aoe = 0.0f;
    float _angle = 0.0f;
    float _destoyYPos = 0.0f;
};

/// How a spell is crafted (a marker; the two kinds below).
class ISpellCraft {
public:
    virtual ~ISpellCraft() = default;
};

class CraftViaPickup final : public ISpellCraft {
public:
    ::Cobaltine::Weapons::PickupType PickupType = ::Cobaltine::Weapons::PickupType::Water;
    static void Bind(::Engine::TypeBuilder<CraftViaPickup>& type);
};

class CraftViaSpell final : public ISpellCraft {
public:
    /// Index into SpellsConfig's Spells.
    int SpellIndex = 0;
    static void Bind(::Engine::TypeBuilder<CraftViaSpell>& type);
};

class SpellCraft {
public:
    ISpellCraft* Mode() const { return _mode.get(); }
    void SetMode(std::shared_ptr<ISpellCraft> mode) { _mode = std::move(mode); }
    /// The elements the recipe finally consists of, in order, duplicates kept.
    std::vector<PickupType> GetBasicElements() const;
    static void Bind(::Engine::TypeBuilder<SpellCraft>& type);

private:
    void AppendBasicElements(std::vector<PickupType>& out, std::vector<int>& expanding) const;

    std::shared_ptr<ISpellCraft> _mode;
};

template <class T = void> class SpellDataBase;

/// The kind-independent part of every spell kind (SpellDataBase<> in code).
template <> class SpellDataBase<void> {
public:
    virtual ~SpellDataBase() = default;
    const std::vector<SpellCraft>& Craft() const { return _craft; }
    void SetCraft(std::vector<SpellCraft> craft) { _craft = std::move(craft); }
    ::Engine::Template* WeaponBaseTemplate() const { return _weaponBaseTemplate.Get(); }
    static void Bind(::Engine::TypeBuilder<SpellDataBase<>>& type);

private:
    std::vector<SpellCraft> _craft;
    ::Engine::Ref<::Engine::Template> _weaponBaseTemplate;
};

/// A spell kind with stats of type T.
template <class T> class SpellDataBase : public SpellDataBase<void> {
public:
    const T& Stats() const { return _stats; }

protected:
    T _stats;
};

class SimpleSpellData final : public SpellDataBase<StatBase> {
public:
    static void Bind(::Engine::TypeBuilder<SimpleSpellData>& type);
};

class WaterData : public SpellDataBase<WaterStat> {
public:
    static void Bind(::Engine::TypeBuilder<WaterData>& type);
};

class WaterCascadeData final : public WaterData {};

class SteamData final : public SpellDataBase<SteamStat> {
public:
    /// Seconds.
    float DisposeTime() const { return _disposeTime; }
    static void Bind(::Engine::TypeBuilder<SteamData>& type);

private:
    float _disposeTime = 0.0f;
};

class LightingData final : public SpellDataBase<LightingStat> {
public:
    float MAXDistanceToRicochet() const { return _maxDistanceToRicochet; }
    static void Bind(::Engine::TypeBuilder<LightingData>& type);

private:
    float _maxDistanceToRicochet = 0.0f;
};

class LightingAirStrikeData final : public SpellDataBase<StatBase> {
public:
    /// Seconds.
    float ShotLifetime() const { return static_cast<float>(_shotLifetimeInMiliseconds) / 1000.0f; }
    int ShotsCount() const { return _shotsCount; }
    static void Bind(::Engine::TypeBuilder<LightingAirStrikeData>& type);

private:
    int _shotLifetimeInMiliseconds = 0;
    int _shotsCount = 0;
};

class MeteorData final : public SpellDataBase<MeteorStats> {
public:
    static void Bind(::Engine::TypeBuilder<MeteorData>& type);
};

class CirculImpulsData final : public SpellDataBase<StatBase> {
public:
    const ::Engine::AnimationCurve& SizeMultiplyOverLifetime() const { return _sizeMultiplyOverLifetime; }
    static void Bind(::Engine::TypeBuilder<CirculImpulsData>& type);

private:
    ::Engine::AnimationCurve _sizeMultiplyOverLifetime;
};

class LaserData final : public SpellDataBase<StatBase> {
public:
    static void Bind(::Engine::TypeBuilder<LaserData>& type);
};

class SpellData {
public:
    const std::string& Name() const { return name; }
    const ::Engine::Sprite& Icon() const { return _icon; }
    PickupType MainType() const { return _mainType; }
    /// The kind-specific data; null when none is set.
    SpellDataBase<>* Data() const { return _spellData.get(); }
    /// The same data, shared: projectiles keep their spell's stats alive with it.
    const std::shared_ptr<SpellDataBase<>>& SharedData() const { return _spellData; }
    void SetData(std::shared_ptr<SpellDataBase<>> data) { _spellData = std::move(data); }
    bool IsInfinityAmmo() const { return _isInfinityAmmo; }
    bool IsActivateSpell() const { return _isActivateSpell; }
    static void Bind(::Engine::TypeBuilder<SpellData>& type);

private:
    std::string name;
    ::Engine::Sprite _icon;
    PickupType _mainType = PickupType::Water;
    std::shared_ptr<SpellDataBase<>> _spellData;
    bool _isInfinityAmmo = false;
    bool _isActivateSpell = false;
};

} // namespace Cobaltine::Weapons
