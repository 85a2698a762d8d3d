#pragma once

#include <string>

#include "session.h"

namespace playtest {

/// The numbered pictures of a walk through the game's screens, and the taps that lead from one to the next.
class Album {
public:
    /// Pictures are named PREFIX + number + name, and each is reported as `{key: name}`.
    Album(Session& session, std::string prefix, std::string key, double settleSeconds);

    /// Lets the screen settle, draws one frame and takes its picture.
    void Settle(const std::string& name);
    /// After so many seconds, of a screen that changes too soon to settle.
    void Picture(const std::string& name, double seconds);
    /// Taps a control as soon as it can be reached; logs an error if it never can.
    bool Tap(const char* control);
    /// The same, and takes a picture of what that opens.
    bool Open(const char* control, const std::string& name);

    int Count() const { return _pictures; }

private:
    /// Numbers the next picture.
    std::string PictureName(const std::string& name);

    Session& _session;
    std::string _prefix;
    std::string _key;
    double _settleSeconds;
    int _pictures = 0;
};

}  // namespace playtest
