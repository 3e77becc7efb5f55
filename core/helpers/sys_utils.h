// sys_utils.h: values scaled from the 1080 × 1920 reference screen to the real one.
//
// GetFloatValueProportionatelyTargetScreenWidth(v) = (v / 1080 × v) / (v / screen width), which is
// v × screen width / 1080 for any v but 0 (0 / 0: not a number); the height form uses 1920 and the
// screen height.
#pragma once

#include "engine/component.h"

class SysUtils final : public ::Engine::Behaviour {
    ENG_OBJECT(SysUtils, ::Engine::Behaviour)
public:
    static inline int targetWidth = 1080;
    static inline int targetHeight = 1920;

    /// The last created; absent once destroyed.
    static SysUtils* Instance() { return _instance.Get(); }

    static float GetFloatValueProportionatelyTargetScreenWidth(float curVal);
    static float GetFloatValueProportionatelyTargetScreenHeight(float curVal);

protected:
    void OnCreated() override { _instance = this; }

private:
    static inline ::Engine::Ref<SysUtils> _instance;
};
