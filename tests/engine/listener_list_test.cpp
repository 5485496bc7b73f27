/*
 * Changes a listener list while it is dispatching and checks who still gets called. The callbacks
 * append to a shared log that they capture by reference, so the log's order shows both which
 * listeners ran and when. Ids returned by add are what remove and contains work with, also across
 * two separate lists.
 */
#include "engine/system/listener_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(ListenerList, ARemovedListenerIsSkippedAndOneAddedDuringDispatchWaits) {
  ListenerList<int> listeners;
  std::vector<std::string> calls;
  ListenerId second = 0;
  listeners.add([&](int) {
    calls.push_back("first");
    // Captured by reference, so it reads the id assigned further down. On the second dispatch that
    // id is already gone and removing it again does nothing.
    listeners.remove(second);
    listeners.add([&](int) { calls.push_back("added"); });
  });
  second = listeners.add([&](int) { calls.push_back("second"); });
  ListenerId self = 0;
  self = listeners.add([&](int) {
    calls.push_back("third");
    listeners.remove(self);
  });
  listeners.dispatch(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  listeners.dispatch(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(ListenerList, HandledStopsTheDispatchAndIdsNeverNameAnotherListsListener) {
  ListenerList<int, bool> touches, keys;
  std::string calls;
  ListenerId touch = touches.add([&](int n) {
    calls += "t";
    return n > 0;
  });
  touches.add([&](int) {
    calls += "u";
    return false;
  });
  ListenerId key = keys.add([&](int) { return true; });
  EXPECT_TRUE(touches.dispatchUntilHandled(1));
  EXPECT_FALSE(touches.dispatchUntilHandled(0));
  // With 1 the first listener returns true and ends the dispatch, giving "t"; with 0 both run,
  // giving "tu".
  EXPECT_EQ(calls, "ttu");
  keys.remove(touch);
  touches.remove(key);
  EXPECT_TRUE(keys.contains(key));
  EXPECT_TRUE(touches.contains(touch)) << "an id given to the wrong list removes nothing";
}
