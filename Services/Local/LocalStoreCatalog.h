/*
 * Tells the engine's reflection which key belongs to which member, so the settings can name a
 * product's fields by text.
 */
#pragma once

#include "Engine/Core/Reflection.h"

#include <string>
#include <vector>

namespace Services {

/// What the local store sells: the settings "LocalStore".
struct LocalStoreCatalog {
    struct Item {
        static void Describe(Engine::TypeBuilder<Item>& type) {
            type.Field("id", &Item::id)
                .Field("name", &Item::name)
                .Field("price", &Item::price)
                .Field("currency", &Item::currency);
        }

        std::string id;
        std::string name;
        // A double has no value of its own by default, so the zero keeps an entry without a price
        // from holding an indeterminate one.
        double price = 0;
        std::string currency;
    };

    static void Describe(Engine::TypeBuilder<LocalStoreCatalog>& type) {
        type.Field("products", &LocalStoreCatalog::products);
    }

    std::vector<Item> products;
};

} // namespace Services
