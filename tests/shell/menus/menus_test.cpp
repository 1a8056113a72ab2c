/*
 * Walks through the menus by tapping buttons by their ids and checks what is offered, chosen and
 * kept. Choices made on the way live in globals until the game is created, while switches are
 * written to the settings and so outlast a kill. The device profile changes some layouts, and it
 * is set before a launch because it takes effect there.
 */
#include "build_config.h"
#include "shell/menus/main_menu.h"
#include "shell/store/settings.h"
#include "shell/store/stats.h"
#include "support/game_test.h"

namespace hollowmere {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class MenusTest : public GameTest {
 protected:
  void tapThrough(std::initializer_list<std::string_view> ids) {
    for (const std::string_view id : ids) EXPECT_TRUE(tapButton(id)) << id;
  }

  // Keeps the order in which the buttons are shown, so a test can compare the whole menu at once.
  std::vector<std::string> buttonIds() const {
    std::vector<std::string> ids;
    for (const platform::Shown& button : buttons()) ids.push_back(button.name);
    return ids;
  }

  void openNameScreen() {
    launchAndSettle();
    tapThrough({"start_dungeon", "after_race", "after_class"});
  }
};

TEST_F(MenusTest, TheMainMenuOffersANewGameOrTheSavedOne) {
  addResource(std::string(kHelpPageAddress), "The guide");
  launchAndSettle();
  EXPECT_THAT(buttonIds(),
              ElementsAre("start_dungeon", "start_action", "high_scores", "help", "cindervale"));
  EXPECT_EQ(getSetting("tries"), -1);
  tapThrough({"help", "cindervale", "high_scores", "modal_done"});
  EXPECT_THAT(takeOpenedUrls(), ElementsAre(EndsWith(std::string(kHelpPageAddress)),
                                            EndsWith(std::string(kCindervalePageAddress))));

  // The finger going down must not choose yet; the button acts when it is lifted.
  touch(platform::TouchPhase::Began, {160, 225});
  EXPECT_FALSE(showsText("Choose Race"));
  touch(platform::TouchPhase::Ended, {160, 225});
  tapThrough({"after_race", "after_class", "new_dungeon"});
  settle();

  // The same menu with a game in the save: resuming takes the place of the two ways to start.
  run([] { mainMenu(); });
  settle();
  EXPECT_THAT(buttonIds(),
              ElementsAre("resume_a", "settings", "high_scores", "help", "cindervale"));
  tapThrough({"resume_a"});
  EXPECT_FALSE(game.modal);
}

TEST_F(MenusTest, SwitchesActAtOnceAndOutlastTheLaunch) {
  startNewGame();
  run(zt_settings);
  EXPECT_THAT(buttonIds(), ElementsAre("soundoff", "minimap", "resume_a"));
  tapThrough({"soundoff", "minimap"});
  // The id names what a tap will do, so it turns into soundon once the sound is off.
  EXPECT_THAT(buttonIds(), ElementsAre("soundon", "minimap", "resume_a"));
  EXPECT_FALSE(showsImage("graphics/buttons/check.png"));

  killAndRelaunch();
  EXPECT_FALSE(game.dng_sound_on);
  EXPECT_FALSE(game.dng_mini_map);
}

TEST_F(MenusTest, OnlyAnIPadLaunchesInTheExpandedView) {
  profile = DeviceProfile::IPad;
  startNewGame();
  EXPECT_EQ(game.adventurer_pos, (Point{128, 160}));
  run(zt_settings);
  tapThrough({"zoom"});
  settle();
  killAndRelaunch();
  EXPECT_EQ(game.adventurer_pos, (Point{144, 144}));

  // The expanded view is still set in the save, yet a phone ignores it and starts in the normal
  // one.
  profile = DeviceProfile::Phone;
  killAndRelaunch();
  EXPECT_EQ(game.adventurer_pos, (Point{128, 160}));
}

TEST_F(MenusTest, TurningTheRacePageChoosesItsFirstRace) {
  launchAndSettle();
  // Elf is chosen first to show that turning the page replaces a choice that is no longer visible.
  tapThrough({"start_dungeon", "race-Elf", "race-Expansion"});
  EXPECT_EQ(game.cc_race, "Draconian");
  tapThrough({"race-Troll", "race-Basic"});
  EXPECT_EQ(game.cc_race, "Human");

  tapThrough({"race-Half Ogre", "after_race", "class-Hero"});
  EXPECT_TRUE(showsText("Heroic"));
  tapThrough({"after_class", "new_dungeon"});
  settle();
  EXPECT_EQ(getStatString("race"), "Half Ogre");
  EXPECT_EQ(getStatString("last_class"), "Hero");
}

// The wider rows of Android must still leave the button free. The lambda kills the game at its
// end, so the next call launches with the profile set in between.
TEST_F(MenusTest, AndroidSpacesTheRacesWiderYetAllEndAboveTheButton) {
  const auto secondRowCentre = [&] {
    launchAndSettle();
    tapThrough({"start_dungeon"});
    for (const platform::Shown& line : texts()) {
      // This is the button's own caption, which naturally lies below the button's top edge.
      if (line.name == "Next") continue;
      EXPECT_LE(line.box.y + line.box.height, buttons().back().box.y) << line.name;
    }
    const double centre = buttons().at(1).box.centre().y;
    kill();
    return centre;
  };
  EXPECT_EQ(secondRowCentre(), 132);
  profile = DeviceProfile::Android;
  EXPECT_EQ(secondRowCentre(), 140);
}

struct TypedName {
  std::string typed;
  std::string kept;  // What the field takes of it: its first eleven characters.
};

// Shows the short form in test output, as one of the typed names is 5000 letters long.
void PrintTo(const TypedName& name, std::ostream* out) {
  *out << '"' << name.kept << '"';
}

class NameTest : public MenusTest, public testing::WithParamInterface<TypedName> {};

// The name passes through the field, the save and the sheet, and must come out of each unchanged.
TEST_P(NameTest, IsTakenAsItStandsInTheFieldAndComesBackFromTheSave) {
  openNameScreen();
  tap({160, 55});
  while (!platform::textFieldText().empty()) pressBackspace();
  typeText(GetParam().typed);
  EXPECT_EQ(platform::textFieldText(), GetParam().kept);
  tapThrough({"new_dungeon"});
  EXPECT_FALSE(platform::hasTextField());
  settle();

  killAndRelaunch();
  EXPECT_EQ(game.character_name, GetParam().kept);
  tap({60, 455});
  EXPECT_TRUE(showsText(GetParam().kept));
}

// The quotes would break a statement pasted together from text, and the braces and %s a format
// string. The name with 龍 and 🐉 shows that whole characters are counted: its eleven take 17 bytes
// in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Any, NameTest,
    testing::Values(TypedName{"", ""}, TypedName{" O'Hara\"; DROP TABLE", " O'Hara\"; D"},
                    TypedName{"O'Hara\"; DROP TABLE stats; --", "O'Hara\"; DR"},
                    TypedName{"{} %s", "{} %s"}, TypedName{"Ægir 龍 🐉 of Old", "Ægir 龍 🐉 of"},
                    TypedName{std::string(5000, 'w'), std::string(11, 'w')}));

}  // namespace
}  // namespace hollowmere
