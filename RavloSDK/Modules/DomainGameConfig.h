#pragma once

#include "Engine/Core/Reflection.h"
#include "RavloSDK/Modules/GoogleSheetConfigSO.h"
#include "RavloSDK/Namespace.h"

namespace Ravlo {

struct DomainConfigData {
    static void Describe(TypeBuilder<DomainConfigData>& type) {
        type.Field("packageID", &DomainConfigData::packageID)
            .Field("devDomain", &DomainConfigData::devDomain)
            .Field("prdDomain", &DomainConfigData::prdDomain)
            .Field("probePage", &DomainConfigData::probePage);
    }

    std::string packageID;
    std::optional<std::string> devDomain;
    /// The back-end's base address, in place of the built-in one.
    std::optional<std::string> prdDomain;
    /// The page that connectivity probes request, in place of the back-end's own.
    std::optional<std::string> probePage;
};

/// The back-end's addresses.
class DomainGameConfig : public GoogleSheetConfigSO<DomainConfigData> {
public:
    static void Describe(TypeBuilder<DomainGameConfig>& type) {
        type.Field("domainConfig", &DomainGameConfig::domainConfig);
    }

    DomainConfigData& DomainConfig() { return domainConfig; }

private:
    DomainConfigData domainConfig;
};

} // namespace Ravlo
