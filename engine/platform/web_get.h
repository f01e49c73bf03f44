#pragma once
// Web GET requests. Each request runs on a worker thread (libcurl) and its reply comes back on
// the main thread, at the end of a frame, to a callback whose owner still lives; when the owner
// goes first, its transfer is stopped and nothing is called.
//
// Only https addresses are fetched, with the server's certificate and name checked; plain http
// only to a loopback host (127.0.0.0/8, localhost, [::1]), which is what tests serve. No
// redirect is followed. A request's reply is bounded in size and in time.
//
// A repeatable run (a fixed frame time, as headless runs and tests have) waits at the end of each
// frame for every pending reply, so a reply always arrives in the frame its request was made.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world_system.h"

namespace engine {

class World;

struct WebGetRequest {
    std::string url;
    // Bytes of body kept; a longer body makes the reply an error. 0 reads no body at all: the
    // transfer ends once the headers are in.
    std::size_t bodyCap = 0;
    double timeoutSeconds = 10;
};

struct WebGetReply {
    // Empty when the server replied (with any status); otherwise why no reply came.
    std::string error;
    int status = 0;
    // As the server sent them, in order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool replied() const { return error.empty(); }
    // The first header of that name in any letter case; empty when there is none.
    std::optional<std::string> Header(std::string_view name) const;
};

// Empty when url may be fetched; otherwise why not.
std::string WhyNotFetched(std::string_view url);

class WebGet final : public WorldSystem {
public:
    using Callback = std::function<void(const WebGetReply&)>;

    WebGet();
    // Stops every transfer and waits for its thread.
    ~WebGet() override;
    WebGet(const WebGet&) = delete;
    WebGet& operator=(const WebGet&) = delete;

    // The world's web client, made on first use.
    static WebGet& Of(World& world);

    // done runs on the main thread at the end of a later (or, when repeatable, the same) frame,
    // unless owner is gone by then. A refused address is answered with its reason the same way.
    void Get(const Lived& owner, WebGetRequest request, Callback done);

    // Every frame waits for the pending replies before it ends.
    void SetRepeatable(bool repeatable) { repeatable_ = repeatable; }
    bool repeatable() const { return repeatable_; }
    // Requests whose callback has not run yet.
    std::size_t pending() const { return jobs_.size(); }

    void EndFrame(const Time&) override;

    struct Job;

private:
    void Deliver(bool waitForAll);

    std::vector<std::unique_ptr<Job>> jobs_;
    bool repeatable_ = false;
};

}  // namespace engine
