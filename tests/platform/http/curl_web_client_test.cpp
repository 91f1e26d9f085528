/*
 * Runs the curl client against a real HTTPS server on loopback, so that encoding, certificate
 * checks, refusals and aborts go through actual sockets. Post hands back a handle at once, and the
 * client is then polled until that handle is done, either by a helper loop or by a frame loop. A
 * reply without a status means that no answer arrived. The loops are bounded, so a stuck transfer
 * fails its test.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_runner.h"
#include "platform/http/curl_web_client.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "tests/platform/http/test_https_server.h"

namespace kovalt::testing {
namespace {

namespace fs = std::filesystem;

// Polls on real sockets until the predicate holds, a bounded number of rounds.
bool PollUntil(CurlWebClient& client, const std::function<bool()>& done, int rounds = 1000) {
    for (int i = 0; i < rounds; ++i) {
        client.Poll();
        if (done()) return true;
        client.WaitForActivity(10);
    }
    // A last look, for a condition that came true during the final wait, such as a count raised by
    // the server's thread.
    return done();
}

WebReply PostAndWait(CurlWebClient& client, const std::string& url, const WebForm& form = {}) {
    // The handle must be kept until the transfer is done, since dropping it aborts the transfer.
    auto transfer = client.Post(url, form);
    EXPECT_TRUE(PollUntil(client, [&] { return transfer->Done(); }));
    return transfer->Reply();
}

// A loopback port that nobody listens on.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so bind picks a free one. The socket never listens and is closed again,
    // which leaves a number where connections are refused.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class CurlWebClientTest : public ::testing::Test {
protected:
    CurlWebClientTest() {
        fs::create_directories(dir);
        trustedCa = certificate.WritePem((dir / "trusted.pem").string());
        untrustedCa = stranger.WritePem((dir / "stranger.pem").string());
    }
    ~CurlWebClientTest() override { fs::remove_all(dir); }

    // The process id and test name keep tests that run side by side out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("kovalt-http-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TestCertificate certificate;
    TestCertificate stranger;
    std::string trustedCa;
    std::string untrustedCa;
    // Declared after the certificate it is built from, so it is also destroyed first, while the
    // certificate and key still exist.
    TestHttpsServer server{certificate};
};

TEST(CurlFormEncodingTest, FieldsAreEncodedInOrder) {
    struct Case {
        WebForm form;
        std::string expected;
    };
    // Names and values are both escaped, byte by byte in UTF-8, so é becomes %C3%A9. A space
    // becomes %20 and a literal plus %2B, because form decoders read a bare plus as a space. An
    // empty value keeps its equals sign, and no fields give an empty string.
    const std::vector<Case> cases = {
        {WebForm{}, ""},
        {WebForm().Add("userId", "42").Add("banana", ""), "userId=42&banana="},
        {WebForm().Add("a b", "x&y=z+w"), "a%20b=x%26y%3Dz%2Bw"},
        {WebForm().Add("user", "José 日本"), "user=Jos%C3%A9%20%E6%97%A5%E6%9C%AC"},
        {WebForm().Add("packet", "Right,4:12,-3:7"), "packet=Right%2C4%3A12%2C-3%3A7"},
    };
    for (const auto& c : cases) EXPECT_EQ(CurlWebClient::EncodeForm(c.form), c.expected);
}

TEST_F(CurlWebClientTest, TrustedServerGetsTheFormAndAnswers) {
    CurlWebClient client({.extraCaFile = trustedCa});
    const auto reply = PostAndWait(client, server.Root() + "/echo",
                                   WebForm().Add("name", "Zoë 野球").Add("mix", "a&b=c+d e").Add("empty", ""));
    ASSERT_TRUE(reply.status.has_value());
    EXPECT_EQ(*reply.status, 200);
    // The server echoes the decoded fields, so finding the original text shows that it survived
    // encoding and decoding.
    EXPECT_NE(reply.body.find("name=Zoë 野球\n"), std::string::npos) << reply.body;
    EXPECT_NE(reply.body.find("mix=a&b=c+d e\n"), std::string::npos) << reply.body;
    EXPECT_NE(reply.body.find("empty=\n"), std::string::npos) << reply.body;
}

TEST_F(CurlWebClientTest, StatusAndBodyComeBackAsSent) {
    CurlWebClient client({.extraCaFile = trustedCa});
    for (int status : {204, 400, 401, 409, 500}) {
        SCOPED_TRACE(status);
        const auto reply = PostAndWait(client, server.Root() + "/status/" + std::to_string(status));
        EXPECT_EQ(reply.status, status);
        // HTTP allows no body with a 204, and the server sends none; the error statuses must still
        // deliver theirs.
        EXPECT_EQ(reply.body, status == 204 ? "" : "status body");
    }
}

TEST_F(CurlWebClientTest, TransfersThatGetNoReplyHaveNoStatusAndNoBody) {
    struct Case {
        std::string name;
        std::string caFile;
        std::string url;
    };
    const std::vector<Case> cases = {
        {"certificate not trusted without the setting", "", server.Root() + "/echo"},
        {"certificate signed by nobody the setting names", untrustedCa, server.Root() + "/echo"},
        {"CA file that does not exist", (dir / "missing.pem").string(), server.Root() + "/echo"},
        {"refused connection", trustedCa, "https://127.0.0.1:" + std::to_string(ClosedPort()) + "/echo"},
        {"plain HTTP", trustedCa, "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/echo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recent lines are shared by the whole process, so those of the previous case have to
        // go before this one is judged.
        log::ClearRecentLines();
        CurlWebClient client({.extraCaFile = c.caFile});
        const auto reply = PostAndWait(client, c.url, WebForm().Add("banana", "s3cret-key"));
        EXPECT_EQ(reply, (WebReply{std::nullopt, ""}));
        EXPECT_EQ(client.InFlight(), 0u);
        for (const auto& line : log::RecentLines()) EXPECT_EQ(line.text.find("s3cret-key"), std::string::npos);
        // Something must have been logged, otherwise the search for the key above would have
        // passed on an empty list.
        EXPECT_FALSE(log::RecentLines().empty());
    }
}

TEST_F(CurlWebClientTest, ManyTransfersInFlightCompleteWithinTheFrameLoop) {
    CurlWebClient client({.extraCaFile = trustedCa});
    std::vector<std::unique_ptr<WebTransfer>> transfers;
    // Sixteen transfers stay below the server's 32 workers. Each posts its own number, so replies
    // handed to the wrong handle would show in the comparison below.
    for (int i = 0; i < 16; ++i)
        transfers.push_back(client.Post(server.Root() + "/echo", WebForm().Add("n", std::to_string(i))));
    EXPECT_EQ(client.InFlight(), transfers.size());
    ASSERT_TRUE(PollUntil(
        client, [&] { return client.InFlight() == 0; }, 3000));
    for (std::size_t i = 0; i < transfers.size(); ++i) {
        ASSERT_TRUE(transfers[i]->Done());
        EXPECT_EQ(transfers[i]->Reply(), (WebReply{200, "n=" + std::to_string(i) + "\n"}));
    }
}

TEST_F(CurlWebClientTest, DestroyingTheHandleAbortsTheTransfer) {
    CurlWebClient client({.extraCaFile = trustedCa});
    auto transfer = client.Post(server.Root() + "/hold", {});
    // Waits until the server is handling the request, so that the handle is dropped in
    // mid-transfer and not before anything was sent.
    ASSERT_TRUE(PollUntil(client, [&] { return server.HoldsStarted() == 1; }));
    EXPECT_EQ(client.InFlight(), 1u);
    transfer.reset();
    EXPECT_EQ(client.InFlight(), 0u);
    // Lets the server's handler finish now; it would otherwise wait out its ten seconds. The poll
    // that follows must cope with the transfer being gone.
    server.Release();
    client.Poll();
}

// The handle is a local of the coroutine, so destroying the suspended routine drops it and aborts
// the transfer. The address is taken by value because a caller's temporary may be gone when the
// routine runs; the client and the record are references and must outlive it. A missing status is
// recorded as -1.
Routine AwaitReply(WebClient& client, std::string url, std::vector<std::string>& record) {
    auto transfer = client.Post(url, {});
    co_await TransferDone(*transfer);
    record.push_back("reply " + std::to_string(transfer->Reply().status.value_or(-1)));
}

TEST_F(CurlWebClientTest, HidingTheOwnerOfTheAwaitingRoutineAbortsTheTransfer) {
    CurlWebClient client({.extraCaFile = trustedCa});
    Scene scene;
    HeadlessRunner runner{scene};
    // Polling before each frame lets a routine that waits for a transfer see its completion within
    // the frame loop.
    runner.AddBeforeFrame([&client](float) { client.Poll(); });
    auto& owner = scene.Root().AddChild("owner");
    std::vector<std::string> record;

    StartRoutine(owner, AwaitReply(client, server.Root() + "/hold", record));
    for (int i = 0; i < 1000 && server.HoldsStarted() == 0; ++i) {
        runner.Frame();
        client.WaitForActivity(10);
    }
    ASSERT_EQ(server.HoldsStarted(), 1);
    owner.SetActive(false);
    runner.Frame();
    EXPECT_EQ(client.InFlight(), 0u);
    server.Release();
    // Extra frames after the release give a routine that had wrongly survived the chance to record
    // a reply.
    runner.Frames(3);
    EXPECT_TRUE(record.empty());

    // The same routine on a visible owner does get its reply.
    owner.SetActive(true);
    StartRoutine(owner, AwaitReply(client, server.Root() + "/status/200", record));
    for (int i = 0; i < 1000 && record.empty(); ++i) {
        runner.Frame();
        client.WaitForActivity(10);
    }
    EXPECT_EQ(record, std::vector<std::string>{"reply 200"});
}

TEST_F(CurlWebClientTest, TransfersStillOpenWhenTheClientGoesEndWithoutAReply) {
    auto client = std::make_unique<CurlWebClient>(CurlWebClient::Options{.extraCaFile = trustedCa});
    auto transfer = client->Post(server.Root() + "/hold", {});
    client->Poll();
    // The client goes first while the handle is still held. The handle must then report done
    // without a status, and destroying it afterwards must not depend on the client.
    client.reset();
    EXPECT_TRUE(transfer->Done());
    EXPECT_EQ(transfer->Reply(), (WebReply{std::nullopt, ""}));
    transfer.reset();
}

}  // namespace
}  // namespace kovalt::testing
