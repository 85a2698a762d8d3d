/*
 * Records what listeners hear in one string, so both the calls and their order can be compared.
 * The cases cover duplicate handlers, copied events, and handlers that change or destroy the event
 * while it is being raised.
 */
#include "support/engine_test.h"

using namespace engine;

namespace {

struct Listener : Referable {
    void Hear(char letter) { *heard += name + letter; }
    void Nod() { *heard += name; }

    Listener(std::string name, std::string* heard) : name(std::move(name)), heard(heard) {}
    std::string name;
    std::string* heard;
};

TEST(EventTest, DuplicatesAreCalledInOrderAndDetachedOneByOne) {
    std::string heard;
    Listener a("a", &heard), b("b", &heard);
    Event<char> event;
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Nod);
    event.Add(&a, &Listener::Hear);
    const Event<char> copy = event;

    event.Remove(&b, &Listener::Hear);
    // Takes off the last duplicate, leaving a before b. The Remove above matches nothing, as b was
    // added with Nod.
    event.Remove(&a, &Listener::Hear);
    event('1');
    copy('2');
    EXPECT_EQ(heard, "a1ba2ba2");
}

TEST(EventTest, RaisingWalksASnapshotButSkipsTheDestroyed) {
    std::string heard;
    Listener removed("r", &heard), added("n", &heard);
    auto destroyed = std::make_unique<Listener>("d", &heard);
    auto event = std::make_unique<Event<char>>();
    event->Add([&](char letter) {
        if (letter != '1') return;
        event->Remove(&removed, &Listener::Hear);
        event->Add(&added, &Listener::Hear);
        destroyed.reset();
        (*event)('2');
        event.reset();
    });
    event->Add(&removed, &Listener::Hear);
    event->Add(destroyed.get(), &Listener::Hear);
    (*event)('1');
    // The inner raise skips the destroyed listener and reaches the added one. The outer raise then
    // finishes its own snapshot, which still holds the removed listener, although the event is
    // gone.
    EXPECT_EQ(heard, "n2r1");
}

}  // namespace
