/*
 * Changes a signal's listeners, and deletes the signal itself, from inside its own emission.
 */
#include "platform/base/signal.h"

#include <gtest/gtest.h>

#include <string>

namespace Marrowvale {
namespace {

TEST(Signals, ListenersMayComeAndGoDuringAnEmission) {
    Signal<int> signal;
    Tracked first;
    Tracked leaver;
    Tracked newcomer;
    auto deleted = std::make_unique<Tracked>();
    std::string heard;

    signal.Connect(&first, [&](int value) {
        heard += "first" + std::to_string(value) + " ";
        // Without this return the inner Emit(2) would come back here and emit again without end.
        if (value != 1) return;
        deleted.reset();
        signal.Disconnect(&leaver);
        signal.Connect(&newcomer, [&] { heard += "newcomer "; });
        // The inner emission reaches the newcomer; the outer one, begun before it joined, passes
        // it by, so it is heard once.
        signal.Emit(2);
    });
    signal.Connect(deleted.get(), [&] { heard += "deleted "; });
    signal.Connect(&leaver, [&] { heard += "leaver "; });
    signal.Emit(1);

    EXPECT_EQ(heard, "first1 first2 newcomer ");
}

TEST(Signals, AHandlerMayDeleteTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    Tracked listener;
    int calls = 0;
    signal->Connect(&listener, [&] { signal.reset(), ++calls; });
    signal->Connect(&listener, [&] { ++calls; });
    signal->Emit();
    // The second handler must not run once the signal is gone.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Marrowvale
