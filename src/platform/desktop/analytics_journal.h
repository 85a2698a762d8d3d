#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// analytics.jsonl in the data folder: a line `{"service","event","params"}` for each event that a client received.
class AnalyticsJournal {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    /// A file that has reached this size loses its older half.
    static constexpr std::uintmax_t MAX_BYTES = 1 << 20;

    /// `paramsJson` is a JSON object on one line, or empty. A disk that fails is logged once.
    static void Append(const std::string& service, const std::string& event, const std::string& paramsJson = "");
};

}  // namespace platform
