#pragma once

#include "Scripts/Borvane.h"
#include "Scripts/Components.h"
#include "Tests/Support/RuntimeTest.h"

namespace Borvane {

/// A test in a Runtime that knows the game's components.
class GameTest : public Testing::RuntimeTest {
protected:
    void Prepare() override { RegisterComponents(); }
};

} // namespace Borvane
