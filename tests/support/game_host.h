// The real game on the headless host, with a save of its own. Tests, benchmarks and the automatic
// player all start from here; the taps, waits and looks at the screen are in headless_host.h.
#pragma once

#include <cstdint>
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

class GameHost : public platform::HeadlessHost {
 public:
  using Texts = std::vector<std::string>;

  GameHost() = default;
  ~GameHost() override;

  // These count from the next launch.
  DeviceProfile profile = DeviceProfile::Phone;
  std::int64_t seed = 1;
  // Ships a file, in place of any shipped file of that name.
  void addResource(const std::string& path, std::string_view text);

  // Opens the databases and makes the layers; no time passes.
  void launch();
  // Launches and waits for the main menu or the resumed game.
  void launchAndSettle();
  // Ends the process as a kill would, and launches again on the same save.
  void killAndRelaunch();
  // Launches and taps through character creation; true when the character stands in the hamlet.
  bool startNewGame(const NewCharacter& character = {});
  // The same from the main menu.
  bool createCharacter(const NewCharacter& character = {});

  // The next rolls of the dice; after them the generator goes on.
  static void scriptRolls(std::initializer_list<int> rolls);
  // The status log, oldest line first.
  static std::vector<std::string> statusLog();
  // The texts that begin in the region, in the order they were drawn.
  Texts textsIn(Box region) const;

  std::filesystem::path saveDir() const { return folder_.path() / "save"; }

 protected:
  std::filesystem::path overlayDir() const { return folder_.path() / "resources"; }

 private:
  TempDir folder_;
};

}  // namespace hollowmere
