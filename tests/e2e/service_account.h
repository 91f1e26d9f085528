#pragma once

#include <gtest/gtest.h>

#include <httplib.h>

#include <string>

#include "tests/support/server_process.h"

namespace kovalt::e2e {

// What a player's card shows: the account number and the login key.
struct Credentials {
    std::string accountNumber;
    std::string loginKey;
};

// An account made with the request the game's sign-up sends, so a test knows
// the key a player would read off the card (the driver never prints it).
inline Credentials CreateAccount(const testing::ServerProcess& server, const std::string& name) {
    httplib::SSLClient client("127.0.0.1", server.Port());
    client.set_ca_cert_path(server.Certificate().c_str());
    client.enable_server_certificate_verification(true);
    client.set_read_timeout(30);
    const std::string form =
        "user=" + httplib::detail::encode_query_param(name) + "&gameType=0&ballerId=zz2-rookie-xb&age=0";
    auto reply = client.Post("/UserProfile/CreateAccount", form, "application/x-www-form-urlencoded");
    if (!reply) {
        ADD_FAILURE() << "create account: " << httplib::to_string(reply.error());
        return {};
    }
    const auto colon = reply->body.find(':');
    if (reply->status != 200 || colon == std::string::npos) {
        ADD_FAILURE() << "create account: " << reply->status << " " << reply->body;
        return {};
    }
    return {reply->body.substr(0, colon), reply->body.substr(colon + 1)};
}

}  // namespace kovalt::e2e
