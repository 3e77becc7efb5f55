/*
 * Adds haptic and sound feedback to ShopItem::TryBuy, and only after the purchase went through; a
 * refused one returns false without either.
 */
#include "meta/shop/shop_handler.h"

#include "engine/haptics/haptics.h"
#include "services/sound/sound_player.h"

namespace Core::Meta::Shop::Logic {

bool ShopHandler::TryBuy(::Keelhart::Meta::Runtime::Shop::Items::ShopItem& item)
{
    if (!item.TryBuy()) return false;
    ::Engine::HapticsSystem::Current().Pulse();
    ::Keelhart::Modules::Sound::Runtime::Core::SoundPlayer::PlaySoundFx(SuccessSound);
    return true;
}

} // namespace Core::Meta::Shop::Logic
