#pragma once

#include <string_view>

#include "support/bot/bot.h"

class BuildingComponent;
class PlayerMetaController;

namespace bot {

/// The bot in the gym. It walks the avatar by the joystick, and each errand says whether it got done in time.
class GymVisitor {
public:
    explicit GymVisitor(Bot& bot) : _bot(bot) {}

    /// Empty while the gym isn't loaded.
    static engine::Ref<PlayerMetaController> Avatar();
    /// By the name of its object, even in a zone that is still closed.
    static engine::Ref<BuildingComponent> Building(std::string_view name);
    static int BottlesCarried();

    /// From the start screen, until the avatar can walk. Takes the assistant's earnings unless told not to.
    [[nodiscard]] bool Enter(bool takesEarnings = true);
    [[nodiscard]] bool LeaveByDoor();
    [[nodiscard]] bool LeaveByButton();

    /// Walks round the furniture until she is that near, and lets go of the stick.
    [[nodiscard]] bool WalkTo(engine::Vec3 goal, float nearEnough = 0.3f);
    /// Walks into the middle of the trigger on this component's object.
    [[nodiscard]] bool WalkInto(const engine::Component& zone);
    /// Taps a control as soon as it can be reached, and sits through any ad that follows.
    [[nodiscard]] bool Tap(std::string_view name);
    /// Steps on it and takes the offer: its price, or as many videos as that needs.
    [[nodiscard]] bool Build(std::string_view name);
    /// Fills her hands at the fridge.
    [[nodiscard]] bool FetchBottles();
    [[nodiscard]] bool DeliverBottles();
    /// Walks to the nearest bill, if there is one.
    [[nodiscard]] bool CollectBill();
    [[nodiscard]] bool HireAssistant();
    /// Takes the battle that the zone offers, with a video for the energy if it is short, fights it as well as it
    /// can, takes the prize and comes back to the gym.
    [[nodiscard]] bool Battle();
    /// In the battle scene: fights on until the gym is back.
    [[nodiscard]] bool FinishBattle();

private:
    void PushStick(engine::Vec3 way);
    bool ReachRunner();

    Bot& _bot;
};

}  // namespace bot
