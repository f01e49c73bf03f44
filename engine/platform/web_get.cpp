/*
 * Fetches web addresses with libcurl, one worker thread for each accepted request, and hands the
 * replies to callbacks on the thread that runs EndFrame. Get checks the address and queues a Job;
 * the worker fills the shared Transfer and sets done last; Deliver joins the worker and runs the
 * callback. While a transfer runs, the other side touches only its atomic flags. Https may go to
 * any host, plain http only to a loopback host.
 */
#include "engine/platform/web_get.h"

#include <curl/curl.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // unsigned bytes.
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

// 127.a.b.c with four decimal parts of at most 255.
bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    int first = -1;
    while (!host.empty()) {
        const size_t dot = host.find('.');
        const std::string_view part = host.substr(0, dot);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must use up the whole part, so "1x" fails.
        if (part.empty() || part.size() > 3 || ec != std::errc() ||
            end != part.data() + part.size() || value > 255) {
            return false;
        }
        if (parts == 0) first = value;
        ++parts;
        if (dot == std::string_view::npos) break;
        host.remove_prefix(dot + 1);
        // A dot at the end, as in "127.0.0.1.", is refused.
        if (host.empty()) return false;
    }
    return parts == 4 && first == 127;
}

bool IsLoopbackHost(std::string_view host) {
    // Compares the text only and looks no name up. IPv6 is matched with and without its brackets.
    return SameLetters(host, "localhost") || host == "[::1]" || host == "::1" ||
           IsLoopbackIpv4(host);
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// When error is set, the other fields are not to be relied on.
struct UrlParts {
    std::string scheme;
    std::string host;
    std::string error;
};

UrlParts ParseUrl(std::string_view url) {
    UrlParts parts;
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) {
            parts.error = "the address holds a blank or a control character";
            return parts;
        }
    }
    CURLU* handle = curl_url();
    const std::string text(url);
    // With no flags curl guesses no scheme, so "example.com/a" is refused here.
    if (curl_url_set(handle, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        curl_url_cleanup(handle);
        parts.error = "the address is not a URL";
        return parts;
    }
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK) parts.scheme = scheme;
    if (curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK) parts.host = host;
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(handle);
    if (parts.host.empty()) parts.error = "the address names no host";
    return parts;
}

}  // namespace

std::optional<std::string> WebGetReply::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // With repeated headers the first one wins.
        if (SameLetters(key, name)) return value;
    }
    return std::nullopt;
}

// An empty result means the address may be fetched.
std::string WhyNotFetched(std::string_view url) {
    InitCurlOnce();
    const UrlParts parts = ParseUrl(url);
    if (!parts.error.empty()) return parts.error;
    if (SameLetters(parts.scheme, "https")) return {};
    if (SameLetters(parts.scheme, "http")) {
        if (IsLoopbackHost(parts.host)) return {};
        return "plain http goes only to this machine; other hosts need https";
    }
    return "only https addresses are fetched";
}

// What the worker thread fills in; the main thread reads it once `done` is set.
struct Transfer {
    WebGetRequest request;
    bool loopbackHttp = false;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    WebGetReply reply;
    // The body went past its cap (0: no body was wanted, and the headers are the reply).
    bool bodyStopped = false;
};

// The worker holds its own reference to the transfer, while owner and done stay with the thread
// that delivers.
struct WebGet::Job {
    std::shared_ptr<Lifetime> owner;
    Callback done;
    std::shared_ptr<Transfer> transfer;
    std::thread worker;
};

namespace {

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // The data is not null-terminated, so its length comes from the arguments.
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    // Each status line (an interim 100 reply, say) starts the header list again.
    if (line.starts_with("HTTP/")) {
        t->reply.headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
            value.remove_prefix(1);
        }
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
            value.remove_suffix(1);
        }
        // Lines without a colon, such as the blank one that ends the headers, are skipped.
        t->reply.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // A chunk that would pass the cap is dropped whole: with a cap of 10 and 8 bytes held, 4 more
    // end the transfer and the body stays at 8. With a cap of 0 the first byte ends it.
    if (t->reply.body.size() + bytes > t->request.bodyCap) {
        t->bodyStopped = true;
        return 0;  // ends the transfer
    }
    t->reply.body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero result makes curl abort with CURLE_ABORTED_BY_CALLBACK.
    return static_cast<Transfer*>(user)->cancel.load() ? 1 : 0;
}

