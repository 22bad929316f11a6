/*
 * Ties a controller to the scene's camera and to the unit it follows. SetCamera must find the
 * camera before either Initialize can succeed, since both end by checking that node and component
 * are present. Terminate only drops the references; it destroys nothing.
 */
#include "Script/framework/camera/BaseCamera.h"

#include "Engine/render/Camera.h"

namespace VOzizevode {

bool BaseCamera::Initialize(Ref<Unit> owner) {
    _Owner = owner;
    if (!IsValid()) Log::Error("BaseCamera - Initialize - camera obj is null");
    return IsValid();
}

bool BaseCamera::Initialize(Ref<Unit> owner, CameraArea area) {
    ChangeCameraArea(area);
    return Initialize(owner);
}

void BaseCamera::Terminate() {
    isStay = false;
    _cameraComp = nullptr;
    _Owner = nullptr;
    _cameraObj = nullptr;
}

bool BaseCamera::SetCamera(Node* camObj) {
    if (!camObj) {
        Log::Error("BaseCamera - SetCamera - obj is null!!");
        return false;
    }
    // The node is kept even if no camera is found on its child; IsValid then stays false until a
    // later SetCamera succeeds.
    _cameraObj = camObj;
    _cameraComp = FindCameraComponent(*camObj);
    if (!_cameraComp) Log::Error("BaseCamera - SetCamera Camera Component is null!!");
    return IsValid();
}

Camera* BaseCamera::FindCameraComponent(const Node& camObj) {
    const Node* child = camObj.Find("Camera");
    return child ? child->GetComponent<Camera>() : nullptr;
}

void BaseCamera::SetPostion(Vec3 _vec) {
    if (_cameraObj) _cameraObj->SetPosition({_vec.x, _cameraObj->Position().y, _vec.z});
}

}  // namespace VOzizevode
