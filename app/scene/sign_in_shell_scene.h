#pragma once

#include "app/scene/login_scene.h"
#include "app/scene/navigation_scene.h"
#include "app/scene/prompts_scene.h"
#include "app/scene/screen_services.h"
#include "app/scene/settings_scene.h"
#include "app/scene/shell_scene.h"

namespace kovalt {

// Everything of the sign-in and the shell around it, on top of the shell
// scene: prompts, login, navigation and home, settings.
struct SignInShellScene {
    PromptsScene prompts;
    LoginScene login;
    NavigationScene navigation;
    SettingsScene settings;
};

SignInShellScene BuildSignInShellScene(ShellScene& shell, const ScreenServices& services);

}  // namespace kovalt
