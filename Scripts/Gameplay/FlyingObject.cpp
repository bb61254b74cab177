/*
 * Holds what stage movers share: the base initialisation records only the block kind and ignores
 * its other arguments, so movement has to come from an override, and the body can be destroyed
 * separately.
 */
#include "Scripts/Gameplay/FlyingObject.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/SortingGroup.h"

namespace Borvane {

void FlyingObject::Describe(TypeBuilder<FlyingObject>& type) {
    type.Field("rigidbody", &FlyingObject::rigidbody)
        .Field("animator", &FlyingObject::animator)
        .Field("sortingGroup", &FlyingObject::sortingGroup);
}

void FlyingObject::DoInitialize(const SpawnData*, int, ePlatformType type, float, Callback<>, Vec3) {
    tofuType = type;
}

void FlyingObject::DestroyRigidbody() {
    if (rigidbody) rigidbody->Destroy();
}

} // namespace Borvane
