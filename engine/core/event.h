#pragma once
// Handler lists. A handler belongs to an owner (an object or component) and has a key; the same
// owner and key added twice stays one entry. Raising runs over a snapshot so a handler may remove
// itself or others; handlers whose owner is gone are skipped and dropped.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    // An owner of nullptr makes a handler that lives until removed.
    void Add(const Lived* owner, std::string key, Function fn) {
        Remove(owner, key);
        handlers_.push_back(Handler{owner ? owner->lifetime() : nullptr, owner != nullptr,
                                    std::move(key), std::move(fn)});
    }
    void Remove(const Lived* owner, std::string_view key) {
        std::erase_if(handlers_, [&](const Handler& h) { return h.Matches(owner, key); });
    }
    void RemoveAllOf(const Lived* owner) {
        const Lifetime* life = owner ? owner->lifetime().get() : nullptr;
        std::erase_if(handlers_, [&](const Handler& h) { return h.owner.get() == life; });
    }
    bool Contains(const Lived* owner, std::string_view key) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [&](const Handler& h) { return h.Matches(owner, key) && h.Live(); });
    }

    void Raise(Args... args) {
        DropDead();
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot) {
            if (h.Live()) h.fn(args...);
        }
        DropDead();
    }

    // Adds this list's live handlers to another list (existing owner-key pairs are replaced).
    void AppendTo(Event& other) const {
        for (const Handler& h : handlers_) {
            if (!h.Live()) continue;
            std::erase_if(other.handlers_, [&](const Handler& o) {
                return o.owner == h.owner && o.hasOwner == h.hasOwner && o.key == h.key;
            });
            other.handlers_.push_back(h);
        }
    }

    void Clear() { handlers_.clear(); }
    bool empty() const { return size() == 0; }
    size_t size() const {
        return static_cast<size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                                 [](const Handler& h) { return h.Live(); }));
    }

private:
    struct Handler {
        std::shared_ptr<Lifetime> owner;
        bool hasOwner;
        std::string key;
        Function fn;

        bool Live() const { return !hasOwner || (owner && owner->alive); }
        bool Matches(const Lived* o, std::string_view k) const {
            const Lifetime* life = o ? o->lifetime().get() : nullptr;
            return owner.get() == life && key == k;
        }
    };

    void DropDead() {
        std::erase_if(handlers_, [](const Handler& h) { return !h.Live(); });
    }

    std::vector<Handler> handlers_;
};

}  // namespace engine
