/*
 * Works out what a curve or a row of steps holds at a given time, by binary search over keys whose
 * times rise.
 */
#include "Engine/Animation/Clip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Curve::At(float time, float rest) const {
    const auto valueOf = [&](const Key& key) {
        return mode == Mode::Offset ? rest + key.value : mode == Mode::Factor ? rest * key.value : key.value;
    };
    // A key at exactly this time counts as passed, so the next one lies later and the division
    // below is never by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end()) return valueOf(keys.back());

    const bool isFirst = next == keys.begin();
    const float start = isFirst ? 0 : next[-1].time;
    const float from = isFirst ? rest : valueOf(next[-1]);
    // With linear keys of 10 at 1 s and 20 at 3 s, time 2 is half of the way and gives 15.
    return std::lerp(from, valueOf(*next), Eased(next->ease, (time - start) / (next->time - start)));
}

const void* Steps::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? nullptr : next[-1].value.get();
}

} // namespace Engine
