#pragma once
// One animated value of a clip (a part's position, rotation or scale) as keys in time order.
// Between keys the value is interpolated linearly (rotations by slerp); before the first key and
// after the last one it holds that key's value.
#include <algorithm>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace fp {

inline Vector3 InterpolateKeys(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Quaternion InterpolateKeys(Quaternion a, Quaternion b, float t) {
    return Quaternion::Slerp(a, b, t);
}

template <typename T>
class KeyframeTrack {
public:
    struct Key {
        float time;
        T value;
    };

    // A key at the time of an existing one replaces it.
    void AddKey(float time, T value) {
        auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                                   [](const Key& key, float t) { return key.time < t; });
        if (at != keys_.end() && at->time == time) {
            at->value = value;
        } else {
            keys_.insert(at, Key{time, value});
        }
    }

    bool Empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }

    // Must not be called on an empty track.
    T Evaluate(float time) const {
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
        auto prev = next - 1;
        float t = (time - prev->time) / (next->time - prev->time);
        return InterpolateKeys(prev->value, next->value, t);
    }

private:
    std::vector<Key> keys_;
};

}  // namespace fp
