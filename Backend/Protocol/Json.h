#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Backend {

using Json = nlohmann::json;

} // namespace Backend
