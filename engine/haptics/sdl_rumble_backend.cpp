// The SDL rumble back end: the first game controller that can rumble.
#include "engine/haptics/haptics.h"
#include "engine/log.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace Engine {
namespace {

// Owns an opened controller and one start of the SDL controller subsystem, both handed over by
// CreateHapticsBackend.
class SdlRumbleBackend final : public HapticsBackend {
public:
    explicit SdlRumbleBackend(SDL_GameController* pad) : controller(pad) {}
    ~SdlRumbleBackend() override
    {
        // The motors are stopped while the controller is still open, and the subsystem goes last
        // because closing needs it.
        SDL_GameControllerRumble(controller, 0, 0, 0);
        SDL_GameControllerClose(controller);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    const char* GetName() const override { return "SDL rumble"; }

    void Play(const HapticRequest& request) override
    {
        // Strength per motor: the low-frequency one carries weight, the high one sharpness.
        float low = 0.0f, high = 0.0f;
        switch (request.kind) {
        case HapticRequestKind::Impact:
            // Light gives 0.25 low and 0.45 high, Medium 0.6 and 0.8. Heavy would give 1.2 high,
            // so it is capped at 1.0 to fit the 16-bit level below.
            low = request.impact == HapticImpact::Heavy ? 1.0f : request.impact == HapticImpact::Medium ? 0.6f : 0.25f;
            high = std::min(1.0f, low + 0.2f);
            break;
        case HapticRequestKind::Vibrate:
        case HapticRequestKind::Pulse:
            low = high = 0.75f;
            break;
        case HapticRequestKind::InitVibrator:
            // Leaves without calling SDL, since a rumble of strength 0 would stop one that is
            // running.
            return;
        case HapticRequestKind::CancelHaptics:
        case HapticRequestKind::CancelVibrator:
            // Both strengths stay 0, which makes SDL stop the motors.
            break;
        }
        // Scales 0 to 1 onto 0 to 65535, so 0.75 becomes 49151.
        auto level = [](float strength) { return static_cast<Uint16>(strength * 0xFFFF); };
        auto duration = static_cast<Uint32>(std::clamp<int64_t>(request.milliseconds, 0, 60'000));
        SDL_GameControllerRumble(controller, level(low), level(high), duration);
    }

private:
    SDL_GameController* controller;
};

} // namespace

std::unique_ptr<HapticsBackend> CreateHapticsBackend(bool headless)
{
    // Headless is tested first, so SDL is not touched then. A failed start needs no matching quit.
    if (headless || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return std::make_unique<RecordingHapticsBackend>();
    // SDL_NumJoysticks is negative on error, which skips the loop and ends in the recording back
    // end.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller == nullptr) continue;
        if (SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
            const char* name = SDL_GameControllerName(controller);
            Log::Info(std::string("Haptics: rumble on ") + (name != nullptr ? name : "a game controller"));
            return std::make_unique<SdlRumbleBackend>(controller);
        }
        SDL_GameControllerClose(controller);
    }
    // Nothing took over the subsystem, so its start is undone here.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return std::make_unique<RecordingHapticsBackend>();
}

} // namespace Engine
