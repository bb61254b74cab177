#pragma once

namespace Engine {}

namespace Ravlo {
using namespace Engine;
} // namespace Ravlo
