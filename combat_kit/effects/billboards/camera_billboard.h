// camera_billboard.h: keeps its object turned like the main camera (taken when created), each
// frame: world rotation = camera rotation × Euler(`rotationOffset`). Without a camera it stays.
#pragma once

#include "combat_kit/effects/billboards/billboard_base.h"
#include "engine/math.h"
#include "engine/types/type_registry.h"

namespace Misc::Billboards {

class CameraBillboard final : public BillboardBase {
    ENG_OBJECT(CameraBillboard, BillboardBase)
public:
    ::Engine::Vector3 rotationOffset{0.0f};

    static void Bind(::Engine::TypeBuilder<CameraBillboard>& type);

protected:
    void OnCreated() override;
    void OnFrame() override { LookAtTarget(); }
    void LookAtTarget() override;
};

} // namespace Misc::Billboards
