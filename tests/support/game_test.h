// The fixture of every test that runs the game. A test fails on any failed statement or missing
// file that it did not take.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/game_host.h"

namespace hollowmere {

class GameTest : public testing::Test, public GameHost {
 protected:
  void TearDown() override;

  // Runs `sql` on a copy of the shipped content, so that a test of the rules can bring skills and
  // monsters of its own. It counts from the next launch.
  void addContent(const std::string& sql);

  void startNewGame(const NewCharacter& character = {});
};

}  // namespace hollowmere
