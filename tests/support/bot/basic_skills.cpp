/*
 * Gives the bot its everyday reactions: steering by what each pickup does to her health, and
 * getting past consent screens and ads that cover the game.
 */
#include "support/bot/basic_skills.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "runner/pickups/pickups.h"
#include "support/bot/bot.h"
#include "support/bot/steering.h"

using namespace engine;

namespace bot {
namespace {

constexpr float COIN_WORTH = 0.2f;
/// The canvases of the SDK and of the platform's services lie at this order and above.
constexpr int SERVICE_ORDER = 1000;

}  // namespace

void ChoosePickups(Steering& steering) {
    for (const Sighting<Pickup>& pickup : steering.Ahead<Pickup>()) {
        const auto gain = static_cast<float>(pickup.thing->Health());
        if (gain < 0) {
            steering.Avoid(pickup.bounds, -gain);
        } else {
            steering.Seek(pickup.bounds, gain > 0 ? gain : COIN_WORTH);
        }
    }
}

bool IsCoveredByService() {
    const Ref<Object> target = UiAt(Screen::Size() * 0.5f);
    // Nothing under the middle of the screen counts as not covered.
    return target && target->GetInParents<Canvas>()->Place().sortingOrder >= SERVICE_ORDER;
}

bool AnswerServices(Bot& bot) {
    if (!IsCoveredByService()) return false;
    // With no button to tap, a frame passes so that an ad can run on. The result is true either
    // way, as the turn is used up.
    if (!bot.TapNamed("Accept") && !bot.TapNamed("Consent")) bot.Game().Step();
    return true;
}

}  // namespace bot
