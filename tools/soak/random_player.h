#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>

#include "tools/soak/launched_game.h"

namespace zumbo {

/// Where a random player's choices come from: a seeded generator, or a fuzzer's bytes.
class Choices {
 public:
  virtual ~Choices() = default;
  /// A number in [0, count); count is at least 1.
  virtual unsigned pick(unsigned count) = 0;
  /// True once the source has nothing more to say (a fuzzer's input is used up).
  virtual bool exhausted() const { return false; }
};

/// Choices from a seeded generator: the same seed plays the same game.
class SeededChoices : public Choices {
 public:
  explicit SeededChoices(std::uint64_t seed) : m_generator(seed) {}
  unsigned pick(unsigned count) override;

 private:
  std::mt19937_64 m_generator;
};

/// Choices read from bytes, one or two per choice; zeros once they run out.
class ByteChoices : public Choices {
 public:
  explicit ByteChoices(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
  unsigned pick(unsigned count) override;
  bool exhausted() const override { return m_next >= m_bytes.size(); }
  /// The next `count` bytes as they are (fewer when the bytes run out).
  std::string text(std::size_t count);

 private:
  std::span<const std::uint8_t> m_bytes;
  std::size_t m_next = 0;
};

/// A player who does anything a player can: taps the buttons on display and the screen
/// anywhere, aims and shoots the ball, drags the view, presses the back key (also in the
/// middle of a drag), answers alerts, puts a second finger down, and waits.
class RandomPlayer {
 public:
  /// `yesToExitOneIn`: the exit question is answered "Yes" at most once in that many answers
  /// (a long session wants the game to go on).
  RandomPlayer(LaunchedGame& game, Choices& choices, unsigned yesToExitOneIn = 1)
      : m_game(game), m_choices(choices), m_yesToExitOneIn(yesToExitOneIn) {}

  /// Does one thing and lets the game run while it does; returns the ticks that ran.
  long long play();

 private:
  enum class Move { TapButton, TapAnywhere, Shoot, Drag, Back, OtherKey, Answer, Wait, Finger };

  Move chooseMove();
  void tapButton();
  void tapAnywhere();
  void shoot();
  void drag(engine::Point from, engine::Point to);
  void back();
  void otherKey();
  void answer();
  void wait();
  void secondFinger();
  engine::Point anywhere();
  void tick(int count = 1);

  LaunchedGame& m_game;
  Choices& m_choices;
  unsigned m_yesToExitOneIn;
};

}  // namespace zumbo
