#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Config/HouseData.h"

namespace Borvane {

/// The card of one house of the track: its picture and its level.
class HouseUI final : public Component {
public:
    static void Describe(TypeBuilder<HouseUI>& type);

    void Setup(const HouseData& houseData);

private:
    Ref<Image> image;
    /// A second picture of the same house, where the card has one.
    Ref<Image> graphic;
    Ref<Label> level;
};

} // namespace Borvane
