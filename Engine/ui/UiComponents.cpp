/*
 * Enters the interface's component classes in the shared ComponentTypes table, each under a fixed
 * name. RegisterUiComponents has to run before anything looks up one of these names there.
 */
#include "Engine/ui/UiComponents.h"

#include "Engine/core/System.h"
#include "Engine/scene/ComponentTypes.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/Picture.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/controls/Button.h"
#include "Engine/ui/controls/CenterOnChild.h"
#include "Engine/ui/controls/PopupList.h"
#include "Engine/ui/controls/ScrollView.h"
#include "Engine/ui/controls/Slider.h"
#include "Engine/ui/controls/TextInput.h"
#include "Engine/ui/controls/Toggle.h"
#include "Engine/ui/layout/Attachment.h"
#include "Engine/ui/layout/Box.h"
#include "Engine/ui/layout/GridLayout.h"
#include "Engine/ui/layout/TableLayout.h"
#include "Engine/ui/tween/LetterTween.h"
#include "Engine/ui/tween/Tweens.h"

namespace Engine {

void RegisterUiComponents() {
    auto& types = System<ComponentTypes>();
    // The names are separate from the class names: Picture goes by "texture", Box by "size" and
    // Slider by "bar". Renaming a class leaves its name here intact, while changing the string
    // breaks whatever still uses the old one.
    types.Register<Panel>("panel");
    types.Register<Sprite>("sprite");
    types.Register<Picture>("texture");
    types.Register<Label>("label");

    types.Register<Box>("size");
    types.Register<Anchor>("anchor");
    types.Register<Stretch>("stretch");
    types.Register<GridLayout>("grid");
    types.Register<TableLayout>("table");

    types.Register<TouchArea>("touch");
    types.Register<Button>("button");
    types.Register<Slider>("bar");
    types.Register<Toggle>("toggle");
    types.Register<TextInput>("input");
    types.Register<PopupList>("popupList");
    // The PanelSpring that eases a panel's scrolling has no name here, because Panel::SpringTo
    // adds it in code.
    types.Register<ScrollView>("scroll");
    types.Register<CenterOnChild>("centerOnChild");

    // Each kind of tween has its own name, so a new kind needs its own line here to be found by
    // name.
    types.Register<PositionTween>("tweenPosition");
    types.Register<ScaleTween>("tweenScale");
    types.Register<RotationTween>("tweenRotation");
    types.Register<AlphaTween>("tweenAlpha");
    types.Register<LetterTween>("tweenLetters");
}

}  // namespace Engine
