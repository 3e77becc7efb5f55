/*
 * Plays clips by name, blending any that overlap and starting queued ones when their turn comes.
 * The play calls turn a name into an index into `clips` and record it in `playing` or `queue`;
 * nothing is written to the scene until Advance. Each Advance moves times and weights, may start
 * the queue head, samples the curves, writes one mixed value per property and then drops finished
 * entries. Enabling registers the component in the AnimatorSystem's player list, and disabling or
 * destroying it clears that entry.
 */
#include "engine/animation/legacy_animation.h"

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void LegacyAnimation::AddClip(std::shared_ptr<AnimationClip> clip, std::string clipName)
{
    if (!clip) return;
    if (clipName.empty()) clipName = clip->GetName();
    // A known name has its clip replaced in place, so indices held by `playing` and `queue` stay
    // valid and a running entry carries on with the new clip.
    int existing = Find(clipName);
    if (existing >= 0)
        clips[static_cast<size_t>(existing)].clip = std::move(clip);
    else
        clips.push_back({std::move(clipName), std::move(clip)});
    if (defaultClip.empty()) defaultClip = clips.front().name;
}

std::vector<std::shared_ptr<AnimationClip>> LegacyAnimation::GetClips() const
{
    std::vector<std::shared_ptr<AnimationClip>> result;
    for (const Entry& entry : clips)
        result.push_back(entry.clip);
    return result;
}

std::shared_ptr<AnimationClip> LegacyAnimation::GetClip(const std::string& clipName) const
{
    int i = Find(clipName);
    return i >= 0 ? clips[static_cast<size_t>(i)].clip : nullptr;
}

int LegacyAnimation::Find(const std::string& clipName) const
{
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return static_cast<int>(i);
    return -1;
}

// A cross-fade keeps the running entries, turns their targets to 0 and adds the new clip at weight
// 0. Without a positive fade length it is a hard cut, which also avoids dividing by zero. A fade
// of 0.5 seconds gives a rate of 2 weight per second.
void LegacyAnimation::Start(int clip, float fadeLength, bool crossFade)
{
    if (crossFade && fadeLength > 0.0f) {
        for (Playing& p : playing) {
            p.target = 0.0f;
            p.fadeRate = 1.0f / fadeLength;
        }
        playing.push_back({clip, 0.0, 0.0f, 1.0f, 1.0f / fadeLength});
    } else {
        playing.clear();
        playing.push_back({clip, 0.0, 1.0f, 1.0f, 0.0f});
    }
}

bool LegacyAnimation::Play()
{
    return !defaultClip.empty() && Play(defaultClip);
}

bool LegacyAnimation::Play(const std::string& clipName)
{
    int clip = Find(clipName);
    if (clip < 0) {
        Log::Warning("The animation '" + clipName + "' is not in the list of '" + GetName() + "'.");
        return false;
    }
    // A direct play cancels whatever was waiting; otherwise the old queue would carry on after
    // this clip.
    queue.clear();
    Start(clip, 0.0f, false);
    return true;
}

void LegacyAnimation::CrossFade(const std::string& clipName, float fadeLength)
{
    int clip = Find(clipName);
    if (clip < 0) {
        Log::Warning("The animation '" + clipName + "' is not in the list of '" + GetName() + "'.");
        return;
    }
    queue.clear();
    Start(clip, fadeLength, true);
}

void LegacyAnimation::PlayQueued(const std::string& clipName, QueueMode mode)
{
    CrossFadeQueued(clipName, 0.0f, mode);
}

void LegacyAnimation::CrossFadeQueued(const std::string& clipName, float fadeLength, QueueMode mode)
{
    int clip = Find(clipName);
    if (clip < 0) {
        Log::Warning("The animation '" + clipName + "' is not in the list of '" + GetName() + "'.");
        return;
    }
    // With nothing playing or waiting there is nothing to wait for, so the clip starts straight
    // away.
    if (mode == QueueMode::PlayNow || (playing.empty() && queue.empty())) {
        // PlayNow adds its entry without Start, because Start would clear the other clips or fade
        // them out. The queue is left alone too.
        if (mode == QueueMode::PlayNow)
            playing.push_back(
                {clip, 0.0, fadeLength > 0.0f ? 0.0f : 1.0f, 1.0f, fadeLength > 0.0f ? 1.0f / fadeLength : 0.0f});
        else
            Start(clip, fadeLength, fadeLength > 0.0f);
        return;
    }
    queue.push_back({clip, fadeLength, fadeLength > 0.0f});
}

void LegacyAnimation::Stop()
{
    playing.clear();
    queue.clear();
}

void LegacyAnimation::Stop(const std::string& clipName)
{
    int clip = Find(clipName);
    // An unknown name gives -1, which matches no entry, so the call then does nothing.
    std::erase_if(playing, [&](const Playing& p) { return p.clip == clip; });
    std::erase_if(queue, [&](const Queued& q) { return q.clip == clip; });
}

bool LegacyAnimation::IsPlaying() const
{
    return !playing.empty();
}

bool LegacyAnimation::IsPlaying(const std::string& clipName) const
{
    int clip = Find(clipName);
    return clip >= 0 && std::any_of(playing.begin(), playing.end(), [&](const Playing& p) { return p.clip == clip; });
}

