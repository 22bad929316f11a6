/*
 * Spawns the scene camera from a prefab, hands it to a game controller and passes the frame steps
 * on to the active controller. Controllers live in a map by type, and the active one changes only
 * through Activate. Initialize makes the camera before the controller, which is given it at
 * creation.
 */
#include "Script/framework/camera/CameraMgr.h"

#include "Script/framework/camera/GameCamera.h"
#include "Script/framework/resources/ResourceMgr.h"

namespace VOzizevode {

bool CameraMgr::Initialize(Node* refParent) {
    if (!Validate(refParent) || !CreateMainCamera()) return false;
    CreateGameCamera();
    return true;
}

void CameraMgr::Terminate() {
    Destroy(_mainCamera);
    // The map is emptied before the loop, so no lookup can find a controller that is being
    // destroyed.
    for (const auto& [type, camera] : std::exchange(_dicCameras, {})) {
        camera->Terminate();
        Destroy(camera);
    }
    Release();
}

bool CameraMgr::CreateMainCamera() {
    _mainCamera = ResourceMgr::Instance().SpawnGameObject("Prefabs/Camera/BaseCamera", RootTransform());
    if (!_mainCamera) {
        Log::Error("CameraMgr - CreateMainCamera camera is null!!");
        return false;
    }
    // Checked here because CreateGameCamera ignores what SetCamera returns.
    if (!BaseCamera::FindCameraComponent(*_mainCamera)) {
        Log::Error("CameraMgr - CreatemainCamera camera component is null!!");
        return false;
    }
    _mainCamera->SetLocalPosition(kZero);
    _mainCamera->SetLocalRotation(kNoRotation);
    return true;
}

void CameraMgr::CreateGameCamera() {
    GameCamera* camera = Create<GameCamera>();
    camera->SetCamera(_mainCamera);
    _dicCameras[eCameraType::GAME] = camera;
}

// For a type without a controller, the previously active one stays active and is still stepped.
BaseCamera* CameraMgr::Activate(eCameraType type, std::string_view operation) {
    const auto found = _dicCameras.find(type);
    if (found != _dicCameras.end()) return _activeCamera = found->second;
    Log::Error("CameraMgr - {} fail", operation);
    return nullptr;
}

bool CameraMgr::SetActiveCamera(eCameraType type, Ref<Unit> owner) {
    BaseCamera* camera = Activate(type, "SetActiveCamera");
    // The controller is already active when Initialize runs, so a false result for a missing
    // camera does not undo the switch.
    return camera && camera->Initialize(owner);
}

void CameraMgr::SetStayCamera(eCameraType type, bool _isStay) {
    if (BaseCamera* camera = Activate(type, "SetStayCamera")) camera->SetStay(_isStay);
}

void CameraMgr::SetCameraPosition(eCameraType type, Vec3 _vec) {
    if (BaseCamera* camera = Activate(type, "SetCameraPosition")) camera->SetPostion(_vec);
}

void CameraMgr::ChangeCameraArea(CameraArea area) {
    if (_activeCamera) _activeCamera->ChangeCameraArea(area);
}

void CameraMgr::Update() {
    if (_activeCamera) _activeCamera->OnUpdate();
}

void CameraMgr::FixedUpdate() {
    if (_activeCamera) _activeCamera->OnFixedUpdate();
}

void CameraMgr::LateUpdate() {
    if (_activeCamera) _activeCamera->OnLateUpdate();
}

}  // namespace VOzizevode
