/*
 * Collects the answers the page holds, applies them to the system's alerts, then passes the page
 * the alert now at the front of the queue. Outside Emscripten the same function does nothing.
 */
#include "engine/runtime/browser_alerts.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

constexpr int kButtonsPerAnswer = 8;  // an answer comes as id * 8 + button (0: dismissed)

void applyAnswers(SystemServices& system) {
  for (;;) {
    int answer = EM_ASM_INT({ return Module.zumboTakeAlertAnswer ? Module.zumboTakeAlertAnswer() : 0; });
    if (answer <= 0) return;
    // An answer of 26 is button 2 of alert 3 (26 / 8 and 26 % 8), so button numbers must stay
    // below 8.
    int id = answer / kButtonsPerAnswer, button = answer % kButtonsPerAnswer;
    if (button == 0 || !system.answerAlert(id, button)) system.cancelAlert(id);
  }
}

std::string joinedButtons(const PendingAlert& alert) {
  std::string joined;
  for (const auto& button : alert.buttons) joined += (joined.empty() ? "" : "\n") + button;
  return joined;
}

}  // namespace

void presentBrowserAlerts(SystemServices& system) {
  if (!system.isInteractive()) return;
  // Answers go first, so the queue is read only after they have been applied.
  applyAnswers(system);
  const auto& pending = system.pendingAlerts();
  if (pending.empty()) {
    // Id 0 stands for no alert waiting.
    EM_ASM({ if (Module.zumboShowAlert) Module.zumboShowAlert(0, "", "", ""); });
    return;
  }
  const PendingAlert& alert = pending.front();
  std::string buttons = joinedButtons(alert);
  EM_ASM({ if (Module.zumboShowAlert) Module.zumboShowAlert($0, UTF8ToString($1), UTF8ToString($2), UTF8ToString($3)); },
         alert.id, alert.title.c_str(), alert.message.c_str(), buttons.c_str());
}

#else

void presentBrowserAlerts(SystemServices&) {}

#endif

}  // namespace engine
