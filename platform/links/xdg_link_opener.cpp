/*
 * Starts a browser program for an address and keeps track of the child processes. Each successful
 * Open adds a pid to children_, and it stays there until a wait has collected it, so that no
 * finished child lingers as a zombie. Open collects without blocking, while the destructor blocks
 * until the children have ended.
 */
#include "platform/links/xdg_link_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <cerrno>
#include <cstring>

#include "platform/log/log.h"

extern char** environ;

namespace kovalt {

XdgLinkOpener::XdgLinkOpener(std::string program) : program_(std::move(program)) {}

XdgLinkOpener::~XdgLinkOpener() { WaitForChildren(); }

bool XdgLinkOpener::Open(std::string_view address) {
    CollectFinished();
    if (!IsOpenableAddress(address)) {
        log::Warning("Refusing to open a page that is not an https address");
        return false;
    }
    // The argument array needs writable, null-terminated strings, which a string_view does not
    // promise.
    std::string program = program_;
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log::Warning("Could not start {}: {}", program_, std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

std::vector<int> XdgLinkOpener::WaitForChildren() {
    std::vector<int> codes;
    for (pid_t pid : children_) {
        int status = 0;
        // A signal can interrupt the wait, so it is repeated.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal has no exit code and is reported as -1.
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    children_.clear();
    return codes;
}

void XdgLinkOpener::CollectFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 for a child still running, which stays in the list.
        return waitpid(pid, &status, WNOHANG) == pid;
    });
}

}  // namespace kovalt
