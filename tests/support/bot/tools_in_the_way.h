#pragma once

#include <string>
#include <vector>

namespace bot {

/// Each control of the tester's tools that lies over a control of the game, or of the tools' other panels, where a
/// finger would otherwise reach that control: "'Bug' covers 'Close'"; and each that lies over a read-out marked to be
/// kept in sight, such as a fighter's health: "'Bug' covers 'Player/Bar'". What an open panel of the tools hides behind
/// its own shade or frame is left out, since covering the game is what an open panel is for.
std::vector<std::string> ToolsInTheWay();

}  // namespace bot
