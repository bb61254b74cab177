/*
 * Keeps one plug-in component reachable for the whole run, and turns a return of focus into a
 * balance request.
 */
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
    if (const auto console = Assets::Find<Template>("DebugConsole")) Instantiate(console->root)->MakePersistent();
}

void RavloCore::OnCreate() {
    // The newest component takes the place of any earlier one. Until one is created, Instance
    // gives an empty reference.
    Static<Ref<RavloCore>>() = this;
    Object().MakePersistent();
}

void RavloCore::OnFocus(bool hasFocus) {
    // Losing focus does nothing, nor does gaining it before there is an account. Nobody awaits the
    // request.
    if (const Ref<RavloUser> user = RavloLoginSupport::User(); hasFocus && user) user->GetMoneyAsync().Forget();
}

} // namespace Ravlo
