/*
 * Builds small trees of groups and rectangles without an engine and checks their order, geometry
 * and lifetime. Inserting sets a child's parent and its place in the drawing order, and
 * coordinates pass from the child through its parents to content space. Removal runs the other
 * way, from a group down to its children, releasing attachments, listeners and typed state.
 * Objects are held by shared pointers, so a test can still question one after it has been removed.
 */
#include <gtest/gtest.h>

#include "engine/display/group.h"
#include "engine/display/shapes.h"

using namespace engine;

namespace {

std::shared_ptr<RectShape> rect(double w, double h, const char* name = "") {
  auto r = std::make_shared<RectShape>(w, h);
  r->name = name;
  return r;
}

// Joins the child names from back to front, so "bca" means that a is drawn last, on top of the
// others.
std::string order(const Group& g) {
  std::string out;
  for (const auto& c : g.children()) out += c->name;
  return out;
}

void expectNear(Point p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

// Counts the calls in an int owned by the test, so the number can still be read after the object
// has let go of the attachment. That int must outlive the attachment.
class CountingAttachment : public Attachment {
 public:
  explicit CountingAttachment(int& count) : m_count(count) {}
  void ownerRemoved() override { ++m_count; }

 private:
  int& m_count;
};

}  // namespace

TEST(SceneGraph, InsertPositionsCountFromTheBack) {
  struct Case {
    int position;
    const char* expected;
  };
  // Positions start at 1, the back. Those out of range are clamped: 0 lands at the back and 99 at
  // the front.
  const Case cases[] = {{1, "Xabc"}, {2, "aXbc"},  {3, "abXc"},
                        {4, "abcX"}, {99, "abcX"}, {0, "Xabc"}};
  for (const auto& c : cases) {
    Group g;
    for (const char* n : {"a", "b", "c"}) g.insert(rect(1, 1, n));
    g.insert(c.position, rect(1, 1, "X"));
    EXPECT_EQ(order(g), c.expected) << "position " << c.position;
  }
}

TEST(SceneGraph, ToFrontToBackAndReparenting) {
  auto g = std::make_shared<Group>();
  auto other = std::make_shared<Group>();
  auto a = rect(1, 1, "a"), b = rect(1, 1, "b"), c = rect(1, 1, "c");
  for (auto& r : {a, b, c}) g->insert(r);
  a->toFront();
  EXPECT_EQ(order(*g), "bca");
  c->toBack();
  EXPECT_EQ(order(*g), "cba");
  other->insert(b);  // moving to another group takes it out of the first
  EXPECT_EQ(order(*g), "ca");
  EXPECT_EQ(b->parent(), other.get());
  g->insert(g);  // a group never holds itself
  other->insert(g);
  g->insert(other);  // nor its own ancestor
  // The refused inserts leave both parents as they were. Accepting one would close a loop, and a
  // walk up the parents would never end.
  EXPECT_EQ(g->parent(), other.get());
  EXPECT_EQ(other->parent(), nullptr);
}

TEST(SceneGraph, TransformsComposeThroughRotatedScaledGroups) {
  auto outer = std::make_shared<Group>();
  auto inner = std::make_shared<Group>();
  auto box = rect(20, 10);
  outer->insert(inner);
  inner->insert(box);
  outer->x = 100;
  outer->y = 50;
  outer->rotation = 90;  // clockwise: local +x points down the screen
  inner->xScale = 2;
  inner->yScale = 2;
  box->x = 10;
  // Traced from the inside out: the box's x moves (0, 0) to (10, 0), the inner scale makes it (20,
  // 0), the outer turn (0, 20), and the outer position (100, 70). The point (10, 0) likewise goes
  // through (20, 0), (40, 0) and (0, 40) to (100, 90).
  expectNear(box->localToContent({0, 0}), 100, 70);
  expectNear(box->localToContent({10, 0}), 100, 90);
  expectNear(box->contentToLocal({100, 90}), 10, 0);
  Bounds b = box->contentBounds();  // 20x10 scaled by 2 and turned upright
  EXPECT_NEAR(b.width(), 20, 1e-9);
  EXPECT_NEAR(b.height(), 40, 1e-9);
  EXPECT_NEAR(b.xMin, 90, 1e-9);
  EXPECT_NEAR(b.yMin, 50, 1e-9);
}

TEST(SceneGraph, ReferencePointKeepsObjectInPlaceAndBecomesPivot) {
  struct Case {
    ReferencePoint point;
    double x, y;
  };
  // A 40x20 rectangle centred at (100, 100).
  const Case cases[] = {
      {ReferencePoint::Center, 100, 100},      {ReferencePoint::TopLeft, 80, 90},
      {ReferencePoint::TopCenter, 100, 90},    {ReferencePoint::TopRight, 120, 90},
      {ReferencePoint::CenterLeft, 80, 100},   {ReferencePoint::CenterRight, 120, 100},
      {ReferencePoint::BottomLeft, 80, 110},   {ReferencePoint::BottomCenter, 100, 110},
      {ReferencePoint::BottomRight, 120, 110},
  };
  for (const auto& c : cases) {
    auto r = rect(40, 20);
    r->x = 100;
    r->y = 100;
    // Rewrites x and y to where the chosen point lies now. For the top left that is 100 - 40/2 =
    // 80 and 100 - 20/2 = 90, while the bounds stay put.
    r->setReferencePoint(c.point);
    EXPECT_NEAR(r->x, c.x, 1e-9);
    EXPECT_NEAR(r->y, c.y, 1e-9);
    EXPECT_NEAR(r->contentBounds().xMin, 80, 1e-9);  // nothing moved
  }
  auto r = rect(40, 20);
  r->setReferencePoint(ReferencePoint::TopLeft);
  r->x = 0;
  r->y = 0;
  r->rotation = 90;  // about the top-left corner
  r->xScale = 0.5;
  // Scaling comes before the turn: the 40 wide rectangle shrinks to 20 by 20, then swings about
  // its corner at the origin. What reached down to y = 20 now reaches left to x = -20.
  Bounds b = r->contentBounds();
  EXPECT_NEAR(b.xMin, -20, 1e-9);
  EXPECT_NEAR(b.xMax, 0, 1e-9);
  EXPECT_NEAR(b.yMax, 20, 1e-9);
}

TEST(SceneGraph, RemovedObjectIsInertAndTakesChildrenAlong) {
  auto stage = std::make_shared<Group>();
  auto g = std::make_shared<Group>();
  auto child = rect(1, 1);
  stage->insert(g);
  g->insert(child);
  int removedCalls = 0;
  // Attached to the child while the group is what gets removed, so the count shows that removal
  // travels down, and that the second removeSelf does not report again.
  child->attach(std::make_shared<CountingAttachment>(removedCalls));
  child->addTouchListener([](const TouchEvent&) { return true; });

  g->removeSelf();
  g->removeSelf();  // twice is harmless
  EXPECT_TRUE(g->isRemoved());
  EXPECT_TRUE(child->isRemoved());
  EXPECT_EQ(removedCalls, 1);
  EXPECT_FALSE(child->hasTouchListeners());
  EXPECT_EQ(stage->numChildren(), 0);
  stage->insert(child);  // never comes back on stage
  EXPECT_EQ(stage->numChildren(), 0);
  child->x = 5;  // still safe to touch
  EXPECT_EQ(child->x, 5);
}

TEST(SceneGraph, AttachingToRemovedObjectReleasesAtOnce) {
  auto r = rect(1, 1);
  auto keep = std::make_shared<Group>();
  keep->insert(r);
  r->removeSelf();
  int calls = 0;
  // The removal has already happened, so the attachment must be told now; no later event would do
  // it.
  r->attach(std::make_shared<CountingAttachment>(calls));
  EXPECT_EQ(calls, 1);
}

namespace {

struct SpringLike {
  bool isSpringCollisionActive = true;
  int hits = 0;
};
struct Holder {
  std::shared_ptr<DisplayObject> other;  // state may hold other objects, even its own
};

}  // namespace

TEST(SceneGraph, TypedStateIsMadeOnFirstUseAndGoesWithTheObject) {
  auto stage = std::make_shared<Group>();
  auto box = rect(10, 10);
  stage->insert(box);
  EXPECT_EQ(box->findData<SpringLike>(), nullptr);
  // The first call makes the state and the next must return the same object, or the 3 written here
  // would be lost.
  box->data<SpringLike>().hits = 3;
  box->data<SpringLike>().isSpringCollisionActive = false;
  ASSERT_NE(box->findData<SpringLike>(), nullptr);
  EXPECT_EQ(box->findData<SpringLike>()->hits, 3);
  EXPECT_EQ(box->findData<Holder>(), nullptr);  // one slot per type

  // A weak pointer watches the object without keeping it alive. After the block the box's Holder
  // still owns it, so it can expire only once the box's own removal drops that state.
  std::weak_ptr<DisplayObject> watched;
  {
    auto held = rect(5, 5);
    stage->insert(held);
    watched = held;
    box->data<Holder>().other = held;
    held->data<Holder>().other = box;  // a cycle that removal must break
    held->removeSelf();
  }
  box->removeSelf();
  EXPECT_EQ(box->findData<SpringLike>(), nullptr);
  EXPECT_TRUE(watched.expired());
  box->clearData<SpringLike>();  // harmless on a removed object
}
