/*
 * Lists the two touch flags for the engine, each under its own name string.
 */
#include "foundation/settings/touch_settings.h"

using namespace engine;

namespace Shimrea {

void TouchSettings::Describe(Fields<TouchSettings>& fields) {
    fields.Add("_isHoldDown", &TouchSettings::_isHoldDown);
    fields.Add("_isMovePlayer", &TouchSettings::_isMovePlayer);
}

}  // namespace Shimrea
