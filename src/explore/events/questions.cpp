#include "explore/events/questions.h"

#include <utility>

#include "combat/fight/combatants.h"
#include "platform/alerts.h"
#include "shell/store/visit.h"

namespace hollowmere {

void askYesNo(std::string title, std::string message, std::function<void()> onYes) {
  constexpr int kYes = 2;
  platform::showAlert({.title = std::move(title),
                       .message = std::move(message),
                       .buttons = {"NO", "YES"},
                       .onAnswer = [act = duringThisVisit(std::move(onYes))](int button) {
                         // The victory screen sends the winner back to the start and nowhere else.
                         if (button == kYes && !isCelebrating()) act();
                       }});
}

}  // namespace hollowmere
