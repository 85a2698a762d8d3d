// What a full gym's characters add to a frame without drawing.

#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "support/sandbox.h"

using namespace engine;

namespace {

// Times one sandbox step with twenty characters, each walking under its own Animator. Launching,
// spawning and setting the trigger happen before the loop and stay out of the figure. An error
// gathered on the way marks the run as skipped.
void TwentyWalkingCharacters(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Launch();
    const Ref<Object> crowd = sandbox.Spawn(R"(
children:
  - template: models/characters/Guest
    repeat: {count: 20, step: [1, 0, 0]}
    components: [{Animator: {controller: guest}}])");
    for (const Ref<Animator>& animator : crowd->GetAllInChildren<Animator>()) animator->SetTrigger("Walk");

    for ([[maybe_unused]] const auto iteration : state) sandbox.Step();
    for (const std::string& error : sandbox.TakeErrors()) state.SkipWithError(error.c_str());
}
BENCHMARK(TwentyWalkingCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
