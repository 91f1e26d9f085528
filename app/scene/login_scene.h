#pragma once

#include "app/scene/screen_services.h"
#include "app/scene/shell_scene.h"
#include "game/login/login_view.h"

namespace kovalt {

// The login view: the name form and the sign-in form, the baller and game
// panels, and the update-required panel. Its LoginView takes the place of the
// shell's plain login view.
struct LoginScene {
    LoginView* loginView = nullptr;
    Account* account = nullptr;
    ChooseBaller* chooseBaller = nullptr;
    ChooseGame* chooseGame = nullptr;
};

LoginScene BuildLoginScene(ShellScene& shell, const ScreenServices& services);

}  // namespace kovalt
