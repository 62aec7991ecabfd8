#pragma once
// Gives each test a fresh in-memory progress store and puts the previous one back afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/PreferenceMemoryStore.h"
#include "engine/platform/Preferences.h"
#include "game/gameflow/MyDataController.h"

namespace fp::test {

class StoreFixture : public ::testing::Test {
protected:
    StoreFixture() {
        previous_ = Preferences::ReleaseShared();
        Preferences::SetShared(std::make_unique<MemoryPreferenceStore>());
        MyDataController::ResetProcessState();
    }
    ~StoreFixture() override { Preferences::SetShared(std::move(previous_)); }

    PreferenceStore& store() { return Preferences::Shared(); }

private:
    std::unique_ptr<PreferenceStore> previous_;
};

}  // namespace fp::test
