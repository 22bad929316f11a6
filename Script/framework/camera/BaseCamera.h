#pragma once

#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"

namespace Engine {
class Camera;
}

namespace VOzizevode {

class Unit;

/// The band in which a camera follows sideways: from `x` to `x + width`.
struct CameraArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// Moves the scene's camera. Only the camera's root moves; its child "Camera" holds the fixed offset and angle.
class BaseCamera : public Object {
public:
    bool IsValid() const { return _cameraObj && _cameraComp; }

    /// Sets the unit to follow; false when there is no camera to move.
    bool Initialize(Ref<Unit> owner);
    bool Initialize(Ref<Unit> owner, CameraArea area);
    void Terminate();

    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}

    static Camera* FindCameraComponent(const Node& camObj);
    bool SetCamera(Node* camObj);
    void ChangeCameraArea(CameraArea area) { _Area = area; }
    /// While it stays, the camera does not follow.
    void SetStay(bool _isStay) { isStay = _isStay; }
    /// Moves over that point and keeps its height.
    void SetPostion(Vec3 _vec);

    Node* GetCameraObj() const { return _cameraObj; }
    Camera* GetCameraComp() const { return _cameraComp; }

protected:
    Ref<Unit> _Owner;
    CameraArea _Area;
    bool isStay = false;

private:
    Ref<Node> _cameraObj;
    Ref<Camera> _cameraComp;
};

}  // namespace VOzizevode
