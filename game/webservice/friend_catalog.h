#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovalt {

// The signed-in player's friends as the web service shows them. Each
// friend-displays reply replaces Instance whole; read Instance() when needed.
class FriendCatalog {
public:
    struct DisplayProfile {
        std::int32_t Id = 0;
        std::string DisplayName;
        std::string SelectedBallerId;

        DisplayProfile() = default;
        DisplayProfile(std::int32_t id, std::string displayName, std::string selectedBallerId)
            : Id(id), DisplayName(std::move(displayName)), SelectedBallerId(std::move(selectedBallerId)) {}

        bool operator==(const DisplayProfile&) const = default;
    };

    std::vector<DisplayProfile> Values;

    // Null until the first friend list arrives.
    static std::shared_ptr<FriendCatalog> Instance();
    // Makes `catalog` the Instance and returns it.
    static std::shared_ptr<FriendCatalog> Initialize(FriendCatalog catalog);
    // Makes `catalog` the Instance in place of this one and returns it.
    std::shared_ptr<FriendCatalog> Assign(FriendCatalog catalog) const;
    static void ResetForTests();

    // Keeps the others in their order.
    void RemoveFriend(std::int32_t userId);

    // {"Values":[{"Id":..,"DisplayName":..,"SelectedBallerId":..}, ...]}. Not
    // such an object: nullopt and a reason in error that never quotes the text.
    static std::optional<FriendCatalog> FromJson(std::string_view text, std::string& error);
    std::string ToJson() const;
};

}  // namespace kovalt
