/*
 * Zones that pass the girl's arrival on to a treadmill or food belt above them in the hierarchy,
 * or to a command sender on the same object. RotateObjects doesn't wait for her and sends its
 * commands before the first frame.
 */
#include "runner/obstacles/props/activation_triggers.h"

#include "runner/obstacles/commands/game_commands.h"
#include "runner/obstacles/props/treadmill.h"
#include "runner/pickups/treadmill_eats.h"

using namespace engine;

void ActivatedLogicObstacle::GirlEntered(PlayerHandler&) {
    // The two lookups are independent: a zone under both kinds of belt starts both, and under
    // neither it does nothing.
    if (const auto treadmill = GetInParents<Treadmill>()) treadmill->Activate();
    if (const auto foodBelt = GetInParents<TreadmillEats>()) foodBelt->Activate();
}

void DeactiveLogicObject::GirlEntered(PlayerHandler&) {
    if (const auto treadmill = GetInParents<Treadmill>()) treadmill->Deactive();
    if (const auto foodBelt = GetInParents<TreadmillEats>()) foodBelt->Deactive();
}

void ActiveObjectLogic::Describe(Fields<ActiveObjectLogic>& fields) {
    fields.Add("_activeObject", &ActiveObjectLogic::_activeObject);
}

void DeactiveObjectLogic::Describe(Fields<DeactiveObjectLogic>& fields) {
    fields.Add("_goActive", &DeactiveObjectLogic::_goActive);
}

void ActivationTrigger::GirlEntered(PlayerHandler&) {
    Get<SendGameCommand>()->Send();
}

void RotateObjects::BeforeFirstFrame() {
    for (const Ref<SendGameCommand>& sender : GetAllInChildren<SendGameCommand>()) sender->Send();
}
