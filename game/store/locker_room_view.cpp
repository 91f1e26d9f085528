/*
 * Builds a scrolling grid of the ballers the player may use and tracks the picked one. OnActivate
 * chooses the ball type, fills the grid and binds the buttons; OnDeactivate destroys the copies
 * and unbinds. Each copy is named after its sprite, and that name is the shared key: Pick stores
 * it in targetedBallerId, MarkPicked compares it with the copies' names and the save button sends
 * it. A profile update replaces the pick with the profile's own.
 */
#include "game/store/locker_room_view.h"

#include "game/core/ballers.h"
#include "game/shell/kovalt_mobile.h"
#include "game/store/baller_cell.h"
#include "game/webservice/db_helper.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

namespace {

constexpr float kGap = 24;

SettingsStore* Settings() {
    auto* controller = KovaltMobile::Instance();
    return controller ? controller->platform.settings : nullptr;
}

// An expired handle gives an empty name, which LoadBallers skips as shorter than three characters.
std::string NameOf(const SpriteHandle& sprite) {
    auto shown = sprite.lock();
    return shown ? shown->name : std::string();
}

// The name's ending decides: "-xb" is listed under either ball type, "-bb" only under baseball and
// "-sb" only under softball.
bool Listed(const std::string& name, BallType type) {
    if (name.ends_with("-xb")) return true;
    if (type == BallType::Baseball) return name.ends_with("-bb");
    if (type == BallType::Softball) return name.ends_with("-sb");
    return false;
}

}  // namespace

void LockerRoomView::StrapComponent() {
    // Held from here until OnDestroy, not just while the tab is open, so the pick follows the
    // profile even when the tab is hidden.
    profileSubscription_ = PlayerProfile::OnProfileUpdated().Subscribe(
        [this](PlayerProfile& sender, const PlayerProfileUpdatedEventArgs& e) { ProfileUpdated(sender, e); });
}

void LockerRoomView::OnDestroy() { profileSubscription_.Reset(); }

void LockerRoomView::ProfileUpdated(PlayerProfile& sender, const PlayerProfileUpdatedEventArgs&) {
    targetedBallerId = sender.SelectedBallerId;
    if (auto* image = selectedBallerImage.Get()) image->SetSprite(Ballers::Get512(targetedBallerId));
    MarkPicked();
}

void LockerRoomView::OnActivate() {
    TabView::OnActivate();
    SettingsStore* settings = Settings();
    auto profile = PlayerProfile::Instance();
    // The choice remembered on the device wins over the profile's game type; with neither,
    // baseball is shown.
    if (settings && settings->HasKey(COLOR_KEY))
        ballerType = static_cast<BallType>(settings->GetInt(COLOR_KEY));
    else
        ballerType = profile ? profile->ActiveGameType : BallType::Baseball;
    UpdateColorButtons();
    LoadBallers();
    if (auto* list = content.Get()) list->ScrollToTop();
    // Reads targetedBallerId at the tap, not now, so the latest pick is the one saved.
    bindings_.Bind(SaveBallerButton, [this] { StartRoutine(*this, DBHelper::UpdateBallerId(targetedBallerId)); });
    bindings_.Bind(baseballButton, [this] { ViewBaseballers(); });
    bindings_.Bind(softballButton, [this] { ViewSoftballers(); });
}

void LockerRoomView::OnDeactivate() {
    TabView::OnDeactivate();
    DehydrateBallers();
    bindings_.Clear();
}

void LockerRoomView::ViewBaseballers() { ShowBallType(BallType::Baseball); }
void LockerRoomView::ViewSoftballers() { ShowBallType(BallType::Softball); }

void LockerRoomView::ShowBallType(BallType type) {
    ballerType = type;
    UpdateColorButtons();
    if (auto* settings = Settings()) settings->SetInt(COLOR_KEY, static_cast<int>(ballerType));
    DehydrateBallers();
    LoadBallers();
}

void LockerRoomView::UpdateColorButtons() {
    // With any other ball type both marks stay as they were.
    if (ballerType != BallType::Baseball && ballerType != BallType::Softball) return;
    const bool softball = ballerType == BallType::Softball;
    if (auto* mark = baseballSelected.Get()) mark->SetActive(!softball);
    if (auto* mark = softballSelected.Get()) mark->SetActive(softball);
}

bool LockerRoomView::OwnsBaller(const std::string& ballerId) {
    auto profile = PlayerProfile::Instance();
    if (ballerId.starts_with("zz")) return true;
    return profile && profile->OwnsBaller(ballerId);
}

