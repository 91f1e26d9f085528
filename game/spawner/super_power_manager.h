#pragma once

#include <vector>

#include "game/core/vocabulary.h"
#include "game/spawner/super_power_button.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

class CareerView;

// The super power panel of the career: the five powers with their counts, a
// pick, and the activate control, which asks the web service to validate and
// consume one use before the career applies the power.
class SuperPowerManager : public ComponentOf<SuperPowerManager> {
public:
    Ref<SceneObject> contentRoot;
    Ref<CareerView> spawner;
    Ref<Button> activatePowerButton;
    Ref<Button> closeButton;
    Power selectedPower = Power::Unassigned;
    std::vector<Ref<SuperPowerButton>> superPowerButtons;

    // The count of a power on the career profile; any other value is a KeyNotFoundError.
    static int GetPowerCount(Power power);

    void DisplaySuperPowers();
    void SelectSuperPower(int power);
    void ActivateSuperPower();
    void CloseSuperPowers();
    void OnActivateSuccess();
    void OnActivateFailed();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(contentRoot);
        map.Remap(activatePowerButton);
        map.Remap(closeButton);
    }

private:
    static bool UsableNow(Power power, bool sceneUsable);
    void SetActivateUsable(bool usable);

    ControlBindings bindings_;
};

}  // namespace kovalt
