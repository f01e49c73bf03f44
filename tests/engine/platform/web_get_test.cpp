/*
 * Checks web requests made from a game world against a small server on this machine: replies, size
 * limits, timeouts, refused addresses and an owner that goes away early. Most tests queue a
 * request for an owner object, run a single headless frame and look at what the callback stored.
 * That works because such a frame waits until the transfer has ended, well or badly. The last test
 * turns the waiting off and steps the world until the reply arrives. The server counts its
 * requests, so a test can also show that nothing reached it.
 */
#include "engine/platform/web_get.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/loopback_server.h"

namespace {

using test_support::LoopbackServer;

class WebGetTest : public ::testing::Test {
protected:
    // Asks for url in the next frame and runs that frame; the reply, when one came.
    std::optional<engine::WebGetReply> Fetch(engine::WebGetRequest request) {
        // The callback writes to this local by reference, so it has to run before the function
        // returns. It stays empty if the frame delivers nothing, which is why callers check
        // has_value first.
        std::optional<engine::WebGetReply> reply;
        engine::WebGet::Of(world).Get(*owner, std::move(request),
                                      [&](const engine::WebGetReply& r) { reply = r; });
        runner.RunFrame();
        return reply;
    }
    std::optional<engine::WebGetReply> FetchUrl(const std::string& url) {
        return Fetch(engine::WebGetRequest{.url = url, .bodyCap = 1024, .timeoutSeconds = 5});
    }

    // The order matters: the runner and the owner are both built from the world, so it must be
    // declared before them.
    engine::World world;
    platform::HeadlessRunner runner{world};
    engine::Object* owner = world.CreateObject("Owner");
    LoopbackServer server;
};

TEST_F(WebGetTest, AReplyComesBackInItsFrameWithStatusHeadersByAnyCaseAndBody) {
    // A 404 still counts as a reply: replied() tells whether the exchange worked, not whether the
    // server had the page.
    server.SetReply(
        {.status = 404, .headers = {{"Date", "Tue, 05 Mar 2024 10:00:00 GMT"}}, .body = "gone"});
    const auto reply = FetchUrl(server.Url("time"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->replied()) << reply->error;
    EXPECT_EQ(reply->status, 404);
    EXPECT_EQ(reply->Header("DATE"), "Tue, 05 Mar 2024 10:00:00 GMT");
    EXPECT_EQ(reply->Header("date"), "Tue, 05 Mar 2024 10:00:00 GMT");
    EXPECT_FALSE(reply->Header("X-Missing").has_value());
    EXPECT_EQ(reply->body, "gone");
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(engine::WebGet::Of(world).pending(), 0u);
}

TEST_F(WebGetTest, NoBodyWantedEndsWithTheHeadersAndALongBodyIsAnError) {
    // The same 5000-byte body meets two caps. With 0 the body isn't wanted, so its length is no
    // error and the headers come through; with 100 the request fails and even the headers are left
    // out.
    server.SetReply({.status = 200, .headers = {{"Date", "x"}}, .body = std::string(5000, 'a')});
    const auto headersOnly = Fetch({.url = server.Url(), .bodyCap = 0, .timeoutSeconds = 5});
    ASSERT_TRUE(headersOnly && headersOnly->replied()) << (headersOnly ? headersOnly->error : "");
    EXPECT_EQ(headersOnly->Header("date"), "x");
    EXPECT_TRUE(headersOnly->body.empty());

    const auto capped = Fetch({.url = server.Url(), .bodyCap = 100, .timeoutSeconds = 5});
    ASSERT_TRUE(capped.has_value());
    EXPECT_FALSE(capped->replied());
    EXPECT_NE(capped->error.find("longer than 100 bytes"), std::string::npos) << capped->error;
    EXPECT_TRUE(capped->headers.empty());
}

TEST_F(WebGetTest, AServerThatNeverAnswersIsAnErrorAtTheTimeout) {
    server.SetReply({.headers = {}, .body = {}, .silent = true});
    const auto reply = Fetch({.url = server.Url(), .bodyCap = 0, .timeoutSeconds = 0.3});
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->replied());
    EXPECT_NE(reply->error.find("imeout"), std::string::npos) << reply->error;
}

TEST_F(WebGetTest, AClosedPortIsAnError) {
    const auto reply =
        FetchUrl("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/");
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->replied());
    EXPECT_FALSE(reply->error.empty());
}

TEST_F(WebGetTest, OnlyHttpsOrLoopbackHttpIsFetched) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.com/", true},
        {"HTTPS://example.com/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://127.3.4.5/", true},
        {"http://localhost/", true},
        {"http://[::1]:99/", true},
        {"http://example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://127.0.0.1@example.com/", false},
        {"http://128.0.0.1/", false},
        {"http://10.0.0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"https://exa mple.com/", false},
        {"https://", false},
        {"not a url", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::WhyNotFetched(c.url).empty(), c.allowed) << c.url;
    }
}

TEST_F(WebGetTest, ARefusedAddressIsAnsweredWithoutARequest) {
    const auto reply = FetchUrl("http://example.com:" + std::to_string(server.port()) + "/");
    ASSERT_TRUE(reply.has_value());
    EXPECT_NE(reply->error.find("plain http goes only to this machine"), std::string::npos)
        << reply->error;
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(WebGetTest, AnOwnerThatGoesFirstGetsNoCallback) {
    server.SetReply({.headers = {}, .body = {}, .silent = true});
    bool called = false;
    engine::WebGet::Of(world).Get(*owner, {.url = server.Url(), .timeoutSeconds = 30},
                                  [&](const engine::WebGetReply&) { called = true; });
    world.DestroyImmediate(owner);
    // Waiting for a 30 s silence would hang here: the owner's end stops the transfer.
    runner.RunFrame();
    EXPECT_FALSE(called);
    EXPECT_EQ(engine::WebGet::Of(world).pending(), 0u);
}

TEST_F(WebGetTest, AWindowedRunDeliversWhenTheReplyIsIn) {
    engine::WebGet& web = engine::WebGet::Of(world);
    web.SetRepeatable(false);
    server.SetDate("Tue, 05 Mar 2024 10:00:00 GMT");
    int calls = 0;
    web.Get(*owner, {.url = server.Url(), .timeoutSeconds = 5},
            [&](const engine::WebGetReply&) { ++calls; });
    // At most 500 frames with a 2 ms pause each, so at least a second of real time for the
    // transfer before the test gives up. Game time moves by 1/60 s per step whatever the real
    // pause.
    for (int frame = 0; frame < 500 && calls == 0; ++frame) {
        world.Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(web.pending(), 0u);
}

}  // namespace
