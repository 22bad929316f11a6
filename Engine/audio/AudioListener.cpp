/*
 * Lists the listeners as they are created and turns world positions into offsets along the axes of
 * the one that hears.
 */
#include "Engine/audio/AudioListener.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/LiveList.h"
#include "Engine/core/System.h"
#include "Engine/scene/Node.h"

namespace Engine {

void AudioListener::OnCreate() {
    System<LiveList<AudioListener>>().Add(this);
}

Vec3 AudioListener::ToEars(Vec3 world) {
    const Node* ears = nullptr;
    System<LiveList<AudioListener>>().ForEach([&](const AudioListener& listener) {
        // Each active listener overwrites the one before, so the last in the list wins.
        if (listener.IsActive()) ears = &listener.GetNode();
    });
    return ears ? glm::inverse(ears->Rotation()) * (world - ears->Position()) : world;
}

}  // namespace Engine