float LegacyAnimation::GetTime(const std::string& clipName) const
{
    int clip = Find(clipName);
    // The time is not wrapped: a looping clip of 2 seconds reports 5 after 5 seconds.
    for (const Playing& p : playing)
        if (p.clip == clip) return static_cast<float>(p.time);
    return 0.0f;
}

SceneObject* LegacyAnimation::Resolve(const std::string& path)
{
    if (path.empty()) return &GetSceneObject();
    Transform* found = GetTransform().Find(path);
    return found ? &found->GetSceneObject() : nullptr;
}

void LegacyAnimation::Advance(float seconds)
{
    if (playing.empty() && queue.empty()) return;
    for (Playing& p : playing) {
        p.time += seconds;
        if (p.fadeRate > 0.0f) {
            float step = p.fadeRate * seconds;
            // min and max stop the weight exactly on its target. The removal test below depends on
            // a faded-out clip reaching 0.
            p.weight = p.weight < p.target ? std::min(p.target, p.weight + step) : std::max(p.target, p.weight - step);
        } else {
            p.weight = p.target;
        }
    }
    // The queue head starts when everything playing has ended (a cross-fade that much earlier).
    if (!queue.empty()) {
        const Queued& head = queue.front();
        double remaining = 0.0;
        for (const Playing& p : playing) {
            const AnimationClip& c = *clips[static_cast<size_t>(p.clip)].clip;
            // A looping clip has no end, so the huge value keeps the queue waiting until that clip
            // is stopped or has faded out. Later clips cannot lower it, because max keeps the
            // larger value.
            remaining = c.loop ? 1e30 : std::max(remaining, static_cast<double>(c.length) - p.time);
        }
        // A 2 second clip with a queued fade of 0.5 hands over once its time reaches 1.5. The
        // small tolerance absorbs rounding in the summed times.
        if (remaining <= head.fadeLength + 1e-9) {
            // Copied because erasing the front of the queue invalidates `head`.
            Queued next = head;
            queue.erase(queue.begin());
            Start(next.clip, next.fadeLength, next.crossFade && !playing.empty());
        }
    }
    samples.clear();
    for (const Playing& p : playing) {
        const AnimationClip& clip = *clips[static_cast<size_t>(p.clip)].clip;
        double length = clip.length;
        // Zero length is handled first, since fmod by 0 gives NaN. At time 2.5 a 2 second clip is
        // sampled at 0.5 if it loops, and held at 2 if not.
        double t = length <= 0.0 ? 0.0 : clip.loop ? std::fmod(p.time, length) : std::min(p.time, length);
        for (const ClipCurve& curve : clip.curves)
            if (SceneObject* object = Resolve(curve.path))
                samples.push_back({object, curve.property, curve.curve.Evaluate(static_cast<float>(t)), p.weight});
    }
    // Weighted mix per property.
    for (size_t i = 0; i < samples.size(); ++i) {
        Sample& s = samples[i];
        // Already merged into an earlier sample of the same object and property.
        if (s.object == nullptr) continue;
        float total = s.weight, sum = s.value * s.weight;
        float best = s.weight, bestValue = s.value;
        for (size_t j = i + 1; j < samples.size(); ++j) {
            Sample& o = samples[j];
            if (o.object == s.object && o.property == s.property) {
                total += o.weight;
                sum += o.value * o.weight;
                if (o.weight > best) {
                    best = o.weight;
                    bestValue = o.value;
                }
                o.object = nullptr;
            }
        }
        // Dividing by the total means weights need not add up to 1: 10 at weight 0.25 and 2 at
        // 0.75 give 4, and a lone clip fading in shows at full strength. Active cannot be
        // averaged, so the heaviest clip decides, the earlier one on a tie. With a total of 0 the
        // first sample is used.
        float value = s.property == AnimatedProperty::Active ? bestValue : total > 0.0f ? sum / total : s.value;
        WriteProperty(*s.object, s.property, value);
    }
    // Comes after the writes, so a clip that ends in this step still has its last values applied.
    std::erase_if(playing, [this](const Playing& p) {
        const AnimationClip& clip = *clips[static_cast<size_t>(p.clip)].clip;
        return (p.target <= 0.0f && p.weight <= 0.0f) || (!clip.loop && p.time >= clip.length);
    });
}

LegacyAnimation::~LegacyAnimation()
{
    // OnDisabled sets slot to -1, so a component already taken off the list has nothing to clear
    // here.
    if (slot < 0) return;
    if (auto* system = GetWorld().GetSystem<AnimatorSystem>()) system->players[static_cast<size_t>(slot)] = nullptr;
}

void LegacyAnimation::OnEnabled()
{
    AnimatorSystem& system = AnimatorSystem::Of(GetWorld());
    if (slot < 0) {
        slot = static_cast<int>(system.players.size());
        system.players.push_back(this);
    }
    if (playAutomatically) Play();
}

void LegacyAnimation::OnDisabled()
{
    AnimatorSystem& system = AnimatorSystem::Of(GetWorld());
    if (slot >= 0) {
        // The entry is nulled, not erased, because erasing would shift the entries that other
        // players' slots refer to. The next enable appends a new one.
        system.players[static_cast<size_t>(slot)] = nullptr;
        slot = -1;
    }
    Stop();
}

} // namespace Engine
