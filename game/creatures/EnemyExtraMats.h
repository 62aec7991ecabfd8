#pragma once
// Gives each newly initialised creature one of a few materials.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class EnemyActions;
class Material;
class Renderer;

class EnemyExtraMats : public Component {
public:
    std::vector<std::shared_ptr<Material>> enemyExtraMats;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnInitialized(Renderer& renderer);

    Ref<EnemyActions> enemyActions_;
};

}  // namespace fp
