#pragma once

#include <any>
#include <string>

#include "Script/framework/Prelude.h"
#include "Script/framework/messages/Param.h"
#include "Script/framework/messages/SceneMsgID.h"
#include "Script/framework/scenes/SceneID.h"

namespace VOzizevode {

/// One of the game's five stations. `SceneMgr` makes each once and keeps it; what a visit shows is the scene's screen,
/// which the base operations load, enter, leave and unload.
class Scene : public Object {
public:
    /// The name under which its class is registered.
    std::string name;

    virtual SceneID GetSceneID() const = 0;
    /// Empty for the scenes that the start-up's failure line has no name for.
    static std::string_view SceneIDString(SceneID id);

    virtual bool Initialize() { return true; }
    virtual void Terminate() {}

    // A visit, in this order.
    virtual bool OnLoad();
    virtual bool OnEnter();
    virtual void OnUpdate() {}
    virtual void OnLeave();
    /// Also empties the object pools and frees the assets that nothing holds any more.
    virtual void OnUnLoad();

    virtual void Pause() {}
    virtual void Resume() {}
    /// Read the parameters with `Param<T>`.
    virtual bool OnEvent(SceneMsgID /*uID*/, const std::any& /*param1*/, const std::any& /*param2*/) { return false; }
};

/// Stands in while no scene is current.
class NullScene final : public Scene {
public:
    SceneID GetSceneID() const override { return SceneID::NONE; }
    bool OnLoad() override { return true; }
    void OnUnLoad() override {}
};

}  // namespace VOzizevode
