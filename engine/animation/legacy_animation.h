// legacy_animation.h: plays named clips directly, with cross-fades and a play queue.
//
// - Play(name) stops the other clips and starts `name` from its beginning; CrossFade fades the
//   others out and `name` in over `fadeLength` seconds.
// - PlayQueued / CrossFadeQueued with CompleteOthers start the clip when every clip playing now
//   has ended (the cross-fade starts `fadeLength` before that end); PlayNow starts it at once
//   beside the others.
// - A clip that does not loop stops at its end (its last values stay written).
// - `playAutomatically` plays the default clip each time the component is enabled.
// - Stepped with the animators, after routines.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class QueueMode : int { CompleteOthers = 0, PlayNow = 2 };

class LegacyAnimation final : public Behaviour {
    ENG_OBJECT(LegacyAnimation, Behaviour)
public:
    /// Leaves its system's list on every path that frees it, not only through OnDisabled.
    ~LegacyAnimation() override;
    /// Adds a clip under `clipName` (the clip's own name when empty).
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string clipName = {});
    std::shared_ptr<AnimationClip> GetClip(const std::string& clipName) const;
    /// Every clip, in the order they were added.
    std::vector<std::shared_ptr<AnimationClip>> GetClips() const;
    int GetClipCount() const { return static_cast<int>(clips.size()); }

    std::string defaultClip;
    bool playAutomatically = true;

    /// The default clip; false when there is none.
    bool Play();
    bool Play(const std::string& clipName);
    void CrossFade(const std::string& clipName, float fadeLength = 0.3f);
    void PlayQueued(const std::string& clipName, QueueMode mode = QueueMode::CompleteOthers);
    void CrossFadeQueued(const std::string& clipName, float fadeLength = 0.3f,
                         QueueMode mode = QueueMode::CompleteOthers);
    void Stop();
    void Stop(const std::string& clipName);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& clipName) const;
    /// Seconds into the named clip's playing state (0 when it is not playing).
    float GetTime(const std::string& clipName) const;

    void Advance(float seconds);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimatorSystem;
    struct Entry {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    struct Playing {
        int clip = -1;
        double time = 0.0;
        float weight = 1.0f;
        float target = 1.0f;
        float fadeRate = 0.0f; ///< weight per second; 0 jumps
    };
    struct Queued {
        int clip = -1;
        float fadeLength = 0.0f;
        bool crossFade = false;
    };
    struct Sample {
        SceneObject* object;
        AnimatedProperty property;
        float value;
        float weight;
    };

    int Find(const std::string& clipName) const;
    void Start(int clip, float fadeLength, bool crossFade);
    SceneObject* Resolve(const std::string& path);

    std::vector<Entry> clips;
    std::vector<Playing> playing;
    std::vector<Queued> queue;
    std::vector<Sample> samples;
    int slot = -1;
};

} // namespace Engine
