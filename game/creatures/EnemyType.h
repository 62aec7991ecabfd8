#pragma once
// Where a creature may be placed. The number values are part of the contract with the content.
namespace fp {

enum class EnemyType {
    kWater = 0,
    kLand = 1,
    kBoth = 2,
    kNone = 3,
};

}  // namespace fp
