// The fixture of every test that runs the game: the real game on the headless host, with a save of
// its own. A test fails on any failed statement or missing file that it did not take.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_host.h"
#include "shell/helpers/queries.h"
#include "shell/store/game_state.h"
#include "support/temp_dir.h"

namespace hollowmere {

using platform::DeviceProfile;

struct NewCharacter {
  std::string race = "Human";
  std::string trait = "Strong";
  bool actionMode = false;
};

// The taps, waits and looks at the screen come from the host: see headless_host.h.
class GameTest : public testing::Test, public platform::HeadlessHost {
 protected:
  GameTest();
  void TearDown() override;

  // These three count from the next launch. `sql` is run on a copy of the shipped content, so
  // that a test of the rules can bring skills and monsters of its own.
  void addContent(const std::string& sql);
  void addResource(const std::string& path, std::string_view text);
  DeviceProfile profile = DeviceProfile::Phone;
  std::int64_t seed = 1;

  // Opens the databases and makes the layers; no time passes.
  void launch();
  // Launches and waits for the main menu or the resumed game.
  void launchAndSettle();
  // Ends the process as a kill would, and launches again on the same save.
  void killAndRelaunch();
  // Launches and taps through character creation into the hamlet.
  void startNewGame(const NewCharacter& character = {});

  // The next rolls of the dice; after them the generator goes on.
  static void scriptRolls(std::initializer_list<int> rolls);
  // The status log, oldest line first.
  static std::vector<std::string> statusLog();

  std::filesystem::path saveDir() const { return folder_.path() / "save"; }

 private:
  std::filesystem::path overlayDir() const { return folder_.path() / "resources"; }

  TempDir folder_;
};

}  // namespace hollowmere
