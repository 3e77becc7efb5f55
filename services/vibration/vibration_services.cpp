/*
 * Routes light, medium and hard vibration requests to whichever service the configuration holds.
 * VibrationManager looks the service up, warns if there is none, and otherwise forwards the call.
 * The services then pass it to the current haptics system, one as impact effects and the other as
 * timed runs of the vibrator.
 */
#include "services/vibration/vibration_services.h"

#include "core/configuration/config_attributes.h"
#include "engine/log.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"

namespace Keelhart::Modules::Vibration::Integrations::Haptics {

// The strength played is whatever the field holds, so data can change it; the constructor sets
// only the starting values.
void HapticsVibrationService::VibrateLight()
{
    ::Engine::HapticsSystem::Current().PlayImpact(_light);
}

void HapticsVibrationService::VibrateMedium()
{
    ::Engine::HapticsSystem::Current().PlayImpact(_medium);
}

void HapticsVibrationService::VibrateHard()
{
    ::Engine::HapticsSystem::Current().PlayImpact(_hard);
}

void HapticsVibrationService::CancelAll()
{
    ::Engine::HapticsSystem::Current().CancelHaptics();
}

} // namespace Keelhart::Modules::Vibration::Integrations::Haptics

namespace Keelhart::Modules::Vibration::Integrations::SimpleVibrations {

SimpleVibrationService::SimpleVibrationService()
{
    // Asks for the world in the form that may return null, so the service can also be built while
    // no world is current. Initialisation is then skipped.
    if (::Engine::World* world = ::Engine::World::CurrentOrNull()) ::Engine::HapticsSystem::Of(*world).InitVibrator();
}

void SimpleVibrationService::VibrateLight()
{
    ::Engine::HapticsSystem::Current().Vibrate(_lightDuration);
}

void SimpleVibrationService::VibrateMedium()
{
    ::Engine::HapticsSystem::Current().Vibrate(_mediumDuration);
}

void SimpleVibrationService::VibrateHard()
{
    ::Engine::HapticsSystem::Current().Vibrate(_hardDuration);
}

void SimpleVibrationService::CancelAll()
{
    ::Engine::HapticsSystem::Current().CancelVibrator();
}

} // namespace Keelhart::Modules::Vibration::Integrations::SimpleVibrations

namespace Keelhart::Modules::Vibration::Runtime {

void VibrationConfig::Bind(::Engine::TypeBuilder<VibrationConfig>& type)
{
    type.Attribute<Configuration::Runtime::Attributes::ConfigAttribute>("Vibration", -1);
    type.Field("Service", &VibrationConfig::Service);
}

IVibrationService* VibrationManager::GlobalService()
{
    // The pointer is borrowed: the config's shared pointer keeps ownership, so callers should use
    // it at once and not store it.
    return VibrationConfig::Instance()->Service.get();
}

namespace {
IVibrationService* ServiceOrWarn()
{
    // Fetched anew for each request, so a service swapped in the config is used from the next call
    // on. The warning is likewise repeated for each request made without one.
    IVibrationService* service = VibrationManager::GlobalService();
    if (service == nullptr) ::Engine::Log::Warning("VibrationConfig holds no vibration service; nothing vibrates.");
    return service;
}
} // namespace

void VibrationManager::VibrateLight()
{
    if (IVibrationService* service = ServiceOrWarn()) service->VibrateLight();
}

void VibrationManager::VibrateMedium()
{
    if (IVibrationService* service = ServiceOrWarn()) service->VibrateMedium();
}

void VibrationManager::VibrateHard()
{
    if (IVibrationService* service = ServiceOrWarn()) service->VibrateHard();
}

void VibrationManager::CancelAll()
{
    if (IVibrationService* service = ServiceOrWarn()) service->CancelAll();
}

void VibrationManager::Vibrate(VibrationType type)
{
    // There is no default branch: a value outside the three, such as 3 cast from an integer,
    // vibrates nothing and logs nothing.
    switch (type) {
    case VibrationType::Light:
        VibrateLight();
        break;
    case VibrationType::Medium:
        VibrateMedium();
        break;
    case VibrationType::Hard:
        VibrateHard();
        break;
    }
}

} // namespace Keelhart::Modules::Vibration::Runtime
