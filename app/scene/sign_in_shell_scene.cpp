/*
 * Runs the builders of the sign-in screens on one shell; the prompts come before the navigation,
 * which takes them as an argument.
 */
#include "app/scene/sign_in_shell_scene.h"

namespace kovalt {

SignInShellScene BuildSignInShellScene(ShellScene& shell, const ScreenServices& services) {
    SignInShellScene built;
    built.prompts = BuildPromptsScene(shell, services);
    built.login = BuildLoginScene(shell, services);
    built.navigation = BuildNavigationScene(shell, built.prompts, services);
    built.settings = BuildSettingsScene(shell, services);
    return built;
}

}  // namespace kovalt
