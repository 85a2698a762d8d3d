/*
 * Sends each log line to the sink if one is set, and otherwise to standard error, under one lock.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Output {
    std::mutex mutex;
    Log::Sink sink;
};

Output& TheOutput() {
    // Built on first use, so it is ready even for a line logged while other statics are being
    // initialized.
    static Output output;
    return output;
}

}  // namespace

void Log::Write(Severity severity, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    // The sink runs with the lock held: its calls never overlap, but it must not log or call
    // SetSink itself.
    if (output.sink) return output.sink(severity, line);

    // Indexed by Severity, so the order must match the enum.
    constexpr const char* PREFIXES[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", PREFIXES[static_cast<int>(severity)], static_cast<int>(line.size()), line.data());
}

void Log::SetSink(Sink sink) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.sink = std::move(sink);
}

void Log::WriteFormatted(Severity severity, fmt::string_view text, fmt::format_args args) {
    Write(severity, fmt::vformat(text, args));
}

}  // namespace engine
