#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/data_folder.h"

/// Reads analytics.jsonl, a piece at a time.
class JournalReader {
public:
    /// The events since the last call whose names begin with `beginning`, each as `service event {params}`.
    std::vector<std::string> Take(std::string_view beginning = "") {
        std::vector<std::string> events = Peek(beginning);
        _taken += Peek().size();
        return events;
    }

    /// The same, but they stay for the next call. An empty `service` means any.
    std::vector<std::string> Peek(std::string_view beginning = "", std::string_view service = "") const {
        std::vector<std::string> events;
        std::ifstream file(engine::DataFolder::Path() / "analytics.jsonl");
        std::size_t count = 0;
        for (std::string line; std::getline(file, line);) {
            if (++count <= _taken) continue;
            const auto entry = nlohmann::ordered_json::parse(line);
            const std::string from = entry.at("service"), event = entry.at("event");
            if (!event.starts_with(beginning) || (!service.empty() && from != service)) continue;
            events.push_back(fmt::format("{} {} {}", from, event, entry.at("params").dump()));
        }
        return events;
    }

private:
    std::size_t _taken = 0;
};
