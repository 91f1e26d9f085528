/*
 * Generates a key, builds a certificate signed by that same key and writes both as PEM files. When
 * only one of the files exists, both are written anew, since a key and a certificate from
 * different runs would not match. The certificate's fields and extensions are filled in first and
 * signed last, because the signature covers them. A failed step that is checked throws through
 * fail().
 */
#include "server/http/self_signed_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <sys/stat.h>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace kovalt::server {

namespace {

struct FileCloser {
    // unique_ptr calls its deleter only for a non-null pointer, so a failed fopen() never reaches
    // fclose().
    void operator()(FILE* file) const { std::fclose(file); }
};

void fail(const char* what) {
    throw std::runtime_error(std::string("cannot create the self-signed certificate: ") + what);
}

void addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Subject and issuer are the same certificate because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, &context, nid, value), X509_EXTENSION_free);
    // X509_add_ext() stores a copy, so the unique_ptr still frees this one; -1 appends it at the
    // end.
    if (!extension || !X509_add_ext(certificate, extension.get(), -1)) fail("extension");
}

}  // namespace

bool ensureSelfSignedCertificate(const std::filesystem::path& certificatePath, const std::filesystem::path& keyPath) {
    if (std::filesystem::exists(certificatePath) && std::filesystem::exists(keyPath)) return false;
    std::filesystem::create_directories(certificatePath.parent_path());
    std::filesystem::create_directories(keyPath.parent_path());

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    if (!key) fail("key generation");
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    if (!certificate) fail("certificate");
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(certificate.get(), 2);
    unsigned char serial[16];
    FILE* urandom = std::fopen("/dev/urandom", "rb");
    if (!urandom || std::fread(serial, 1, sizeof serial, urandom) != sizeof serial) fail("random serial");
    std::fclose(urandom);
    // With the top bit clear the serial fits in 16 bytes; DER would otherwise add a leading zero
    // byte to keep it positive.
    serial[0] &= 0x7F;
    std::unique_ptr<BIGNUM, decltype(&BN_free)> number(BN_bin2bn(serial, sizeof serial, nullptr), BN_free);
    BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate.get()));
    // Valid from an hour ago, so a client whose clock runs slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 60L * 60 * 24 * 825);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("kovalt-server"), -1, -1,
                               0);
    // Copies the name, so the subject must be complete by now.
    X509_set_issuer_name(certificate.get(), name);
    // Current clients match the host against this list rather than the CN, and need IP entries to
    // connect by address.
    addExtension(certificate.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
    addExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(certificate.get(), NID_ext_key_usage, "serverAuth");
    if (!X509_sign(certificate.get(), key.get(), EVP_sha256())) fail("signing");

    // Masks the group and other bits, so a key file created here has mode 0600 from the start. The
    // mask applies to the whole process, so it is put back right after the open.
    mode_t previous = umask(077);
    std::unique_ptr<FILE, FileCloser> keyFile(std::fopen(keyPath.c_str(), "wb"));
    umask(previous);
    if (!keyFile || !PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
        fail("writing the key");
    std::unique_ptr<FILE, FileCloser> certificateFile(std::fopen(certificatePath.c_str(), "wb"));
    if (!certificateFile || !PEM_write_X509(certificateFile.get(), certificate.get())) fail("writing the certificate");
    return true;
}

}  // namespace kovalt::server
