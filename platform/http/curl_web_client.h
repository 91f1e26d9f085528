#pragma once

#include <memory>
#include <string>

#include "platform/http/web_client.h"

// The WebClient on libcurl's multi interface. Post() only queues the
// transfer; Poll(), once a frame, moves every transfer along without
// blocking and completes the finished ones. HTTPS only, and the server's
// certificate is always verified: a local server's own certificate is
// trusted by naming it in `extraCaFile`, never by turning verification off.
namespace kovalt {

class CurlWebClient final : public WebClient {
public:
    struct Options {
        // PEM certificates trusted in addition to the system's; empty for none.
        std::string extraCaFile;
        long connectTimeoutSeconds = 30;
    };

    explicit CurlWebClient(Options options);
    ~CurlWebClient() override;

    std::unique_ptr<WebTransfer> Post(const std::string& url, const WebForm& form) override;
    void Poll() override;
    std::size_t InFlight() const override;

    // Blocks up to `milliseconds` until a socket of a transfer is ready. For
    // tools and tests that drive the client outside a frame loop; the game
    // never calls it.
    void WaitForActivity(int milliseconds);

    // The form as an application/x-www-form-urlencoded body.
    static std::string EncodeForm(const WebForm& form);

private:
    class Impl;
    class Transfer;
    std::shared_ptr<Impl> impl_;
};

}  // namespace kovalt
