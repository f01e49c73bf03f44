#pragma once
// The engine's log. Messages go to every sink; tests install a capture sink and assert on exact
// texts, since the texts of some messages are part of the game's behaviour.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

struct LogEntry {
    LogLevel level;
    std::string text;
};

namespace log {

void Debug(std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Messages below this level are dropped before they reach any sink (default Info).
void SetLevel(LogLevel level);
LogLevel GetLevel();
// Parses "debug", "info", "warning", "error", "off"; false for anything else.
bool ParseLevel(std::string_view name, LogLevel& out);

using Sink = std::function<void(const LogEntry&)>;
// Returns an id for RemoveSink. The standard-error sink is installed by default.
int AddSink(Sink sink);
void RemoveSink(int id);
void SetStderrEnabled(bool enabled);

}  // namespace log

// Records every message while alive and keeps them off standard error, for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(std::string_view text) const;          // exact text of one entry
    bool ContainsPart(std::string_view fragment) const;  // fragment of any entry
    size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int sinkId_;
    LogLevel previousLevel_;
    bool previousStderr_;
};

}  // namespace engine
