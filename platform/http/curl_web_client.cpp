/*
 * Sends form posts through libcurl's multi interface and passes each reply to the caller's handle.
 * Start sets up an easy handle and adds it to the multi handle, Poll drives the network, and
 * Finish stores the reply. The state of a transfer is shared by active_ and the caller's handle,
 * so it lives until both have let go. Finish, Abort and the destructor all end a transfer through
 * Release, which frees the curl handle and marks the state done.
 */
#include "platform/http/curl_web_client.h"

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstdio>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/base/errors.h"
#include "platform/log/log.h"

namespace kovalt {
namespace {

// Both the client and the static EncodeForm come through here, so curl is set up once whichever
// runs first.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct X509Free {
    void operator()(X509* cert) const { X509_free(cert); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;

// Every certificate of a PEM file; empty (with a logged reason) when the file
// cannot be read, so a wrong setting trusts nothing extra rather than anything.
std::vector<X509Ptr> LoadCertificates(const std::string& path) {
    // Reading stops at the first null, which PEM_read_X509 gives at the end of the file and also
    // at a block it can't parse; certificates read before that point are kept.
    std::vector<X509Ptr> certs;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        log::Warning("CA file {} cannot be opened; only the system's certificates are trusted", path);
        return certs;
    }
    while (X509* cert = PEM_read_X509(file, nullptr, nullptr, nullptr)) certs.emplace_back(cert);
    std::fclose(file);
    if (certs.empty()) log::Warning("CA file {} holds no PEM certificate; only the system's are trusted", path);
    return certs;
}

// The part of a URL before its query, for log lines.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

// Curl may deliver a body in many pieces, so each is appended. Returning any number other than the
// bytes received would make curl fail the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

// Curl keeps raw pointers to body and errorText while the transfer runs, so this object must stay
// at one address; it is therefore held by shared_ptr and never copied.
struct TransferState {
    CURL* easy = nullptr;
    std::string url;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
    bool done = false;
    WebReply reply;
};

class CurlWebClient::Impl {
public:
    explicit Impl(Options options) : options_(std::move(options)) {
        InitCurlOnce();
        multi_ = curl_multi_init();
        if (!multi_) throw InvalidOperationError("curl_multi_init failed");
        if (!options_.extraCaFile.empty()) extraCerts_ = LoadCertificates(options_.extraCaFile);
    }

    // Easy handles have to leave the multi handle before it is cleaned up. Release also marks each
    // state done, so a caller's handle that outlives the client reports Done with no status.
    ~Impl() {
        for (auto& [easy, state] : active_) Release(*state);
        active_.clear();
        curl_multi_cleanup(multi_);
    }

    std::shared_ptr<TransferState> Start(const std::string& url, const WebForm& form) {
        auto state = std::make_shared<TransferState>();
        state->url = url;
        CURL* easy = curl_easy_init();
        if (!easy) throw InvalidOperationError("curl_easy_init failed");
        state->easy = easy;
        const std::string body = EncodeForm(form);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 makes curl require that the certificate names the host in the URL.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for timeouts, which would be unsafe in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes. The copy is
        // needed because body is a local that is gone when Start returns.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state->body);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->errorText);
        // The callback is installed only when there is something to add; otherwise curl's default
        // trust store is used as it is.
        if (!extraCerts_.empty()) {
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &Impl::AddExtraCertificates);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
        }
        curl_multi_add_handle(multi_, easy);
        active_[easy] = state;
        started_ = true;
        return state;
    }

    void Poll() {
        if (active_.empty()) return;
        // Driving every handle's state machine is costly with many transfers
        // waiting on the network; do it only when a socket is ready or one of
        // curl's timers is due.
        int ready = 0;
        // Curl reports -1 when no timer is set and 0 when one is due now. With no ready socket and
        // 40 ms left, Poll returns early unless a transfer was just started.
        long dueInMs = -1;
        curl_multi_wait(multi_, nullptr, 0, 0, &ready);
        curl_multi_timeout(multi_, &dueInMs);
        if (ready == 0 && dueInMs != 0 && !started_) return;
        started_ = false;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = active_.find(message->easy_handle);
            if (it == active_.end()) continue;
            // This copy keeps the state alive after the erase, since the caller's handle may be
            // gone. The result is passed on by value because the message becomes invalid once
            // Release removes the handle.
            auto state = it->second;
            active_.erase(it);
            Finish(*state, message->data.result);
        }
    }

