#pragma once
// A small animated body for animator tests: an entity with a "Model/LegFL" child, an Animator,
// and a component that records the clip events reaching the entity.
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

namespace fp::test {

struct EventLog : Component {
    struct Entry {
        std::string name;
        double time;       // scaled time at the end of the frame that delivered it
        float frameDelta;  // that frame's scaled delta
    };
    std::vector<Entry> entries;

    void Listen(const std::string& name) {
        SetMessageHandler(name, [this, name] {
            entries.push_back({name, scene().time().time(), scene().time().deltaTime()});
        });
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [&](const Entry& e) { return e.name == name; }));
    }
};

inline std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, bool looping,
                                               std::initializer_list<std::pair<const char*, float>> events = {}) {
    auto clip = std::make_shared<AnimationClip>(name, length, looping);
    for (const auto& [event, time] : events) clip->AddEvent(event, time);
    return clip;
}

// A test name from a case label.
inline std::string CaseName(const char* label) {
    std::string name = label;
    for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

class AnimatorFixture : public ::testing::Test {
protected:
    AnimatorFixture() {
        scene.CreateEntity("LegFL", &scene.CreateEntity("Model", &body.transform()).transform());
    }

    Transform& Leg() { return body.FindChild("Model/LegFL")->transform(); }

    // Frames of `frameSeconds` until `seconds` of scaled time have passed.
    void RunScaled(float seconds, float frameSeconds = 1.0f / 60.0f) {
        double until = scene.time().time() + seconds - 1e-6;
        while (scene.time().time() < until) scene.Frame(frameSeconds);
    }

    Scene scene;
    Entity& body = scene.CreateEntity("Body");
    Animator& animator = body.AddComponent<Animator>();
    EventLog& events = body.AddComponent<EventLog>();
};

}  // namespace fp::test
