#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "app/replay.h"
#include "ball/key_aim.h"
#include "engine/testing/temp_dir.h"

using namespace zumbo;

namespace {

std::string read(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The keys of one device: the keyboard's or the controller's.
struct Device {
  ReplayAction down, up;
  std::string left, right, stronger, weaker, press;
};

const Device kKeyboard{ReplayAction::KeyDown, ReplayAction::KeyUp, "left", "right", "up",
                       "down", "space"};
const Device kGamepad{ReplayAction::PadDown, ReplayAction::PadUp, "dpleft", "dpright", "dpup",
                      "dpdown", "a"};

// Turns a stored run's touches into the presses of `device` that play the same run: a drag from
// the ball becomes the presses that turn and stretch the aim to it and the shoot key; a tap
// before the first shot (the story's close button) becomes the press key.
class RunByDevice {
 public:
  explicit RunByDevice(const Device& device) : m_device(device) {}

  Replay convert(const Replay& stored) {
    Replay run = stored;
    run.items.clear();
    const auto& items = stored.items;
    for (std::size_t i = 0; i < items.size();) {
      const ReplayItem& down = items[i];
      EXPECT_EQ(down.action, ReplayAction::Down) << "at tick " << down.tick;
      if (i + 1 < items.size() && items[i + 1].action == ReplayAction::Up) {
        EXPECT_EQ(m_shots, 0) << "a tap after the first shot, at tick " << down.tick;
        tap(run, down.tick, m_device.press);
        i += 2;
        continue;
      }
      const ReplayItem& to = items[i + 1];
      EXPECT_EQ(to.tick, down.tick);
      aimAt(run, down, to);
      tap(run, down.tick, m_device.press);
      ++m_shots;
      i += 3;
    }
    return run;
  }

 private:
  void tap(Replay& run, long long tick, const std::string& key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      run.items.push_back({.tick = tick, .action = m_device.down, .key = key});
      run.items.push_back({.tick = tick, .action = m_device.up, .key = key});
    }
  }

  void aimAt(Replay& run, const ReplayItem& from, const ReplayItem& to) {
    long long tick = from.tick;
    double dx = to.x - from.x, dy = to.y - from.y;
    int angle = static_cast<int>(std::lround(std::atan2(dy, dx) * 180 / std::numbers::pi));
    angle = (angle % 360 + 360) % 360;
    double length = std::round(std::hypot(dx, dy) * 2) / 2;
    int turn = ((angle - m_aim.angle) % 360 + 360) % 360;
    if (turn <= 180)
      tap(run, tick, m_device.right, turn);
    else
      tap(run, tick, m_device.left, 360 - turn);
    int stretch = static_cast<int>(length - m_aim.length);
    tap(run, tick, stretch > 0 ? m_device.stronger : m_device.weaker, std::abs(stretch));
    m_aim.angle = angle;
    m_aim.stretch(stretch);
    // The keys reach the drag's very finger point, or the run would not be the same run.
    EXPECT_EQ(from.x + m_aim.offset().x, to.x) << "at tick " << tick;
    EXPECT_EQ(from.y + m_aim.offset().y, to.y) << "at tick " << tick;
  }

  const Device& m_device;
  KeyAim m_aim;
  int m_shots = 0;
};

class RunWithoutTouch : public ::testing::TestWithParam<std::tuple<int, const Device*>> {
 protected:
  std::string play(const std::string& name, const Replay& replay) {
    std::string path = dir.file(name + ".replay"), events = dir.file(name + ".events");
    dir.write(name + ".replay", writeReplay(replay));
    std::string command = std::string(ZUMBO_PROGRAM) + " --replay " + path +
                          " --headless --events " + events + " >/dev/null 2>" + dir.file("err") +
                          " </dev/null";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read(dir.file("err"));
    return read(events);
  }

  engine::TempDir dir;
};

}  // namespace

// A stored three-star run, played again by the keyboard alone or by the controller alone, wins
// with three stars and tells the very same events: the keys' shots are the finger's shots.
TEST_P(RunWithoutTouch, WinsWithThreeStarsAndTheSameEvents) {
  auto [level, device] = GetParam();
  char name[32];
  std::snprintf(name, sizeof name, "/level%02d.replay", level);
  auto stored = parseReplay(read(std::string(ZUMBO_LEVEL_REPLAYS) + name));
  ASSERT_TRUE(stored.replay) << name;
  Replay byDevice = RunByDevice(*device).convert(*stored.replay);
  for (const auto& item : byDevice.items)
    ASSERT_TRUE(item.action == device->down || item.action == device->up);
  std::string touched = play("touch", *stored.replay);
  std::string pressed = play("device", byDevice);
  EXPECT_NE(pressed.find("\"won\": true"), std::string::npos);
  EXPECT_NE(pressed.find("\"stars\": 3"), std::string::npos);
  EXPECT_EQ(pressed, touched);
}

INSTANTIATE_TEST_SUITE_P(StoredRuns, RunWithoutTouch,
                         ::testing::Values(std::tuple{1, &kKeyboard}, std::tuple{5, &kKeyboard},
                                           std::tuple{1, &kGamepad}, std::tuple{13, &kGamepad}),
                         [](const auto& info) {
                           bool keyboard = std::get<1>(info.param) == &kKeyboard;
                           return std::string(keyboard ? "Keyboard" : "Gamepad") + "Level" +
                                  std::to_string(std::get<0>(info.param));
                         });
