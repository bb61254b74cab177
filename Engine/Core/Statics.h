#pragma once

#include "Engine/Core/Current.h"

#include <memory>
#include <vector>

namespace Engine {

/// Holds, by type, the outside services and the state behind static accessors, so that both end with the Runtime.
class Statics : public Current<Statics> {
public:
    ~Statics() { Clear(); }

    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(&key<T>));
    }

    template <class T>
    T& Add(std::shared_ptr<T> value) {
        T& added = *value;
        entries.push_back({&key<T>, std::move(value)});
        return added;
    }

    /// Destroys the newest first, since it may rely on the older ones.
    void Clear();

private:
    struct Entry {
        const void* key;
        std::shared_ptr<void> value;
    };

    void* Find(const void* wanted) const;

    template <class T>
    static inline char key = 0;

    std::vector<Entry> entries;
};

/// The Runtime's one T, made on first use. This takes the place of a static variable.
template <class T>
T& Static() {
    Statics& statics = Statics::Get();
    if (T* existing = statics.Find<T>()) return *existing;
    return statics.Add(std::make_shared<T>());
}

/// The implementation of an interface that was given to Runtime::Provide.
template <class Interface>
Interface& Service() {
    if (auto* service = Statics::Get().Find<Interface>()) return *service;
    throw std::logic_error("No " + std::string(TypeName<Interface>()) + " was provided to the Runtime");
}

} // namespace Engine
