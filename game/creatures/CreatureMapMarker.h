#pragma once
// What a creature asks of the minimap placer on its root. The maps work's MiniMapItemPlacer
// implements it; a creature without one shows on no map.
namespace fp {

class CreatureMapMarker {
public:
    virtual ~CreatureMapMarker() = default;

    virtual void CreateMiniMapItem() = 0;
    virtual void DestroyMiniMapItem() = 0;
};

}  // namespace fp
