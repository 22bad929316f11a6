/*
 * Names the application's root and starts the message bus; the framework counts as valid only when
 * both have worked.
 */
#include "Script/framework/MainFrame.h"

#include "Script/framework/messages/EventMgr.h"

namespace VOzizevode {

bool MainFrame::Initialize(Node* refParent) {
    if (!refParent) {
        Log::Info("MainFrame Root is null");
        return false;
    }
    refParent->name = kRootName;
    if (!EventMgr::Instance().Initialize(refParent)) {
        Log::Info("MainFrame Initialize() - EventMgr init fail!");
        return false;
    }
    Log::Info("EventMgr init success");
    _bValidFramework = true;
    return true;
}

void MainFrame::Terminate() {
    Release();
    // Release keeps this object readable, so the flag can still be written.
    _bValidFramework = false;
}

}  // namespace VOzizevode
