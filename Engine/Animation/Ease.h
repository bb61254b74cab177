#pragma once

namespace Engine {

/// How a change is spread over its time. "In" starts slowly and "Out" ends slowly; Step holds, and jumps at the end.
enum class Ease {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// How much of the change is done at this fraction of the time: exactly 0 up to the start, and 1 from the end on.
float Eased(Ease ease, float fraction);

} // namespace Engine
