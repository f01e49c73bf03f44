#pragma once
// A small HTTP server on 127.0.0.1 for the tests of web requests: it runs on its own thread on an
// ephemeral port, answers every request with the reply the test set (or holds it unanswered),
// counts the requests and stops when it goes.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test_support {

class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        // Accept the request and never answer it.
        bool silent = false;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/" + path.
    std::string Url(const std::string& path = "") const;

    void SetReply(Reply reply);
    // A 200 reply with this Date header (none when empty).
    void SetDate(const std::string& date);
    int requests() const { return requests_.load(); }

    // A port on 127.0.0.1 that nothing listens on.
    static int ClosedPort();

private:
    void Serve();
    void Answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    Reply reply_;
    std::vector<int> held_;
    std::thread thread_;
};

}  // namespace test_support
