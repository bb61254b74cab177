#include "Services/Local/LocalServices.h"

#include "Engine/Core/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/World.h"
#include "Services/Local/LocalAdNetwork.h"
#include "Services/Local/LocalAnalytics.h"
#include "Services/Local/LocalDevice.h"
#include "Services/Local/LocalOffer.h"
#include "Services/Local/LocalOfferwall.h"
#include "Services/Local/LocalSheet.h"
#include "Services/Local/LocalStore.h"

namespace Services {

using namespace Engine;

void ProvideLocalServices(Runtime& runtime, const PartnerLink& partners) {
    runtime.Provide<IDevice>(std::make_shared<LocalDevice>(Application::DataFolder()));
    runtime.Provide<IAnalytics>(std::make_shared<LocalAnalytics>(Application::DataFolder()));
    runtime.Provide<IAdNetwork>(std::make_shared<LocalAdNetwork>(partners));

    World::Register<LocalOffer, LocalSheet>();
    runtime.Provide<IStore>(std::make_shared<LocalStore>(partners.sharedKey, Application::DataFolder()));
    runtime.Provide<Offerwalls>(
        std::make_shared<Offerwalls>(std::make_shared<LocalOfferwall>("tapJoy", "TapjoyWall", partners),
                                     std::make_shared<LocalOfferwall>("fyber", "FyberWall", partners)));
}

} // namespace Services
