#pragma once

#include <optional>

namespace VOzizevode {

/// The looping sound of an experience gauge that is filling. Its owner stops it, also when it is cut short.
class GaugeSound {
public:
    void Play();
    void Stop();

private:
    std::optional<int> m_key;
};

}  // namespace VOzizevode
