#include "Services/Local/LocalServices.h"

#include "Engine/Core/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Services/Local/LocalAnalytics.h"
#include "Services/Local/LocalDevice.h"

namespace Services {

using namespace Engine;

void ProvideLocalServices(Runtime& runtime, const PartnerLink& partners) {
    runtime.Provide<IDevice>(std::make_shared<LocalDevice>(Application::DataFolder()));
    runtime.Provide<IAnalytics>(std::make_shared<LocalAnalytics>(Application::DataFolder()));
    runtime.Provide<IAdNetwork>(std::make_shared<LocalAdNetwork>(partners));
}

} // namespace Services
