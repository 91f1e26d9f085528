#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "tests/support/serving_thread.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace httplib {
class SSLServer;
}

namespace kovalt::testing {

// A throwaway self-signed certificate for 127.0.0.1, made in memory.
class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    X509* Cert() const { return cert_; }
    EVP_PKEY* Key() const { return key_; }
    // Writes the certificate as PEM; returns the path.
    std::string WritePem(const std::string& path) const;

private:
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
};

// An HTTPS server on a free loopback port, on its own thread, serving once
// the constructor returns. POST /echo
// answers 200 with the decoded form fields as "name=value" lines; POST
// /status/<n> answers that status; POST /hold waits until Release().
class TestHttpsServer {
public:
    explicit TestHttpsServer(const TestCertificate& certificate);
    ~TestHttpsServer();

    std::string Root() const { return "https://127.0.0.1:" + std::to_string(port_); }
    void Release() { released_ = true; }
    int HoldsStarted() const { return holdsStarted_; }

private:
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    int listenSocket_ = -1;
    std::atomic<bool> released_{false};
    std::atomic<int> holdsStarted_{0};
    std::unique_ptr<ServingThread> serving_;
};

}  // namespace kovalt::testing
