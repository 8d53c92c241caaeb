// TLS peers are verified: a server with a certificate nobody vouches for is refused.

#include "platform/HttpClient.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// These deleters let unique_ptr release OpenSSL objects through the library's own free functions.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};

// A self-signed certificate for 127.0.0.1, made in memory for this test only.
std::pair<std::unique_ptr<EVP_PKEY, KeyFree>, std::unique_ptr<X509, CertFree>> SelfSigned() {
  std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
  std::unique_ptr<X509, CertFree> cert(X509_new());
  // The version field counts from zero, so 2 stands for X.509 v3.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Valid from a minute ago until an hour ahead, so the dates give no ground for the refusal.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, and the key signs its own certificate, so no authority
  // stands behind it.
  X509_set_issuer_name(cert.get(), name);
  // The signature covers the fields set above, so signing comes last; a later change would make it
  // invalid.
  X509_sign(cert.get(), key.get(), EVP_sha256());
  return {std::move(key), std::move(cert)};
}

TEST(HttpTls, UntrustedCertificateIsRefused) {
  auto [key, cert] = SelfSigned();
  ASSERT_TRUE(key && cert);
  httplib::SSLServer server(cert.get(), key.get());
  ASSERT_TRUE(server.is_valid());
  server.set_keep_alive_max_count(1);
  server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("secret", "text/plain");
  });
  // Binding before the thread starts makes the port known here, in time to build the URL.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);

  platform::HttpClient::ResetInstance();
  platform::HttpRequest request;
  request.url = "https://127.0.0.1:" + std::to_string(port) + "/ok";
  const auto transfer = platform::HttpClient::Instance().Start(request);
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (!transfer.Done() && std::chrono::steady_clock::now() < until) {
    platform::HttpClient::Instance().Poll();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(transfer.Done());
  EXPECT_FALSE(transfer.Result().completed);
  // The handler's text must not reach the caller: the refusal comes in the handshake, before a
  // request is sent.
  EXPECT_TRUE(transfer.Result().body.empty());
  // Looking for the word in the error tells a refused certificate from a connection that failed
  // for another cause.
  EXPECT_NE(transfer.Result().error.find("certificate"), std::string::npos)
      << transfer.Result().error;
  platform::HttpClient::ResetInstance();
  // stop makes listen_after_bind return, and without that the join would wait forever.
  server.stop();
  thread.join();
}

}  // namespace
