/*
 * Names, takes and reports numbered pictures; Settle and Picture share one counter, so the numbers
 * follow the order of the calls.
 */
#include "album.h"

#include <utility>

namespace playtest {

Album::Album(Session& session, std::string prefix, std::string key, double settleSeconds)
    : _session(session), _prefix(std::move(prefix)), _key(std::move(key)), _settleSeconds(settleSeconds) {}

void Album::Settle(const std::string& name) {
    _session.Settle(_settleSeconds, PictureName(name), {{_key, name}});
}

void Album::Picture(const std::string& name, double seconds) {
    _session.RunFor(seconds);
    _session.Shot(PictureName(name));
    _session.Report({{_key, name}});
}

bool Album::Tap(const char* control) {
    return _session.TapControl(control);
}

bool Album::Open(const char* control, const std::string& name) {
    if (!Tap(control)) return false;
    Settle(name);
    return true;
}

std::string Album::PictureName(const std::string& name) {
    // The count rises before it is used: the first picture, with prefix "debug_" and name
    // "remote", becomes "debug_01_remote".
    return fmt::format("{}{:02}_{}", _prefix, ++_pictures, name);
}

}  // namespace playtest
