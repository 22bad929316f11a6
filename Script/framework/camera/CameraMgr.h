#pragma once

#include <map>

#include "Script/framework/Singleton.h"
#include "Script/framework/camera/BaseCamera.h"

namespace VOzizevode {

enum class eCameraType { NONE, LOBBY, GAME, MAX };

/// Owns the one scene camera and its controllers, and steps the active one. Only GAME has a controller.
class CameraMgr final : public JMonoSingleton<CameraMgr>, public ICommonMgr {
public:
    bool Initialize(Node* refParent) override;
    void Terminate() override;

    // Each of these three also makes the controller of `type` the active one.
    bool SetActiveCamera(eCameraType type, Ref<Unit> owner);
    void SetStayCamera(eCameraType type, bool _isStay);
    void SetCameraPosition(eCameraType type, Vec3 _vec);

    /// Null until one has been made active.
    BaseCamera* GetActiveCamera() const { return _activeCamera; }
    void ChangeCameraArea(CameraArea area);

private:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    bool CreateMainCamera();
    void CreateGameCamera();
    /// Null, with an error line that names `operation`, when that type has no controller.
    BaseCamera* Activate(eCameraType type, std::string_view operation);

    Ref<Node> _mainCamera;
    Ref<BaseCamera> _activeCamera;
    std::map<eCameraType, Ref<BaseCamera>> _dicCameras;
};

}  // namespace VOzizevode
