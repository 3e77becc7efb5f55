// vibration_services.h: the light, medium and hard vibrations and the services that make them.
//
//   VibrationManager::Vibrate(VibrationType::Hard);   // same as VibrationManager::VibrateHard()
//
// - VibrationConfig (Configs/VibrationConfig) holds the service in `Service`, a polymorphic record:
//   {"Service": {"$type": "...HapticsVibrationService", "_light": "Light", ...}} or the simple
//   service with its three durations in milliseconds.
// - HapticsVibrationService plays an impact haptic per strength, with no fallback to the plain
//   vibrator; SimpleVibrationService runs the vibrator for its durations (0 until set) and
//   initialises the vibrator when it is built.
// - VibrationManager reads the service from VibrationConfig on every call. With no service in the
//   asset a call does nothing and logs a warning.
// Sections: VibrationType, IVibrationService, HapticsVibrationService, SimpleVibrationService,
//           VibrationConfig, VibrationManager
#pragma once

#include "core/configuration/object_config.h"
#include "engine/haptics/haptics.h"
#include "engine/types/enum_table.h"

#include <cstdint>
#include <memory>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Keelhart::Modules::Vibration::Runtime {

ENG_ENUM(VibrationType, int, Light = 0, Medium = 1, Hard = 2)

class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual void VibrateLight() = 0;
    virtual void VibrateMedium() = 0;
    virtual void VibrateHard() = 0;
    virtual void CancelAll() = 0;
};

} // namespace Keelhart::Modules::Vibration::Runtime

namespace Keelhart::Modules::Vibration::Integrations::Haptics {

class HapticsVibrationService : public Runtime::IVibrationService {
public:
    HapticsVibrationService()
        : _light(::Engine::HapticImpact::Light), _medium(::Engine::HapticImpact::Medium),
          _hard(::Engine::HapticImpact::Heavy)
    {
    }
    void VibrateLight() override;
    void VibrateMedium() override;
    void VibrateHard() override;
    void CancelAll() override;

    ::Engine::HapticImpact _light;
    ::Engine::HapticImpact _medium;
    ::Engine::HapticImpact _hard;
};

} // namespace Keelhart::Modules::Vibration::Integrations::Haptics

namespace Keelhart::Modules::Vibration::Integrations::SimpleVibrations {

class SimpleVibrationService : public Runtime::IVibrationService {
public:
    /// Initialises the device vibrator (when a world is current).
    SimpleVibrationService();
    void VibrateLight() override;
    void VibrateMedium() override;
    void VibrateHard() override;
    void CancelAll() override;

    int64_t _lightDuration = 0; ///< milliseconds
    int64_t _mediumDuration = 0;
    int64_t _hardDuration = 0;
};

} // namespace Keelhart::Modules::Vibration::Integrations::SimpleVibrations

namespace Keelhart::Modules::Vibration::Runtime {

class VibrationConfig final : public Configuration::Runtime::SO::ObjectConfig<VibrationConfig> {
    ENG_OBJECT(VibrationConfig, Configuration::Runtime::SO::ObjectConfig<VibrationConfig>)
public:
    /// Chosen and filled in by the designer; the code sets none.
    std::shared_ptr<IVibrationService> Service;

    static void Bind(::Engine::TypeBuilder<VibrationConfig>& type);
};

class VibrationManager {
public:
    /// VibrationConfig's service, read on every call; null when the asset holds none.
    static IVibrationService* GlobalService();

    static void VibrateLight();
    static void VibrateMedium();
    static void VibrateHard();
    static void CancelAll();
    static void Vibrate(VibrationType type);
};

} // namespace Keelhart::Modules::Vibration::Runtime
