/*
 * Runs the same edits on a small and a large record, so that the plain search and the index have
 * to agree on lookup, order and equality.
 */
#include <gtest/gtest.h>

#include <string>

#include "loader/ts_value.h"

using namespace loader;

TEST(Record, LargeRecordsFindReplaceAndEraseLikeSmallOnes) {
  // Past a few dozen keys a record searches through an index; it must behave the same.
  for (int count : {10, 1000}) {
    Record r;
    for (int i = 0; i < count; ++i) r.set(std::to_string(i), Value{double(i)});
    r.set("5", Value{std::string("again")});
    EXPECT_EQ(r.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(r.text("5"), "again");
    r.erase("3");
    r.set("late", Value{true});
    // The copy is checked too, as its lookups must work on its own entries.
    Record copy = r;
    for (const Record* record : {&r, &copy}) {
      EXPECT_FALSE(record->find("3")) << count;
      EXPECT_EQ(record->number(std::to_string(count - 1)), count - 1) << count;
      EXPECT_EQ(record->truth("late"), true) << count;
      EXPECT_EQ(record->entries().back().key, "late") << "keys keep their first order";
      // With "3" erased, "4" moves up into index 3.
      EXPECT_EQ(record->entries()[3].key, "4");
    }
    EXPECT_TRUE(copy == r);
  }
}
