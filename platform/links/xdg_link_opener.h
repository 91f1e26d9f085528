#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "platform/links/link_opener.h"

namespace kovalt {

// The desktop's browser through xdg-open. The address goes to the program as
// its one argument (posix_spawn, no shell), so nothing in it is interpreted.
// The opener does not wait for the browser: finished children are collected
// on the next Open and when the opener goes away.
class XdgLinkOpener final : public LinkOpener {
public:
    explicit XdgLinkOpener(std::string program = "xdg-open");
    XdgLinkOpener(const XdgLinkOpener&) = delete;
    XdgLinkOpener& operator=(const XdgLinkOpener&) = delete;
    ~XdgLinkOpener() override;

    bool Open(std::string_view address) override;
    // Waits for every started child; their exit codes, oldest first.
    std::vector<int> WaitForChildren();

private:
    void CollectFinished();

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace kovalt
