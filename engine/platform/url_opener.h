#pragma once
// Opening a web page in the device's browser. Only https addresses are handed on, and never
// through a shell: an address comes from scene data and must not be able to run anything. The
// back end installs the world's opener: SDL's URL opener on a desktop or phone, a recorder in
// tests.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_system.h"

namespace engine {

// "https://" (any letter case) followed by a host, with no blank or control character anywhere.
inline bool IsHttpsUrl(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        if ((url[i] | 0x20) != scheme[i]) return false;
    }
    const char host = url[scheme.size()];
    if (host == '/' || host == '?' || host == '#') return false;
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the system could not open it.
    virtual bool Open(const std::string& url) = 0;
};

class UrlOpenerHost final : public WorldSystem {
public:
    explicit UrlOpenerHost(std::unique_ptr<UrlOpener> opener) : opener_(std::move(opener)) {}

    UrlOpener& opener() { return *opener_; }

    static UrlOpener& Install(World& world, std::unique_ptr<UrlOpener> opener) {
        return world.AddSystem<UrlOpenerHost>(std::move(opener))->opener();
    }
    // Null when the back end installed none.
    static UrlOpener* Find(const World& world) {
        UrlOpenerHost* host = world.GetSystem<UrlOpenerHost>();
        return host ? &host->opener() : nullptr;
    }

private:
    std::unique_ptr<UrlOpener> opener_;
};

// Opens url when it is an https address and an opener is installed; otherwise logs why not.
inline bool OpenHttpsUrl(World& world, std::string_view url) {
    const std::string address(url);
    if (!IsHttpsUrl(url)) {
        log::Error("Not opening \"" + address + "\": only https addresses are opened");
        return false;
    }
    UrlOpener* opener = UrlOpenerHost::Find(world);
    if (!opener) {
        log::Warning("Not opening " + address + ": this build has no URL opener");
        return false;
    }
    if (!opener->Open(address)) {
        log::Error("The system could not open " + address);
        return false;
    }
    return true;
}

}  // namespace engine
