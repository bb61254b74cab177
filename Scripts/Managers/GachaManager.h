#pragma once

#include "Scripts/Config/SkinConfig.h"
#include "Scripts/Utilities/SingletonComponent.h"

#include <functional>
#include <optional>
#include <vector>

namespace Borvane {

class CatAnimation;

/// The capsule machine of the "Gacha" scene: its pool of cats that can still be won, the price of the next draw and
/// the cat that shows the prize. It lives as long as its scene is loaded.
class GachaManager final : public SingletonComponent<GachaManager> {
public:
    static void Describe(TypeBuilder<GachaManager>& type);

    /// Whether a draw succeeded, and the cat it drew (none from an empty pool).
    using GachaResult = std::function<void(bool success, std::optional<SkinData> skin)>;

    int GachaCost() const { return gachaCost; }
    bool HasGachaRemain() const { return hasGachaRemain; }

    /// Prepares a visit: the pool, the price and the scene's cat.
    void DoInitialize();
    /// Draws one cat and reports through the callback.
    void OnGacha(const GachaResult& callback);
    /// The cats that a draw can give now, in table order.
    std::vector<SkinData> GetChooseableSkins() const;

private:
    Ref<CatAnimation> avatarAnimator;
    int gachaCost = 0;
    bool hasGachaRemain = false;
};

} // namespace Borvane
