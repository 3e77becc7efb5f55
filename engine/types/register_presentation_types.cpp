// The render, UI and camera classes as scenes and templates name them ("Engine.MeshRenderer").
#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/bounds.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/types/register_engine_types.h"
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_pager.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite_asset.h"

namespace Engine {
namespace {

// Enum fills in the member names from the type's ENG_ENUM table when it has one. A field whose
// enum is left out here still compiles, but EnumNameOf then logs an error once for that type and
// gives its values as decimal text.
void RegisterEnums(TypeRegistry& registry)
{
    registry.Enum<PrimitiveKind>("Engine.PrimitiveKind");
    registry.Enum<BlendMode>("Engine.BlendMode");
    registry.Enum<LightKind>("Engine.LightKind");
    registry.Enum<ShadowKind>("Engine.ShadowKind");
    registry.Enum<FogMode>("Engine.FogMode");
    registry.Enum<AmbientMode>("Engine.AmbientMode");
    registry.Enum<SkyMode>("Engine.SkyMode");
    registry.Enum<TextAlignment>("Engine.TextAlignment");
    registry.Enum<TextAnchor>("Engine.TextAnchor");
    registry.Enum<SimulationSpace>("Engine.SimulationSpace");
    registry.Enum<ParticleShape>("Engine.ParticleShape");
    registry.Enum<CanvasRenderMode>("Engine.CanvasRenderMode");
    registry.Enum<ScaleMode>("Engine.ScaleMode");
    registry.Enum<ScreenMatchMode>("Engine.ScreenMatchMode");
    registry.Enum<ImageKind>("Engine.ImageKind");
    registry.Enum<FillMethod>("Engine.FillMethod");
    registry.Enum<AnimatorUpdateMode>("Engine.AnimatorUpdateMode");
    registry.Enum<CameraClearFlags>("Engine.CameraClearFlags");
}

// The order of calls matters for inheritance: Register walks up the chain of Base types and stops
// at the first one already in the registry. A base class therefore goes above the classes derived
// from it. The type of a field needs no entry when the field is added, because only its C++ type
// and codec are recorded.
void RegisterRender(TypeRegistry& registry)
{
    // The "texture" key carries a path, not a texture object: both directions go through the path
    // accessors of the material.
    registry.Register<Material>("Engine.Material")
        .Property("color", &Material::GetColor, &Material::SetColor)
        .Property("texture", &Material::GetTexturePath, &Material::SetTexturePath)
        .Property("shader", &Material::GetShader, &Material::SetShader)
        .Property("blendMode", &Material::GetBlendMode, &Material::SetBlendMode)
        .Property("emission", &Material::GetEmission, &Material::SetEmission);
    // A filter without a primitive (none, or a mesh made by code) is written as null.
    registry.Register<MeshFilter>("Engine.MeshFilter")
        .Property("primitive", &MeshFilter::GetPrimitive, [](MeshFilter& filter, std::optional<PrimitiveKind> kind) {
            // An empty optional clears the mesh, which mirrors the getter. A filter whose mesh was
            // made by code is written as null and so comes back without a mesh, and that code has
            // to build it again after loading.
            if (kind)
                filter.SetPrimitive(*kind);
            else
                filter.SetMesh(nullptr);
        });
    // Registered ahead of the concrete renderers below, so that those deriving from it can link to
    // it and list these three fields before their own. The "materials" key works on the shared
    // list of materials.
    registry.Register<Renderer>("Engine.Renderer")
        .Property("materials", &Renderer::GetSharedMaterials, &Renderer::SetSharedMaterials)
        .Property("castShadows", &Renderer::GetCastShadows, &Renderer::SetCastShadows)
        .Property("sortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder);
    // Adds no fields of its own, but the entry is still needed: it gives the class a name to be
    // found by, a link to its registered base and, if it can be default constructed, a factory.
    registry.Register<MeshRenderer>("Engine.MeshRenderer");
    // Only positions passes through a setter on loading. The other values are plain members and
    // are assigned directly, so a change that needs a reaction to one of them has to turn its
    // Field into a Property.
    registry.Register<LineRenderer>("Engine.LineRenderer")
        .Property("positions", &LineRenderer::GetPositions, &LineRenderer::SetPositions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
    // These keys repeat some of LineRenderer's, which causes no clash: FindField looks at a type's
    // own fields first and then at its bases, and never at unrelated types.
    registry.Register<TrailRenderer>("Engine.TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor);
    // Text and color load through setters while the layout values are written straight into the
    // object. Both kinds sit in one list in the order given here, which is the order GetFields
    // returns.
    registry.Register<Text3D>("Engine.Text3D")
        .Property("text", &Text3D::GetText, &Text3D::SetText)
        .Property("color", &Text3D::GetColor, &Text3D::SetColor)
        .Field("fontSize", &Text3D::fontSize)
        .Field("characterSize", &Text3D::characterSize)
        .Field("font", &Text3D::font)
        .Field("alignment", &Text3D::alignment)
        .Field("anchor", &Text3D::anchor);
    // Class makes a bare entry: no search for a base and no Bind call. That suits small value
    // records such as this one, which are used as parts of other objects.
    registry.Class<MinMax>("Engine.MinMax").Field("min", &MinMax::min).Field("max", &MinMax::max);
    registry.Class<Bounds>("Engine.Bounds").Field("center", &Bounds::center).Field("extents", &Bounds::extents);
    // A flat list of plain members, all assigned without a setter. The strings are the keys and
    // are matched exactly, including case, so renaming a member in C++ needs no change of data as
    // long as its string stays the same.
    registry.Register<ParticleSystem>("Engine.ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("lifetimeStartColor", &ParticleSystem::lifetimeStartColor)
        .Field("lifetimeEndColor", &ParticleSystem::lifetimeEndColor)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("lifetimeStartSize", &ParticleSystem::lifetimeStartSize)
        .Field("lifetimeEndSize", &ParticleSystem::lifetimeEndSize);
    // The first key is "kind", after the member, and its value belongs to the LightKind enum
    // registered above if the member has that type.
    registry.Register<Light>("Engine.Light")
        .Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadows", &Light::shadows)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
    // The registered name differs from the C++ one. Text lookups find this record as
    // "Engine.RenderSettings" or "RenderSettings", while "RenderSettingsData" matches neither its
    // full nor its short name. Lookups by C++ type are not affected.
    registry.Class<RenderSettingsData>("Engine.RenderSettings")
        .Field("fog", &RenderSettingsData::fog)
        .Field("fogMode", &RenderSettingsData::fogMode)
        .Field("fogColor", &RenderSettingsData::fogColor)
        .Field("fogStart", &RenderSettingsData::fogStart)
        .Field("fogEnd", &RenderSettingsData::fogEnd)
        .Field("fogDensity", &RenderSettingsData::fogDensity)
        .Field("ambientMode", &RenderSettingsData::ambientMode)
        .Field("ambientLight", &RenderSettingsData::ambientLight)
        .Field("ambientSkyColor", &RenderSettingsData::ambientSkyColor)
        .Field("ambientEquatorColor", &RenderSettingsData::ambientEquatorColor)
        .Field("ambientGroundColor", &RenderSettingsData::ambientGroundColor)
        .Field("ambientIntensity", &RenderSettingsData::ambientIntensity)
        .Field("skyMode", &RenderSettingsData::skyMode)
        .Field("skyColor", &RenderSettingsData::skyColor)
        .Field("skyTopColor", &RenderSettingsData::skyTopColor)
        .Field("skyHorizonColor", &RenderSettingsData::skyHorizonColor)
        .Field("skyBottomColor", &RenderSettingsData::skyBottomColor)
        .Field("skybox", &RenderSettingsData::skybox);
    // Every value here loads through its setter, one call per key. Each setter therefore runs
    // while other values of the same camera may still be the old ones, and should not depend on a
    // partner such as the far plane having been loaded first.
    registry.Register<Camera>("Engine.Camera")
        .Property("orthographic", &Camera::IsOrthographic, &Camera::SetOrthographic)
        .Property("fieldOfView", &Camera::GetFieldOfView, &Camera::SetFieldOfView)
        .Property("orthographicSize", &Camera::GetOrthographicSize, &Camera::SetOrthographicSize)
        .Property("nearClipPlane", &Camera::GetNearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::GetFarClipPlane, &Camera::SetFarClipPlane)
        .Property("clearFlags", &Camera::GetClearFlags, &Camera::SetClearFlags)
        .Property("backgroundColor", &Camera::GetBackgroundColor, &Camera::SetBackgroundColor)
        .Property("rect", &Camera::GetRect, &Camera::SetRect)
        .Property("depth", &Camera::GetDepth, &Camera::SetDepth)
        .Property("cullingMask", &Camera::GetCullingMask, &Camera::SetCullingMask);

    // Virtual-camera rigs: the pipeline stages' settings are flat fields of the rig.
    registry.Class<NoiseChannel>("Engine.NoiseChannel")
        .Field("amplitude", &NoiseChannel::amplitude)
        .Field("frequency", &NoiseChannel::frequency);
    // Most of these settings live in the lens or in the body, aim and noise stages, not in the rig
    // itself. The lambdas reach through to them, so the data sees one flat object: "followDamping"
    // is the damping of the body and "lookAtDamping" that of the aim. Follow and lookAt are
    // wrapped in a Ref on the way out and unwrapped on the way in.
    registry.Register<VirtualCamera>("Engine.VirtualCamera")
        .Property("priority", &VirtualCamera::GetPriority, &VirtualCamera::SetPriority)
        .Property(
            "follow", [](const VirtualCamera& camera) { return Ref<Transform>(camera.GetFollow()); },
            [](VirtualCamera& camera, Ref<Transform> target) { camera.SetFollow(target.Get()); })
        .Property(
            "lookAt", [](const VirtualCamera& camera) { return Ref<Transform>(camera.GetLookAt()); },
            [](VirtualCamera& camera, Ref<Transform> target) { camera.SetLookAt(target.Get()); })
        .Property(
            "fieldOfView", [](const VirtualCamera& camera) { return camera.GetLens().fieldOfView; },
            [](VirtualCamera& camera, float value) { camera.GetLens().fieldOfView = value; })
        .Property(
            "followOffset", [](const VirtualCamera& camera) { return camera.GetBody().GetFollowOffset(); },
            [](VirtualCamera& camera, Vector3 value) { camera.GetBody().SetFollowOffset(value); })
        .Property(
            "followDamping", [](const VirtualCamera& camera) { return camera.GetBody().GetDamping(); },
            [](VirtualCamera& camera, Vector3 value) { camera.GetBody().SetDamping(value); })
        .Property(
            "lookAtOffset", [](const VirtualCamera& camera) { return camera.GetAim().GetTrackedObjectOffset(); },
            [](VirtualCamera& camera, Vector3 value) { camera.GetAim().SetTrackedObjectOffset(value); })
        .Property(
            "lookAtDamping", [](const VirtualCamera& camera) { return camera.GetAim().GetDamping(); },
            [](VirtualCamera& camera, float value) { camera.GetAim().SetDamping(value); })
        .Property(
            "amplitudeGain", [](const VirtualCamera& camera) { return camera.GetNoise().GetAmplitudeGain(); },
            [](VirtualCamera& camera, float value) { camera.GetNoise().SetAmplitudeGain(value); })
        .Property(
            "frequencyGain", [](const VirtualCamera& camera) { return camera.GetNoise().GetFrequencyGain(); },
            [](VirtualCamera& camera, float value) { camera.GetNoise().SetFrequencyGain(value); })
        .Property(
            "positionNoise", [](const VirtualCamera& camera) { return camera.GetNoise().PositionChannels(); },
            [](VirtualCamera& camera, std::vector<NoiseChannel> value) {
                // Replaces the whole list. The getter lambda returns a copy, so decoding works on
                // that copy and the rig's channels change only here, once the data has been read
                // without an error.
                camera.GetNoise().PositionChannels() = std::move(value);
            })
        .Property(
            "rotationNoise", [](const VirtualCamera& camera) { return camera.GetNoise().RotationChannels(); },
            [](VirtualCamera& camera, std::vector<NoiseChannel> value) {
                // Same replacement for the rotation channels. The two lists are independent, so
                // data that holds only one of the keys leaves the other list alone.
                camera.GetNoise().RotationChannels() = std::move(value);
            });
    // Registered without fields so that extension classes registered later have an ancestor to
    // link to. It gets a factory only if the class is concrete and default constructible.
    registry.Register<VirtualCameraExtension>("Engine.VirtualCameraExtension");
    // The data exposes just the duration of the default blend, under the flat key "blendSeconds".
    registry.Register<CameraBrain>("Engine.CameraBrain")
        .Property("ignoreTimeScale", &CameraBrain::GetIgnoreTimeScale, &CameraBrain::SetIgnoreTimeScale)
        .Property(
            "blendSeconds", [](const CameraBrain& brain) { return brain.GetDefaultBlend().seconds; },
            [](CameraBrain& brain, float seconds) {
                // Starts from a copy of the present blend so that its other settings survive.
                // Building a new CameraBlend from the seconds alone would reset them to their
                // defaults on every load.
                CameraBlend blend = brain.GetDefaultBlend();
                blend.seconds = seconds;
                // The edit above touched only the local copy, so the brain sees the new duration
                // only through this call.
                brain.SetDefaultBlend(blend);
            });
}

// Bases come before derived classes here too: Graphic stands above the drawable elements and
// Selectable above the controls, so that a class deriving from one of them finds it in the
// registry.
void RegisterUi(TypeRegistry& registry)
{
    // A plain record without base or Bind. Its short name is "Rect", and FindByName accepts a
    // short name only while exactly one registered class has it.
    registry.Class<Rect>("Engine.Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
    // A sprite is described by two members, the texture and the region, which are read and written
    // separately.
    registry.Class<Sprite>("Engine.Sprite").Field("texture", &Sprite::texture).Field("region", &Sprite::region);
    // The five values are stored as they are set, relative to anchors and pivot; no final
    // rectangle is listed here.
    registry.Register<RectTransform>("Engine.RectTransform")
        .Property("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::GetPivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition);
    // Its sortingOrder is a plain member, unlike the key of the same name on Renderer, which goes
    // through a getter and a setter.
    registry.Register<Canvas>("Engine.Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
    registry.Register<CanvasScaler>("Engine.CanvasScaler")
        .Field("scaleMode", &CanvasScaler::scaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    // Alpha alone has a setter to run on loading; the three flags are assigned directly.
    registry.Register<CanvasGroup>("Engine.CanvasGroup")
        .Property("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksPointer", &CanvasGroup::blocksPointer)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    registry.Register<RectMask>("Engine.RectMask");
    // Color uses its setter, so loading a color has the same effects as changing it in code. A
    // class linked to Graphic lists color and pointerTarget before its own fields.
    registry.Register<Graphic>("Engine.Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("pointerTarget", &Graphic::pointerTarget);
    // Sprite and fillAmount go through setters, the rest are plain members. Calls to Field and
    // Property may be mixed freely, and fillAmount keeps its place between fillClockwise and
    // preserveAspect.
    registry.Register<Image>("Engine.Image")
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Field("kind", &Image::kind)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Property("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount)
        .Field("preserveAspect", &Image::preserveAspect);
    registry.Register<RawImage>("Engine.RawImage").Field("uvRect", &RawImage::uvRect);
    registry.Register<TextLabel>("Engine.TextLabel")
        .Property("text", &TextLabel::GetText, &TextLabel::SetText)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("font", &TextLabel::font)
        .Field("alignment", &TextLabel::alignment)
        .Field("wordWrap", &TextLabel::wordWrap)
        .Field("bold", &TextLabel::bold);
    // These colors are shared by the controls that link to this entry, so Button and the others
    // need not list them again.
    registry.Register<Selectable>("Engine.Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("selectedColor", &Selectable::selectedColor)
        .Field("disabledColor", &Selectable::disabledColor);
    // Press takes no argument as long as it is declared without one: the stored argument is then
    // ignored, and invokeWith calls it whatever the type of the raised value and returns true.
    registry.Register<Button>("Engine.Button").Field("onClick", &Button::onClick).Method("Press", &Button::Press);
    // Content and viewport are the parts the view works with; all seven entries are plain members,
    // so loading them triggers no code in the view.
    registry.Register<ScrollView>("Engine.ScrollView")
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate);
    registry.Register<ScrollPager>("Engine.ScrollPager")
        .Field("pages", &ScrollPager::pages)
        .Field("horizontal", &ScrollPager::horizontal)
        .Field("swipeSpeed", &ScrollPager::swipeSpeed)
        .Field("settleRate", &ScrollPager::settleRate);
    // Loading and bound calls use different setters on purpose of their names: data goes through
    // SetIsOnWithoutNotify, a designer's call through SetIsOn. A raised value reaches a method
    // with a parameter only if its type matches that parameter exactly; otherwise invokeWith
    // returns false.
    registry.Register<Toggle>("Engine.Toggle")
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

// Clips and controllers are written as their resource paths.
void RegisterAudioAndAnimation(TypeRegistry& registry)
{
    // The clip and the playback values load through setters. PlayOnEnable is a plain flag that is
    // only stored at this point.
    registry.Register<AudioSource>("Engine.AudioSource")
        .Property("clip", &AudioSource::GetClip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::GetVolume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::GetPitch, &AudioSource::SetPitch)
        .Property("loop", &AudioSource::GetLoop, &AudioSource::SetLoop)
        .Property("mute", &AudioSource::GetMute, &AudioSource::SetMute)
        .Property("useScaledTime", &AudioSource::GetUseScaledTime, &AudioSource::SetUseScaledTime)
        .Field("playOnEnable", &AudioSource::playOnEnable);
    registry.Register<AudioListener>("Engine.AudioListener");
    // The controller is exposed as text, so the entry needs its own pair of lambdas to turn the
    // object into a path and back.
    registry.Register<Animator>("Engine.Animator")
        .Property(
            "controller",
            [](const Animator& animator) {
                // No controller is written as an empty string, which the setter below turns back
                // into null, so that state survives a save and a load.
                return animator.GetController() ? animator.GetController()->GetResourcePath() : std::string();
            },
            [](Animator& animator, const std::string& path) {
                // The empty path is tested first so that Load is never asked for a resource
                // without a name.
                animator.SetController(path.empty() ? nullptr : AnimatorController::Load(path));
            })
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable);
    // Clips are exchanged as a list of paths, while defaultClip and playAutomatically are plain
    // members.
    registry.Register<LegacyAnimation>("Engine.LegacyAnimation")
        .Property(
            "clips",
            [](const LegacyAnimation& player) {
                std::vector<std::string> paths;
                // Leaves out empty slots and clips without a resource path, since a path is all
                // that the setter has to load them from. With three clips of which one has no
                // path, two entries are written, in the order of GetClips.
                for (const auto& clip : player.GetClips())
                    if (clip && !clip->GetResourcePath().empty()) paths.push_back(clip->GetResourcePath());
                return paths;
            },
            [](LegacyAnimation& player, const std::vector<std::string>& paths) {
                for (const std::string& path : paths)
                    player.AddClip(AnimationClip::Load(path)); // a missing clip is logged and skipped
            })
        .Field("defaultClip", &LegacyAnimation::defaultClip)
        .Field("playAutomatically", &LegacyAnimation::playAutomatically);
}

} // namespace

// Runs the groups in an order that puts base classes first. Each call refills existing entries, so
// a second run changes neither the number of types nor their positions.
void RegisterPresentationTypes(TypeRegistry& registry)
{
    RegisterEnums(registry);
    RegisterRender(registry);
    RegisterUi(registry);
    RegisterAudioAndAnimation(registry);
    // The asset is its own class around one Sprite member, separate from the bare "Engine.Sprite"
    // record, and the two have different short names.
    registry.Register<SpriteAsset>("Engine.SpriteAsset").Field("sprite", &SpriteAsset::sprite);
    // Comes after RegisterUi, so a base such as Selectable is already there to link to. Register
    // runs the Bind function of a class first if it has one, and the fields named here are added
    // behind those.
    registry.Register<Slider>("Engine.Slider")
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("wholeNumbers", &Slider::wholeNumbers);
    // Three plain members; like the slider, it relies on RegisterUi having run for any UI base it
    // links to.
    registry.Register<Joystick>("Engine.Joystick")
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("handle", &Joystick::handle);
}

} // namespace Engine
