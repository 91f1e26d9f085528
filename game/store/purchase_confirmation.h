#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

namespace kovalt {

// The window that sells one item: its pictures, its price on the buy button
// and, for a super power, what the power does. The buy button is live only
// when the seeds suffice and the baller is not owned yet; one tap makes it
// inert and asks the web service.
//
// The request and the profile reload after a charged purchase run on the
// controller, not on this window: closing the window before the reply drops
// only what the window would show, never the reload, so the seeds shown are
// the service's as soon as it has charged.
class PurchaseConfirmation : public ComponentOf<PurchaseConfirmation> {
public:
    Ref<SceneObject> SuccessImage;
    Ref<SceneObject> FailedImage;
    Ref<Button> SeedsButton;
    Ref<SceneObject> Content;
    Ref<Text> InfoText;
    // The item's name and what it is.
    Ref<Text> NameText;
    Ref<Text> KindText;
    // Under the buy button while it is inert: owned already, or how many seeds are missing.
    Ref<Text> StatusText;

    void LoadBallerConfirmation(std::string productId, std::string price, const std::vector<SpriteHandle>& sprites);
    void LoadSuperPowerConfirmation(std::string productId, std::string price, std::string info,
                                    const std::vector<SpriteHandle>& sprites);
    // The ownership flag of a baller product id; false for every other id.
    static bool CheckBallerOwnership(const std::string& productId);
    void CleanAndClose();
    void DisplaySuccess(const std::string& productId);
    void DisplayFailed();

    // The product id the buy button would buy now; empty while closed.
    const std::string& ProductId() const { return productId_; }

    void RemapReferences(const CloneMap& map) override {
        map.Remap(SuccessImage);
        map.Remap(FailedImage);
        map.Remap(SeedsButton);
        map.Remap(Content);
        map.Remap(InfoText);
        map.Remap(NameText);
        map.Remap(KindText);
        map.Remap(StatusText);
    }

private:
    using Purchase = std::function<Routine(std::function<void()> success, std::function<void()> failed)>;
    void Load(std::string productId, const std::string& price, const std::vector<SpriteHandle>& sprites, bool live,
              Purchase purchase);
    void Buy(const Purchase& purchase);

    std::string productId_;
    // Counts openings and closings, so a reply to an earlier opening shows nothing.
    int opening_ = 0;
    ControlBindings seedsBinding_;
};

}  // namespace kovalt
