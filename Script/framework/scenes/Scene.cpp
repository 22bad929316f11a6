/*
 * Gives every scene a default visit by handing its stages to `UIMgr`, which picks the screen by
 * the scene's ID.
 */
#include "Script/framework/scenes/Scene.h"

#include "Engine/core/Resources.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/resources/ResourceMgr.h"

namespace VOzizevode {

std::string_view Scene::SceneIDString(SceneID id) {
    return id == SceneID::NONE || id == SceneID::INTRO || id == SceneID::GAME ? ToString(id) : "";
}

bool Scene::OnLoad() {
    if (UIMgr::Instance().OnLoadUI(GetSceneID())) return true;
    Log::Error("{} Scene UI Load fail!!", ToString(GetSceneID()));
    return false;
}

bool Scene::OnEnter() {
    return UIMgr::Instance().OnEnter();
}

void Scene::OnLeave() {
    UIMgr::Instance().OnLeave();
}

void Scene::OnUnLoad() {
    UIMgr::Instance().UnLoadUI();
    ResourceMgr::Instance().Clear();
    // Comes last: the screen and the pools must first let go of their assets, or these would still
    // count as used.
    Resources::UnloadUnused();
}

}  // namespace VOzizevode
