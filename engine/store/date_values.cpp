/*
 * Converts dates to and from the text the store holds, treating unreadable text as no date.
 */
#include "engine/store/date_values.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

std::optional<StoredDate> ReadDate(const KeyValueStore& store, std::string_view key) {
    // Tested first so an absent key gives no warning; a key of another type passes, and
    // GetString's default goes to the parser.
    if (!store.HasKey(key)) return std::nullopt;
    const std::string text = store.GetString(key);
    std::optional<StoredDate> date = StoredDate::FromStoredText(text);
    if (!date) {
        log::Warning("Stored date \"" + std::string(key) + "\" is unreadable (\"" + text +
                     "\"); it counts as absent");
    }
    return date;
}

void WriteDate(KeyValueStore& store, std::string_view key, StoredDate date) {
    store.SetString(key, date.ToStoredText());
}

}  // namespace engine