void LockerRoomView::LoadBallers() {
    // Starts from an empty grid, so a repeated call leaves no duplicates.
    DehydrateBallers();
    auto* list = content.Get();
    auto* parent = list ? list->content.Get() : nullptr;
    auto* templateButton = ballerButtonTemplate.Get();
    if (!parent || !templateButton) return;

    // A grid as wide as the list, as many columns as the template fits.
    const Vec2 cell = templateButton->Owner().rect.size;
    const float width = parent->rect.size.x;
    // n columns need n cells and n - 1 gaps, hence the one gap added to the width. A width of 680
    // with cells of 200 gives 704 / 224, cut to 3 columns. The minimum of 1 also keeps the
    // divisions by columns below from dividing by zero.
    const int columns = std::max(1, static_cast<int>((width + kGap) / (cell.x + kGap)));
    // The centre of the first column, measured from the middle of the list, because anchor and
    // pivot are centred. Three columns of 200 span 3 * 224 - 24 = 648, so left is -324 + 100 =
    // -224 and the columns stand at -224, 0 and 224.
    const float left = -(static_cast<float>(columns) * (cell.x + kGap) - kGap) / 2 + cell.x / 2;
    int index = 0;
    for (const auto& small : Ballers::GetAll256()) {
        const std::string name = NameOf(small);
        // Ownership is asked without the look suffix: "masterballer-xb" is looked up as
        // "masterballer". The length is tested first because the unsigned subtraction would wrap
        // around on a shorter name.
        if (name.size() < 3 || !OwnsBaller(name.substr(0, name.size() - 3)) || !Listed(name, ballerType)) continue;
        SceneObject& copy = Instantiate(templateButton->Owner(), *parent);
        copy.SetName(name);
        copy.rect.anchorMin = copy.rect.anchorMax = {0.5f, 1};
        copy.rect.pivot = {0.5f, 1};
        // index counts only listed ballers, so skipped sprites leave no holes. With three columns,
        // index 4 lands in column 1 of row 1; y is negative because rows go down from the top.
        copy.rect.position = {left + static_cast<float>(index % columns) * (cell.x + kGap),
                              -static_cast<float>(index / columns) * (cell.y + kGap)};
        copy.SetActive(true);
        if (auto* cell = copy.GetComponent<BallerCell>())
            if (auto* image = cell->picture.Get()) image->SetSprite(small);
        auto* button = copy.GetComponent<Button>();
        // The large picture is found by its name, whatever order the packages keep.
        button->onClick.AddListener([this, name] { Pick(name); });
        selectionButtons.emplace_back(button);
        ++index;
    }
    // Rounds up: 7 ballers in 3 columns give (7 + 2) / 3 = 3 rows. With none, the height would
    // come out as -24, which the max below turns into 0.
    const int rows = (index + columns - 1) / columns;
    parent->rect.size.y = std::max(0.0f, static_cast<float>(rows) * (cell.y + kGap) - kGap);
    MarkPicked();
}

// Changes the view and tells the subscribers, but does not save; that waits for the save button.
void LockerRoomView::Pick(const std::string& name) {
    targetedBallerId = name;
    SpriteHandle large = Ballers::Get512(name);
    if (auto* image = selectedBallerImage.Get()) image->SetSprite(large);
    MarkPicked();
    selected_.RaiseToSubscribers(*this, BallerSelectedEventArgs{Ballers::Get256(name), large});
}

// Sets each mark on or off, so the previous pick is cleared in the same pass. A pick that is not
// in the grid, such as a "-bb" name under softball, leaves them all off.
void LockerRoomView::MarkPicked() {
    for (auto& button : selectionButtons) {
        auto* shown = button.Get();
        auto* cell = shown ? shown->Owner().GetComponent<BallerCell>() : nullptr;
        if (auto* mark = cell ? cell->pickedMark.Get() : nullptr)
            mark->SetActive(shown->Owner().Name() == targetedBallerId);
    }
}

void LockerRoomView::DehydrateBallers() {
    for (auto& button : selectionButtons) {
        auto* shown = button.Get();
        if (!shown || shown->Owner().IsBeingDestroyed()) continue;
        // Destruction waits for the end of the frame, so the old copy is hidden now to keep it
        // from showing among the new ones.
        shown->Owner().SetActive(false);
        GetScene().Destroy(shown->Owner());
    }
    selectionButtons.clear();
}

}  // namespace kovalt
