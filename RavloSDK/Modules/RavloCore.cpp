#include "RavloSDK/Modules/RavloCore.h"

#include "Engine/Core/Statics.h"
#include "Engine/Scene/Template.h"
#include "RavloSDK/Modules/RavloConfig.h"
#include "RavloSDK/Modules/RavloLoginSupport.h"

namespace Ravlo {

Ref<RavloCore> RavloCore::Instance() {
    return Static<Ref<RavloCore>>();
}

void RavloCore::LoadHook() {
    Instantiate("RavloPlugin")->MakePersistent();
    OpenDebugConsole();
}

void RavloCore::OpenDebugConsole() {
    if (!RavloConfig::Settings().isDebugMode) return;
    // Both the plug-in and the ad network open it; there is one console however often it is asked for.
    struct OpenedConsole {
        Ref<SceneObject> object;
    };
    Ref<SceneObject>& opened = Static<OpenedConsole>().object;
    if (opened) return;
    if (const auto console = Assets::Find<Template>("DebugConsole")) {
        opened = Instantiate(console->root);
        opened->MakePersistent();
    }
}

void RavloCore::OnCreate() {
    Static<Ref<RavloCore>>() = this;
    Object().MakePersistent();
}

void RavloCore::OnFocus(bool hasFocus) {
    if (const Ref<RavloUser> user = RavloLoginSupport::User(); hasFocus && user) user->GetMoneyAsync().Forget();
}

} // namespace Ravlo
