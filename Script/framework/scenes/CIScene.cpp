/*
 * Shows the film from a routine that `SceneMgr` runs frame by frame, and queues the loading scene
 * once it is over.
 */
#include "Script/framework/scenes/CIScene.h"

#include "Engine/video/MoviePlayer.h"
#include "Script/framework/scenes/SceneMgr.h"

namespace VOzizevode {

bool CIScene::OnEnter() {
    if (!Scene::OnEnter()) return false;
    SceneMgr::Instance().StartRoutine(CoCI());
    return true;
}

Routine CIScene::CoCI() {
    // Turns null when the player is gone. If there is none to begin with, the wait ends at once
    // and loading still follows.
    const Ref<MoviePlayer> movie = MoviePlayer::Play("Zivurada_VU.mp4", kWhite);
    while (movie) co_await NextFrame();
    co_await NextFrame();
    SceneMgr::Instance().SetScene(SceneID::LOADING);
}

}  // namespace VOzizevode