    // A finished transfer has no curl handle left, so aborting it must do nothing; a second
    // Release would act on null.
    void Abort(TransferState& state) {
        if (state.done) return;
        active_.erase(state.easy);
        Release(state);
    }

    std::size_t InFlight() const { return active_.size(); }

    void Wait(int milliseconds) { curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr); }

private:
    // A reply counts only if curl succeeded and a status arrived. A 404 is therefore a reply with
    // its body, while a refused connection leaves the status empty and logs a warning.
    void Finish(TransferState& state, CURLcode result) {
        long status = 0;
        if (result == CURLE_OK) curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK && status > 0) {
            state.reply.status = static_cast<int>(status);
            state.reply.body = std::move(state.body);
        } else {
            log::Warning("Web request to {} got no reply: {} {}", WithoutQuery(state.url), curl_easy_strerror(result),
                         state.errorText);
        }
        Release(state);
    }

    // Ends the transfer for good; its reply stays what it was (none unless finished).
    void Release(TransferState& state) {
        // The handle must leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi_, state.easy);
        curl_easy_cleanup(state.easy);
        state.easy = nullptr;
        state.body.clear();
        state.done = true;
    }

    // Curl calls this for a new TLS context, after filling in its own trust settings. The store
    // takes its own reference to each certificate, so extraCerts_ keeps its ownership and can
    // serve later connections.
    static CURLcode AddExtraCertificates(CURL*, void* sslContext, void* user) {
        auto* self = static_cast<Impl*>(user);
        X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
        for (const auto& cert : self->extraCerts_) X509_STORE_add_cert(store, cert.get());
        return CURLE_OK;
    }

    Options options_;
    CURLM* multi_ = nullptr;
    std::vector<X509Ptr> extraCerts_;
    // A transfer was added since the last perform: it has no socket to wait on yet.
    bool started_ = false;
    std::unordered_map<CURL*, std::shared_ptr<TransferState>> active_;
};

// Holds the client weakly, so a handle may outlive it: the destructor then skips the abort, as the
// client has already released the transfer.
class CurlWebClient::Transfer final : public WebTransfer {
public:
    Transfer(std::weak_ptr<Impl> impl, std::shared_ptr<TransferState> state)
        : impl_(std::move(impl)), state_(std::move(state)) {}
    ~Transfer() override {
        if (auto impl = impl_.lock()) impl->Abort(*state_);
    }
    bool Done() const override { return state_->done; }
    const WebReply& Reply() const override { return state_->reply; }

private:
    std::weak_ptr<Impl> impl_;
    std::shared_ptr<TransferState> state_;
};

CurlWebClient::CurlWebClient(Options options) : impl_(std::make_shared<Impl>(std::move(options))) {}

CurlWebClient::~CurlWebClient() = default;

std::unique_ptr<WebTransfer> CurlWebClient::Post(const std::string& url, const WebForm& form) {
    return std::make_unique<Transfer>(impl_, impl_->Start(url, form));
}

void CurlWebClient::Poll() { impl_->Poll(); }

std::size_t CurlWebClient::InFlight() const { return impl_->InFlight(); }

void CurlWebClient::WaitForActivity(int milliseconds) { impl_->Wait(milliseconds); }

std::string CurlWebClient::EncodeForm(const WebForm& form) {
    InitCurlOnce();
    std::string body;
    // Everything but letters, digits and "-._~" is percent-encoded, so the separators stay
    // unambiguous: the field "a b" with value "1&2" becomes "a%20b=1%262".
    auto append = [&body](const std::string& text) {
        char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
        if (!escaped) throw std::bad_alloc();
        body += escaped;
        curl_free(escaped);
    };
    for (const auto& field : form.Fields()) {
        if (!body.empty()) body += '&';
        append(field.name);
        body += '=';
        append(field.value);
    }
    return body;
}

}  // namespace kovalt
