/*
 * Turns each lifecycle hook into a "label:hook" line in a journal that several recorders can
 * share, so the order of calls across components can be compared as one list. The tick hooks also
 * count themselves.
 */
#pragma once
// A component that writes every hook it receives into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace fp::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    // Keeps a pointer only, so the journal must outlive the recorder, including its destroy hook.
    Recorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    int frames = 0;
    int lateFrames = 0;
    int physicsTicks = 0;

protected:
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        ++frames;
        Note("frame");
    }
    void OnLateFrame() override {
        ++lateFrames;
        Note("late");
    }
    void OnPhysicsTick() override {
        ++physicsTicks;
        Note("physics");
    }

    // Open to subclasses, which can add lines of their own between the hooks.
    void Note(const std::string& hook) { journal_->push_back(label_ + ":" + hook); }

private:
    Journal* journal_;
    std::string label_;
};

}  // namespace fp::test
