/*
 * Drives one HealthSystem through damage, healing and a lowered maximum, and compares the events
 * it sends, in order, as text.
 */
#include "foundation/utils/health_system.h"

#include "support/game_test.h"

namespace {

TEST(HealthSystemTest, AnnouncesChangesFullnessAndOnlyExplicitDeath) {
    using Args = HealthSystem::OnHealthEventArgs;
    HealthSystem health(100, -2, 10);
    std::string heard;
    health.OnHealthChanged.Add([&](Args args) { heard += fmt::format("{};", args.Health); });
    health.OnFullHealth.Add([&](Args args) { heard += fmt::format("full {};", args.Health); });
    health.OnDead.Add([&] { heard += "dead;"; });

    // Health stops at the floor of -2, and reaching it sends no dead event.
    health.Damage(25);
    EXPECT_EQ(std::exchange(heard, ""), "-2;");
    health.Heal(200);
    health.Heal(0);
    EXPECT_EQ(std::exchange(heard, ""), "full 100;100;full 100;100;");
    // Lowering the maximum sends nothing and leaves health at 100, so damage gives 99 and the next
    // heal is cut to 50.
    health.SeetMax(50);
    health.Damage(1);
    health.Heal(1);
    EXPECT_EQ(std::exchange(heard, ""), "99;full 50;50;");
    health.OnCriticalDamage();
    health.OnFullDamage();
    EXPECT_EQ(heard, "dead;-2;dead;");
}

}  // namespace
