/*
 * Makes a self-signed certificate with OpenSSL and runs an httplib server with it on loopback. The
 * constructor sets limits and routes, then binds, and only then starts the serving thread, so the
 * port is known before a client needs it. Request handlers share two atomics with the test: the
 * count of holds begun and the flag that releases them.
 */
#include "tests/platform/http/test_https_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace kovalt::testing {
namespace {

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject, because it signs itself.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) throw std::runtime_error("test certificate: bad extension");
    X509_add_ext(cert, extension, -1);
    // X509_add_ext stores a copy, so the extension made here still has to be freed.
    X509_EXTENSION_free(extension);
}

}  // namespace

TestCertificate::TestCertificate() {
    key_ = EVP_EC_gen("P-256");
    cert_ = X509_new();
    if (!key_ || !cert_) throw std::runtime_error("test certificate: out of memory");
    // The field counts from zero: 2 means version 3, which extensions require.
    X509_set_version(cert_, 2);
    // All these certificates carry the same name, so the serial number tells apart those made in
    // one process.
    static long serial = 1;
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), serial++);
    // Valid from a minute ago, which tolerates small clock differences, until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert_, name);
    // Marked as an authority so that it can serve as its own trust root when a client loads it as
    // a CA file. The address goes into the alternative name, where clients look for it.
    AddExtension(cert_, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert_, NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes last because the signature covers everything set above.
    if (X509_sign(cert_, key_, EVP_sha256()) == 0) throw std::runtime_error("test certificate: signing failed");
}

TestCertificate::~TestCertificate() {
    X509_free(cert_);
    EVP_PKEY_free(key_);
}

std::string TestCertificate::WritePem(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("test certificate: cannot write " + path);
    PEM_write_X509(file, cert_);
    std::fclose(file);
    return path;
}

TestHttpsServer::TestHttpsServer(const TestCertificate& certificate)
    : server_(std::make_unique<httplib::SSLServer>(certificate.Cert(), certificate.Key())) {
    // One request per connection, so idle keep-alive connections never hold
    // every worker while other transfers wait.
    server_->set_keep_alive_max_count(1);
    // A worker for every transfer a test opens at once, a listen backlog that
    // holds them all (the library's is five) and time enough for a client
    // that shakes hands slowly, as every copy of a suite run side by side does:
    // the library's five seconds drop such connections.
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
    server_->set_read_timeout(60);
    server_->set_write_timeout(60);
    server_->set_socket_options([this](int socket) {
        // Setting a callback replaces the library's own, so its defaults are applied here first.
        // The descriptor is kept for the second listen call below.
        httplib::default_socket_options(socket);
        listenSocket_ = socket;
    });
    server_->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        std::string text;
        for (const auto& [name, value] : request.params) text += name + "=" + value + "\n";
        response.set_content(text, "text/plain");
    });
    server_->Post(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        if (response.status != 204) response.set_content("status body", "text/plain");
    });
    server_->Post("/hold", [this](const httplib::Request&, httplib::Response& response) {
        ++holdsStarted_;
        // The deadline keeps a test that never releases its holds from blocking a worker for good.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!released_ && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.set_content("held", "text/plain");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server: cannot bind");
    // Calling listen again on the bound socket replaces the short backlog that the library gave
    // it.
    if (listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
    serving_ = std::make_unique<ServingThread>([this] { server_->listen_after_bind(); },
                                               [this] { return server_->is_running(); });
}

TestHttpsServer::~TestHttpsServer() {
    // Held requests are let go first so that their workers can finish; then the server stops, and
    // the thread goes while the server object it uses still exists.
    Release();
    server_->stop();
    serving_.reset();
}

}  // namespace kovalt::testing
