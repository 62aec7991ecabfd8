// What the dump records for the engine's own component kinds.
#include "app/StateDump.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/sky/SkyClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/MovementJoystick.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace fp::app {
namespace {

using nlohmann::json;

// A braced list of plain numbers becomes a JSON array, so a colour reads as [r, g, b, a] and a
// vector as [x, y].
json Json(Color c) { return {c.r, c.g, c.b, c.a}; }
json Json(Vector2 v) { return {v.x, v.y}; }
// Here each inner pair starts with a string, which makes nlohmann::json build an object with named
// fields instead of an array.
json Json(const Rect& r) { return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }

// There is no default case, so a compiler that checks enum switches can point out a state added
// later. The "?" covers a number that matches none of the cases.
const char* StateName(Selectable::State state) {
    switch (state) {
        case Selectable::State::kNormal: return "normal";
        case Selectable::State::kHighlighted: return "highlighted";
        case Selectable::State::kPressed: return "pressed";
        case Selectable::State::kDisabled: return "disabled";
    }
    return "?";
}

}  // namespace

// The static flag makes repeated calls do nothing, so each writer below is registered once per
// process. A writer gets the component as const and fills in the fields of the JSON value it is
// handed.
void StateDump::RegisterEngineWriters() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    Register<Camera>([](const Camera& c, json& out) {
        out["fieldOfView"] = c.fieldOfView;
        out["depth"] = c.depth;
        out["orthographic"] = c.orthographic;
        out["rendersToTexture"] = c.targetTexture != nullptr;
        out["cullingMask"] = c.cullingMask;
    });
    // kTypes is indexed by the enum's number, so its order must follow that of the light types,
    // and a new type needs a name here. The shadows field is the number of what EffectiveShadows()
    // answers.
    Register<Light>([](const Light& l, json& out) {
        static const char* kTypes[] = {"directional", "point", "spot"};
        out["lightType"] = kTypes[static_cast<int>(l.type)];
        out["color"] = Json(l.color);
        out["intensity"] = l.intensity;
        out["shadows"] = static_cast<int>(l.EffectiveShadows());
    });
    // An empty material slot is written as "" and not skipped, so positions in the list match the
    // renderer's slots: a null second slot of three gives a name, "", and a name.
    Register<Renderer>([](const Renderer& r, json& out) {
        json passes = json::array();
        for (const auto& material : r.sharedMaterials()) passes.push_back(material ? material->name : "");
        out["materials"] = passes;
        out["visible"] = r.isVisible();
    });
    // A renderer without a mesh is written as an empty name with 0 triangles, so both fields are
    // present either way. Materials and visibility are left to the Renderer writer above.
    Register<MeshRenderer>([](const MeshRenderer& r, json& out) {
        const Mesh* mesh = r.mesh();
        out["mesh"] = mesh ? mesh->name() : "";
        out["triangles"] = mesh ? mesh->triangleCount() : 0;
    });
    // Only the number of trail points is kept, not their positions; the particle writer below does
    // the same with its particles.
    Register<TrailRenderer>([](const TrailRenderer& t, json& out) {
        out["points"] = t.points().size();
        out["emitting"] = t.emitting;
    });
    Register<ParticleSystem>([](const ParticleSystem& p, json& out) {
        out["playing"] = p.isPlaying();
        out["emitting"] = p.isEmitting();
        out["particles"] = p.particleCount();
    });
    Register<AudioSource>([](const AudioSource& a, json& out) {
        out["clip"] = a.clip() ? a.clip()->name() : "";
        out["isPlaying"] = a.isPlaying();
        out["volume"] = a.volume();
        out["mute"] = a.mute();
        out["loop"] = a.loop();
        out["time"] = a.time();
    });
    // The weather goes out as the enum's number, so reordering that enum changes what a dump
    // means.
    Register<SkyClock>([](const SkyClock& s, json& out) {
        out["hour"] = s.hour();
        out["day"] = s.day();
        out["isDay"] = s.IsDay();
        out["weather"] = static_cast<int>(s.weather());
    });
    Register<Canvas>([](const Canvas& c, json& out) {
        out["sortOrder"] = c.sortOrder;
        out["scaleFactor"] = c.scaleFactor();
    });
    // This is the same ScreenRect() whose centre a script's @Widget touches, so a dump shows where
    // such a touch would land.
    Register<RectTransform>([](const RectTransform& r, json& out) { out["screenRect"] = Json(r.ScreenRect()); });
    Register<Graphic>([](const Graphic& g, json& out) {
        out["color"] = Json(g.DrawColor());
        out["raycastTarget"] = g.raycastTarget;
    });
    // fillAmount is written for every image, so read it together with filled, which is true for
    // the kFilled type alone.
    Register<Image>([](const Image& i, json& out) {
        out["sprite"] = i.sprite.name;
        out["filled"] = i.type == Image::Type::kFilled;
        out["fillAmount"] = i.fillAmount();
    });
    Register<Text>([](const Text& t, json& out) {
        out["text"] = t.text;
        out["fontSize"] = t.fontSize;
    });
    Register<Selectable>([](const Selectable& s, json& out) {
        out["interactable"] = s.interactable();
        out["state"] = StateName(s.state());
    });
    Register<Toggle>([](const Toggle& t, json& out) { out["isOn"] = t.isOn(); });
    // The limits go beside the value because it means little without them: 30 is halfway on a
    // slider from 0 to 60 but the end of one from 0 to 30.
    Register<Slider>([](const Slider& s, json& out) {
        out["value"] = s.value();
        out["minValue"] = s.minValue();
        out["maxValue"] = s.maxValue();
    });
    Register<InputField>([](const InputField& f, json& out) {
        out["text"] = f.text();
        out["focused"] = f.isFocused();
    });
    Register<ProgressBar>([](const ProgressBar& p, json& out) { out["fillAmount"] = p.fillAmount(); });
    Register<MovementJoystick>([](const MovementJoystick& j, json& out) {
        out["value"] = Json(j.value());
        out["dragging"] = j.isDragging();
    });
}

}  // namespace fp::app
