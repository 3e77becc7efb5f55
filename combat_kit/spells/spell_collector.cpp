/*
 * Turns collected elements into a held weapon and manages a second, activated weapon beside it.
 * Requests to change weapon pass through SelectSpell, which splits by kind of spell; both branches
 * create the weapon in BuildWeapon and then subscribe to its bullet count. That count drives the
 * way back: when it runs out, the handler unsubscribes, destroys the weapon and, for the held one,
 * drops the front element and may build a successor. The firing state belongs to the collector and
 * not to the weapon, so it carries over from one held weapon to the next.
 */
#include "combat_kit/spells/spell_collector.h"

#include "core/extensions/collections.h"
#include "engine/log.h"
#include "engine/resources/template.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"

#include <algorithm>
#include <string>

namespace Cobaltine::Weapons {

using ::Keelhart::Modules::Extensions::StandardTypes::ListExtensions;

namespace {
// Counts recipe entries, not distinct elements; a spell without data counts as 0.
int RecipeCount(const SpellData& spell)
{
    return spell.Data() != nullptr ? static_cast<int>(spell.Data()->Craft().size()) : 0;
}

// When several start spells share a main type, the earliest in the configuration wins. The result
// points into the configuration's list, so callers copy it before doing anything that could change
// that list.
const SpellData* FirstStartSpellOf(const SpellsConfig& config, PickupType type)
{
    for (const SpellData& spell : config.StartSpells())
        if (spell.MainType() == type) return &spell;
    return nullptr;
}
} // namespace

void SpellCollector::OnCreated()
{
    _config = SpellsConfig::Instance();
}

// Tries again when the instance was not available in OnCreated, so a configuration that appears
// later is still picked up.
const SpellsConfig* SpellCollector::Config()
{
    if (!_config) _config = SpellsConfig::Instance();
    return _config.Get();
}

int SpellCollector::LocalTear() const
{
    if (!_usingSpell) return 0;
    // Three collected elements and a spell with one recipe give 2. The result is negative when the
    // spell in use has more recipes than there are elements, as with a start spell chosen before
    // any pickup.
    return static_cast<int>(_spells.size()) - RecipeCount(*_usingSpell);
}

void SpellCollector::TakePickup(PickupType type)
{
    _spells.push_back(type);
    OnTakePickup.Invoke(type);
    if (!_isAutoChangeWeapon) return;
    std::optional<int> index;
    if (const SpellData* found = SimpleFindUsingSpell(_spells, index)) {
        SpellData spell = *found; // the rebuild below may reach the configuration again
        _usingSpell = spell;
        if (_selectedWeaponBase) {
            SelectSpell(spell, index);
            // With a one-recipe spell, the first element is used up by the recipe and the second
            // pickup (1 < 2) becomes a synergy. The weapon is fetched again because SelectSpell
            // has just replaced it, and only the newest element is passed on.
            if (RecipeCount(spell) < static_cast<int>(_spells.size()))
                if (WeaponBase* weapon = _selectedWeaponBase.Get()) weapon->AddSynergySpell(type);
        }
    }
    // Reached without a held weapon, as on the very first pickup: the weapon then comes from the
    // element just taken.
    if (!_selectedWeaponBase) SetStartSpell(type);
}

void SpellCollector::SetStartSpell(PickupType type)
{
    const SpellsConfig* config = Config();
    if (config == nullptr) return; // the configuration's loader has reported it
    SetStartSpell(config->GetStartSpell(type));
}

void SpellCollector::SetStartSpell()
{
    const SpellsConfig* config = Config();
    if (config == nullptr) return;
    if (config->StartSpells().empty()) {
        ::Engine::Log::Error("SpellCollector '" + GetName() + "': the spells configuration has no start spells.");
        return;
    }
    SetStartSpell(ListExtensions::RandomElement(config->StartSpells()));
}

void SpellCollector::SetStartSpell(const SpellData& spell)
{
    SpellData chosen = spell; // `spell` may be the record being replaced
    _usingSpell = chosen;
    // A start spell is not a crafted one, so clearing the index makes IsDefaultSpell true again.
    _inventSpellIndex.reset();
    SelectSpell(chosen, std::nullopt);
}

void SpellCollector::SelectSpell(const SpellData& spell)
{
    // The mark lasts until the next RemoveSpell, where it forces OnWeaponChange(null) even for a
    // silent removal.
    _isExternalSpell = true;
    SelectSpell(spell, std::nullopt);
}

void SpellCollector::SelectSpell(const SpellData& spell, std::optional<int> index)
{
    if (spell.IsActivateSpell())
        SelectActivatedSpell(spell);
    else
        SelectHeldSpell(spell, index);
}

WeaponBase* SpellCollector::BuildWeapon(const SpellData& spell)
{
    ::Engine::Template* weaponTemplate = spell.Data() != nullptr ? spell.Data()->WeaponBaseTemplate() : nullptr;
    if (weaponTemplate == nullptr) {
        ::Engine::Log::Error("Spell '" + spell.Name() + "' has no weapon template.");
        return nullptr;
    }
    ::Engine::SceneObject* object = weaponTemplate->Instantiate(_weaponParent.Get());
    if (object == nullptr) return nullptr;
    auto* weapon = object->GetComponent<WeaponBase>();
    if (weapon == nullptr) {
        ::Engine::Log::Error("The weapon template of spell '" + spell.Name() + "' has no weapon on its root.");
        ::Engine::DestroyImmediate(object);
        return nullptr;
    }
    // Init must come first: starting a projectile weapon begins a reload whose length is read from
    // the attached spell. Callers subscribe to the bullet count only after this returns, so
    // changes made during set-up do not reach the collector.
    weapon->Init(damageable.Get(), spell);
    weapon->OnStartUse();
    return weapon;
}

void SpellCollector::SelectActivatedSpell(const SpellData& spell)
{
    WeaponBase* held = _selectedWeaponBase.Get();
    if (held == nullptr) {
        ::Engine::Log::Error("SpellCollector '" + GetName() + "': activated spell '" + spell.Name() +
                             "' needs a held weapon.");
        return;
    }
    // Copied before the held weapon is rebuilt, since `spell` may refer to a record that the
    // rebuild replaces. The IsActivateSpell check on the start spell prevents endless recursion:
    // such a spell would lead through SetStartSpell straight back here.
    SpellData activated = spell;
    if (const SpellsConfig* config = Config())
        if (const SpellData* start = FirstStartSpellOf(*config, held->AttachedSpell().MainType());
            start != nullptr && !start->IsActivateSpell())
            SetStartSpell(*start);
    if (WeaponBase* previous = _activatedSpell.Get()) {
        // Unsubscribed before OnEndUse, so a count change while the old weapon winds down cannot
        // be taken for the spell being spent.
        previous->OnBulletCountChange.Remove({this, &SpellCollector::OnActivatedBulletsChanged});
        previous->OnEndUse();
        ::Engine::Destroy(&previous->GetSceneObject());
    }
    _activatedSpell = nullptr;
    WeaponBase* weapon = BuildWeapon(activated);
    if (weapon == nullptr) return;
    weapon->OnBulletCountChange.Add({this, &SpellCollector::OnActivatedBulletsChanged});
    _activatedSpell = weapon;
    OnSetActiveSpell.Invoke(weapon);
}

void SpellCollector::OnActivatedBulletsChanged(int count)
{
    if (count > 0) return;
    if (WeaponBase* weapon = _activatedSpell.Get()) {
        weapon->OnBulletCountChange.Remove({this, &SpellCollector::OnActivatedBulletsChanged});
        ::Engine::Destroy(&weapon->GetSceneObject());
    }
    // Cleared before the event, so a listener that asks for ActivatedSpell already gets null.
    _activatedSpell = nullptr;
    OnSetActiveSpell.Invoke(nullptr);
}

// Unsubscribes first because a destroyed object lives until the frame ends and could still report
// a count. The reference is cleared at once for the same reason: later checks in this frame must
// see that nothing is held. OnEndUse is left to the caller.
void SpellCollector::ReleaseHeldWeapon()
{
    if (WeaponBase* weapon = _selectedWeaponBase.Get()) {
        weapon->OnBulletCountChange.Remove({this, &SpellCollector::OnHeldBulletsChanged});
        ::Engine::Destroy(&weapon->GetSceneObject());
    }
    _selectedWeaponBase = nullptr;
}

void SpellCollector::SelectHeldSpell(const SpellData& spell, std::optional<int> index)
{
    SpellData selected = spell;
    if (WeaponBase* weapon = _selectedWeaponBase.Get()) weapon->OnEndUse();
    ReleaseHeldWeapon();
    _selectedWeaponTemplate = selected.Data() != nullptr ? selected.Data()->WeaponBaseTemplate() : nullptr;
    _inventSpellIndex = index;
    WeaponBase* weapon = BuildWeapon(selected);
    // On bad data the old weapon is already gone, so the collector is left holding nothing.
    if (weapon == nullptr) return;
    _selectedWeaponBase = weapon;
    weapon->OnBulletCountChange.Add({this, &SpellCollector::OnHeldBulletsChanged});
    // Firing continues across the change without another StartUse. It starts before
    // OnWeaponChange, so listeners receive a weapon that is already shooting.
    if (_isUsing) {
        weapon->StartShot();
        OnShot.Invoke(true);
    }
    OnWeaponChange.Invoke(weapon);
}

void SpellCollector::OnHeldBulletsChanged(int count)
{
    if (count >= 1) {
        OnWeaponShot.Invoke();
        return;
    }
    // Silent only when a new weapon follows at once; otherwise listeners must learn it is gone.
    bool rebuilds = _spells.size() >= 2 && _isAutoChangeWeapon;
    // The element count was tested before this call because RemoveSpell drops one: with two
    // elements, one remains to rebuild from, while with a single one the removal is announced.
    // OnWeaponShot then fires between removal and rebuild, when SelectedWeaponBase is null.
    RemoveSpell(rebuilds);
    OnWeaponShot.Invoke();
    if (!_spells.empty() && _isAutoChangeWeapon) SetStartSpell(_spells.front());
}

void SpellCollector::RemoveSpell(bool isSilentRemove)
{
    // Without a held weapon nothing happens at all; no element is dropped either.
    if (!_selectedWeaponBase) return;
    ReleaseHeldWeapon();
    // Only the listeners are told that firing stopped. _isUsing keeps its value, which is why the
    // next held weapon starts shooting by itself.
    if (_isUsing && !isSilentRemove) OnShot.Invoke(false);
    _usingSpell.reset();
    _selectedWeaponTemplate = nullptr;
    _inventSpellIndex.reset();
    if (!_spells.empty()) {
        PickupType removed = _spells.front();
        _spells.erase(_spells.begin());
        OnRemovePickup.Invoke(removed);
    }
    if (!isSilentRemove || _isExternalSpell) OnWeaponChange.Invoke(nullptr);
    _isExternalSpell = false;
}

void SpellCollector::RemoveAllSpells()
{
    // Iterates over a copy, so a listener that changes the collection cannot invalidate the loop.
    // The list is emptied before RemoveSpell, which then finds no front element and does not
    // report one a second time.
    std::vector<PickupType> removed = _spells;
    for (PickupType type : removed)
        OnRemovePickup.Invoke(type);
    _spells.clear();
    RemoveSpell(false);
}

void SpellCollector::StartUse()
{
    WeaponBase* weapon = _selectedWeaponBase.Get();
    // A repeated call is ignored, so OnShot(true) is not raised twice for one start; without a
    // held weapon the request is not remembered.
    if (weapon == nullptr || _isUsing) return;
    weapon->StartShot();
    OnShot.Invoke(true);
    _isUsing = true;
}

void SpellCollector::EndUse()
{
    WeaponBase* weapon = _selectedWeaponBase.Get();
    if (weapon == nullptr || !_isUsing) return;
    weapon->EndShot();
    OnShot.Invoke(false);
    _isUsing = false;
}

void SpellCollector::InvokeActivatedSpell()
{
    if (WeaponBase* weapon = _activatedSpell.Get()) weapon->StartShot();
}

void SpellCollector::RemoveActivationSpell()
{
    if (WeaponBase* weapon = _activatedSpell.Get()) ::Engine::Destroy(&weapon->GetSceneObject());
}

void SpellCollector::SetIsAutoChangeWeapon(bool value)
{
    if (value && _isAutoChangeWeapon) {
        // For a crafted spell this falls back to the start spell of the held weapon's main
        // element; otherwise the first collected element decides.
        WeaponBase* held = _selectedWeaponBase.Get();
        if (!IsDefaultSpell() && held != nullptr)
            SetStartSpell(held->AttachedSpell().MainType());
        else if (!_spells.empty())
            SetStartSpell(_spells.front());
    }
    _isAutoChangeWeapon = value;
}

const SpellData* SpellCollector::FindUsingSpell(const SpellData* /*current*/, const std::vector<PickupType>& collected,
                                                const std::vector<SpellData>& available,
                                                std::optional<int>& index) const
{
    const SpellData* result = nullptr;
    index.reset();
    // The loop does not stop at the first match, so a later entry overrides an earlier one and the
    // order of `available` acts as priority. The result points into that list and is valid only as
    // long as it is.
    for (size_t i = 0; i < available.size(); ++i) {
        const SpellData& candidate = available[i];
        // Each candidate starts from a fresh copy, because matching uses elements up. A recipe
        // list of Fire, Fire against a single collected Fire meets the first entry, removes it and
        // fails on the second.
        std::vector<PickupType> left = collected;
        bool satisfied = true;
        bool namesCrafted = false;
        const std::vector<SpellCraft> none;
        const std::vector<SpellCraft>& recipes = candidate.Data() != nullptr ? candidate.Data()->Craft() : none;
        for (const SpellCraft& recipe : recipes) {
            if (auto* pickup = dynamic_cast<const CraftViaPickup*>(recipe.Mode())) {
                auto it = std::find(left.begin(), left.end(), pickup->PickupType);
                if (it == left.end()) {
                    satisfied = false;
                    break;
                }
                left.erase(it);
            } else if (auto* viaSpell = dynamic_cast<const CraftViaSpell*>(recipe.Mode())) {
                if (!_inventSpellIndex || *_inventSpellIndex != viaSpell->SpellIndex) {
                    satisfied = false;
                    break;
                }
                namesCrafted = true;
            }
        }
        // While a crafted spell is in use, only candidates that name it qualify, even if their
        // pickups all match. With none in use, a candidate without recipes is met by any
        // collection.
        if (!satisfied || (_inventSpellIndex && !namesCrafted)) continue;
        result = &candidate;
        index = static_cast<int>(i);
    }
    return result;
}

const SpellData* SpellCollector::SimpleFindUsingSpell(const std::vector<PickupType>& collected,
                                                      std::optional<int>& index) const
{
    index.reset();
    // Being const, this reads _config directly and cannot load it as Config does; until it is
    // loaded, the answer is null.
    const SpellsConfig* config = _config.Get();
    if (collected.empty() || config == nullptr) return nullptr;
    return FirstStartSpellOf(*config, collected.front());
}

void SpellCollector::Bind(::Engine::TypeBuilder<SpellCollector>& type)
{
    type.Field("_weaponParent", &SpellCollector::_weaponParent);
    type.Field("damageable", &SpellCollector::damageable);
    type.Field("_isAutoChangeWeapon", &SpellCollector::_isAutoChangeWeapon);
    type.Method("TakePickup", &SpellCollector::TakePickup);
    type.Method("StartUse", &SpellCollector::StartUse);
    type.Method("EndUse", &SpellCollector::EndUse);
    type.Method("InvokeActivatedSpell", &SpellCollector::InvokeActivatedSpell);
    type.Method("RemoveActivationSpell", &SpellCollector::RemoveActivationSpell);
    type.Method("RemoveAllSpells", &SpellCollector::RemoveAllSpells);
    // SetStartSpell is overloaded, so the cast is needed to select the version without parameters,
    // which picks a random start spell.
    type.Method("SetStartSpell", static_cast<void (SpellCollector::*)()>(&SpellCollector::SetStartSpell));
}

} // namespace Cobaltine::Weapons
