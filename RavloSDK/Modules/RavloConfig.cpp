/*
 * Describes the settings for reflection and finds them, with built-in defaults to fall back on.
 */
#include "RavloSDK/Modules/RavloConfig.h"

#include "Engine/Core/Statics.h"

namespace Ravlo {

void RavloConfig::Describe(TypeBuilder<RavloConfig>& type) {
    type.Field("version", &RavloConfig::version)
        .Field("isDebugMode", &RavloConfig::isDebugMode)
        .Field("isFakeServer", &RavloConfig::isFakeServer)
        .Field("gameConfig", &RavloConfig::gameConfig);
}

Asset<RavloConfig> RavloConfig::Instance() {
    auto& instance = Static<Asset<RavloConfig>>();
    // Only a found asset is kept. After a miss the next call searches again.
    if (!instance) instance = Assets::Find<RavloConfig>("RavloConfig");
    return instance;
}

RavloConfig& RavloConfig::Settings() {
    // A type of its own keeps these defaults apart from anything else held in Static.
    struct Defaults {
        RavloConfig settings;
    };
    const Asset<RavloConfig> instance = Instance();
    return instance ? *instance : Static<Defaults>().settings;
}

} // namespace Ravlo
