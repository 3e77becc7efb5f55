// virtual_camera_handler.h: the game's two virtual cameras (main and raft), shared through an asset
// so the raft event can point the raft camera at the raft and switch it on and off.
// Sections: VirtualCamerasContainer, VirtualCameraHandler
#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/component.h"
#include "engine/resources/data_asset.h"
#include "engine/types/type_registry.h"

namespace Keelhart::Tidewall::Runtime::VirtualCameras {

class VirtualCamerasContainer final : public ::Engine::DataAsset {
    ENG_OBJECT(VirtualCamerasContainer, ::Engine::DataAsset)
public:
    ::Engine::VirtualCamera* Main() const { return _main.Get(); }
    ::Engine::VirtualCamera* Raft() const { return _raft.Get(); }
    void Init(::Engine::VirtualCamera* main, ::Engine::VirtualCamera* raft)
    {
        _main = ::Engine::Ref<::Engine::VirtualCamera>(main);
        _raft = ::Engine::Ref<::Engine::VirtualCamera>(raft);
    }
    static void Bind(::Engine::TypeBuilder<VirtualCamerasContainer>&) {}

private:
    ::Engine::Ref<::Engine::VirtualCamera> _main;
    ::Engine::Ref<::Engine::VirtualCamera> _raft;
};

class VirtualCameraHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(VirtualCameraHandler, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<VirtualCameraHandler>& type);

protected:
    void OnCreated() override
    {
        if (_virtualCamerasContainer) _virtualCamerasContainer->Init(_main.Get(), _raft.Get());
    }

private:
    ::Engine::Ref<::Engine::VirtualCamera> _main;
    ::Engine::Ref<::Engine::VirtualCamera> _raft;
    ::Engine::Ref<VirtualCamerasContainer> _virtualCamerasContainer;
};

} // namespace Keelhart::Tidewall::Runtime::VirtualCameras
