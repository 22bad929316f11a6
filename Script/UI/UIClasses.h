#pragma once

namespace VOzizevode {

/// Makes every screen and popup known to `UIMgr`, and the interface's own components to templates.
void RegisterUIClasses();

}  // namespace VOzizevode