void RunTransfer(Transfer& t) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        t.reply.error = "the web client could not start";
        return;
    }
    char detail[CURL_ERROR_SIZE] = {};
    // 2.5 seconds become 2500. The floor of 1 ms matters because curl reads a timeout of 0 as its
    // default, not as an immediate end.
    const long timeoutMs = std::lround(std::max(0.001, t.request.timeoutSeconds) * 1000.0);
    curl_easy_setopt(curl, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, t.loopbackHttp ? "http" : "https");
    // A redirect is returned as the reply, since its target has not been through WhyNotFetched.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // A proxy from the environment must not see, or answer for, this machine's own servers.
    if (t.loopbackHttp) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Keeps curl from using signals for timeouts, which do not work well with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    // Curl calls the progress function only when progress is switched on, and cancelling depends
    // on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    t.reply.status = static_cast<int>(status);
    // With a cap of 0, OnBody ends the transfer on purpose, and curl reports that as a write
    // error. Having a status shows that the headers arrived, so it counts as success.
    const bool headersOnly = t.request.bodyCap == 0 && t.bodyStopped && status > 0;
    if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && headersOnly)) return;
    if (t.bodyStopped) {
        t.reply.error = "the reply is longer than " + std::to_string(t.request.bodyCap) + " bytes";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        t.reply.error = "cancelled";
    } else {
        t.reply.error = curl_easy_strerror(code);
        if (detail[0] != '\0') t.reply.error += std::string(": ") + detail;
    }
    // A failed reply carries its error alone, with no partial headers or body.
    t.reply.status = 0;
    t.reply.headers.clear();
    t.reply.body.clear();
}

}  // namespace

WebGet::WebGet() {
    InitCurlOnce();
}

WebGet::~WebGet() {
    // All transfers are told to stop before the first join, so they wind down side by side rather
    // than one after another. No callbacks run here.
    for (auto& job : jobs_) job->transfer->cancel = true;
    for (auto& job : jobs_) {
        if (job->worker.joinable()) job->worker.join();
    }
}

WebGet& WebGet::Of(World& world) {
    if (WebGet* web = world.GetSystem<WebGet>()) return *web;
    return *world.AddSystem<WebGet>();
}

void WebGet::Get(const Lived& owner, WebGetRequest request, Callback done) {
    auto job = std::make_unique<Job>();
    job->owner = owner.lifetime();
    job->done = std::move(done);
    job->transfer = std::make_shared<Transfer>();
    Transfer& t = *job->transfer;
    t.request = std::move(request);
    if (std::string why = WhyNotFetched(t.request.url); !why.empty()) {
        t.reply.error = "not fetching \"" + t.request.url + "\": " + why;
        // A refused request gets no thread but is queued like the others, so its callback also
        // comes from Deliver and not from inside Get.
        t.done = true;
    } else {
        t.loopbackHttp = SameLetters(ParseUrl(t.request.url).scheme, "http");
        job->worker = std::thread([transfer = job->transfer] {
            RunTransfer(*transfer);
            // Must come last: once done is set, the reply may be read on the other thread.
            transfer->done = true;
        });
    }
    jobs_.push_back(std::move(job));
}

void WebGet::EndFrame(const Time&) {
    // With repeatable_ set, the frame waits for all queued transfers, so replies do not depend on
    // network speed for the frame they arrive in.
    Deliver(repeatable_);
}

void WebGet::Deliver(bool waitForAll) {
    // Owners gone: their transfers stop, and their callbacks never run.
    for (auto& job : jobs_) {
        if (!job->owner->alive) job->transfer->cancel = true;
    }
    // Finished jobs leave jobs_ before any callback runs, because a callback that calls Get adds
    // to jobs_ and could upset a loop over it.
    std::vector<std::unique_ptr<Job>> finished;
    for (auto& job : jobs_) {
        if (waitForAll || job->transfer->done) {
            if (job->worker.joinable()) job->worker.join();
            finished.push_back(std::move(job));
        }
    }
    // Moving a job out left a null pointer in its place.
    std::erase(jobs_, nullptr);
    // A callback may ask for more; those wait for a later frame.
    for (auto& job : finished) {
        // Checked again here, as an earlier callback may have ended this owner.
        if (job->owner->alive && job->done) job->done(job->transfer->reply);
    }
}

}  // namespace engine
