#pragma once

#include <string>
#include <vector>

namespace bot {

/// Each control of the tester's tools that lies over a control of the game, or of the tools' other panels, where a
/// finger would otherwise reach that control: "'Bug' covers 'Close'". What an open panel of the tools hides behind its
/// own shade or frame is left out, since covering the game is what an open panel is for.
std::vector<std::string> ToolsInTheWay();

}  // namespace bot
