#pragma once
// A headless scene with one 1280x720 canvas (one layout unit per pixel), scripted input routed
// through the input system, and helpers to place widgets by their screen rect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace fp::test {

// Places a rect by its bottom-left corner and size, relative to the parent's bottom-left.
inline void Place(RectTransform& rect, Rect where) {
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.pivot = Vector2::Zero();
    rect.anchoredPosition = where.Position();
    rect.sizeDelta = where.Size();
}

// Logs the pointer events it takes as "name:kind".
class PointerLog : public Component, public PointerHandler {
public:
    PointerLog(std::string label, PointerEventMask mask, std::vector<std::string>* log)
        : label_(std::move(label)), mask_(mask), log_(log) {}
    PointerEventMask HandledPointerEvents() const override { return mask_; }
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }
    void OnBeginDrag(const PointerEventData&) override { Write("begin"); }
    void OnDrag(const PointerEventData&) override { Write("drag"); }
    void OnEndDrag(const PointerEventData&) override { Write("end"); }

private:
    void Write(const char* kind) { log_->push_back(label_ + ":" + kind); }
    std::string label_;
    PointerEventMask mask_;
    std::vector<std::string>* log_;
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        InputSystem::Of(scene).SetSource(&script);
        events = &UiEventSystem::Of(scene);
        Entity& root = CreateUiEntity(scene, "Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->SetPixelSize({1280, 720});
    }

    Entity& Panel(const std::string& name, Rect where, Entity* parent = nullptr) {
        Entity& entity = CreateUiEntity(scene, name, parent ? parent : &canvas->entity());
        Place(*entity.GetComponent<RectTransform>(), where);
        entity.AddComponent<Image>();
        return entity;
    }

    void Tap(Vector2 at, int finger = 0) {
        script.TouchDown(finger, at);
        scene.Step(1);
        script.TouchUp(finger, at);
        scene.Step(1);
    }

    ScriptedInput script;  // outlives the scene that reads it
    Scene scene;
    UiEventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace fp::test
