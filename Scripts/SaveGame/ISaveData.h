#pragma once

#include "Engine/Core/Tracked.h"
#include "Engine/Core/Type.h"
#include "Scripts/Namespace.h"

namespace Borvane {

/// What the SaveGameManager asks of whatever it stores.
class ISaveData {
public:
    /// A described record of any type.
    struct Record {
        const Type& type;
        const void* address;
    };

    virtual ~ISaveData() = default;

    virtual Record GetData() const = 0;
    /// Takes the JSON of a saved record, or the empty text when there is none.
    virtual void SetData(const std::string& data) = 0;
    virtual void OnAllDataLoaded() = 0;
    virtual void RegisterSaveData() = 0;
    virtual void SaveToServer() = 0;

    /// Whether the record differs from the last save.
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool value) = 0;

    /// Throws when the text is no record that SetData could read. It changes nothing.
    virtual void CheckData(const std::string& data) const = 0;
    /// Lets a Ref hold the object.
    virtual std::shared_ptr<const Lifeline> GetLifeline() const = 0;
};

} // namespace Borvane
