/*
 * Stores messages in the save and reads the latest back. The row goes in before the redraw, so
 * that the log can already show it.
 */
#include "shell/store/status_log.h"

#include "screen/play/log_view.h"
#include "shell/helpers/queries.h"

namespace hollowmere {

void status(std::string_view text, Colour colour) {
  db().exec("INSERT INTO status_messages (text, color) VALUES (?, ?)", text, colour);
  statusBox();
}

// SQLite takes a negative limit as no limit.
std::vector<StatusMessage> newestStatusMessages(int count) {
  std::vector<StatusMessage> messages;
  for (const Row& row :
       db().query("SELECT text, color FROM status_messages ORDER BY id DESC LIMIT ?", count)) {
    messages.push_back({row.text("text"), static_cast<Colour>(row.integer("color"))});
  }
  return messages;
}

}  // namespace hollowmere
