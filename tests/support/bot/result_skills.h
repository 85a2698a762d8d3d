#pragma once

namespace bot {

class Bot;

/// Goes on from the win screen without a video, and from the lose screen into the next attempt.
bool LeaveResultScreen(Bot& bot);

}  // namespace bot
