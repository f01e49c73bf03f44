/*
 * Serves canned HTTP replies from a thread of its own. The constructor opens the listener and
 * starts Serve, which takes one connection at a time and gives it to Answer. The test's thread
 * changes the reply under a mutex that Answer also takes, while the stop flag and the request
 * count are atomic.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test_support {
namespace {

int ListenOnLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("LoopbackServer: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so servers running at once do not clash;
    // getsockname below reads back which one it chose.
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0) {
        close(fd);
        throw std::runtime_error("LoopbackServer: cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = ListenOnLoopback(port_);
    // Started last, because Serve uses the listener at once.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    // The join comes before the closes: after it no other thread touches held_ or the listener, so
    // neither needs a lock here.
    thread_.join();
    for (const int fd : held_) close(fd);
    close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

void LoopbackServer::SetReply(Reply reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
}

void LoopbackServer::SetDate(const std::string& date) {
    Reply reply;
    if (!date.empty()) reply.headers.emplace_back("Date", date);
    reply.body = "<html>squish</html>";
    SetReply(std::move(reply));
}

int LoopbackServer::ClosedPort() {
    int port = 0;
    // Binding finds a port that was free, and closing it at once leaves nobody there, so
    // connections are refused until some program takes it.
    close(ListenOnLoopback(port));
    return port;
}

// Bounded: it looks at the stop flag every 20 ms.
void LoopbackServer::Serve() {
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        // Waiting here with a timeout keeps accept from blocking while no client comes, which
        // would leave the destructor stuck in join.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        Answer(connection);
    }
}

void LoopbackServer::Answer(int connection) {
    std::string request;
    char buffer[2048];
    // The request line and headers; a GET has no body.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd readable{connection, POLLIN, 0};
        if (poll(&readable, 1, 2000) <= 0) break;
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<size_t>(got));
    }
    // Counted before the reply goes out, so a client that has its answer is already in the count.
    // A request cut short or timed out counts too.
    ++requests_;
    Reply reply;
    {
        std::lock_guard lock(mutex_);
        // Copied so that the lock is not held while sending; a SetReply during a slow send affects
        // the next request only.
        reply = reply_;
    }
    if (reply.silent) {
        // Kept open so that the client goes on waiting instead of seeing the connection close; the
        // destructor closes it.
        held_.push_back(connection);
        return;
    }
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                       "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                       "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers) text += name + ": " + value + "\r\n";
    text += "\r\n" + reply.body;
    size_t sent = 0;
    while (sent < text.size()) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that
        // has hung up into an error return instead of a SIGPIPE, which would by default end the
        // test program.
        const ssize_t n = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    close(connection);
}

}  // namespace test_support
