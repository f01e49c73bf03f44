/*
 * Filters messages by level, prints them to stderr and hands them to the registered sinks. The
 * level, the stderr switch and the sinks live in one shared state that every function here works
 * on. LogCapture borrows that state for its lifetime, collecting entries through a sink and
 * putting the old settings back at the end.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    bool toStderr = true;
    int nextId = 1;
    std::vector<std::pair<int, log::Sink>> sinks;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            return "off";
    }
    return "?";
}

}  // namespace

namespace log {

void Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // The comparison relies on the declared order of the levels. Off serves only as a threshold,
    // so a message carrying it is refused.
    if (level < s.level || level == LogLevel::Off) return;
    LogEntry entry{level, std::string(text)};
    if (s.toStderr) std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.text.c_str());
    // A sink may remove itself, so run over a copy.
    auto sinks = s.sinks;
    // A sink removed by an earlier one during this pass is still called for this entry, and one
    // added now first hears the next.
    for (auto& [id, sink] : sinks) sink(entry);
}

void Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel GetLevel() {
    return State().level;
}

// The match is exact and case-sensitive; out is left untouched when no name fits.
bool ParseLevel(std::string_view name, LogLevel& out) {
    for (LogLevel l :
         {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
        if (name == LevelName(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

// Ids are not reused, so removing an old id again does nothing.
int AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    auto& sinks = State().sinks;
    sinks.erase(
        std::remove_if(sinks.begin(), sinks.end(), [id](const auto& e) { return e.first == id; }),
        sinks.end());
}

void SetStderrEnabled(bool enabled) {
    State().toStderr = enabled;
}

}  // namespace log

// The old settings are saved before the body changes them. Nested captures must end in reverse
// order, or the wrong settings come back.
LogCapture::LogCapture() : previousLevel_(log::GetLevel()), previousStderr_(State().toStderr) {
    log::SetLevel(LogLevel::Debug);
    log::SetStderrEnabled(false);
    sinkId_ = log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

// The sink goes first because it writes into this object's entries.
LogCapture::~LogCapture() {
    log::RemoveSink(sinkId_);
    log::SetLevel(previousLevel_);
    log::SetStderrEnabled(previousStderr_);
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text == text; });
}

bool LogCapture::ContainsPart(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.text.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
