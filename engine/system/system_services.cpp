/*
 * Keeps the engine's alerts, links, device facts and replaceable clock and network test. An alert
 * waits in two parallel lists, its data in one and its callback in the other, until it is answered
 * or cancelled; index i must mean the same alert in both. Message boxes end in the same two calls
 * that tests and the game use, so callbacks run the same way whatever the source of the answer.
 */
#include "engine/system/system_services.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/system/alert_text.h"
#include "engine/system/print_debug.h"
#include "engine/system/reachability.h"

namespace engine {

SystemServices::SystemServices(bool interactive, Directory resources, Directory documents,
                               double contentScale)
    : m_interactive(interactive),
      m_resources(std::move(resources)),
      m_documents(std::move(documents)),
      m_reachability([] { return hasNetworkRoute(); }) {
  // Going through the setter means a refused scale leaves the default of 1.
  setContentScale(contentScale);
}

void SystemServices::setContentScale(double devicePixelsPerPoint) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(devicePixelsPerPoint > 0) || !std::isfinite(devicePixelsPerPoint)) {
    print_debug::print_d("content scale " + std::to_string(devicePixelsPerPoint) + " refused");
    return;
  }
  m_contentScale = devicePixelsPerPoint;
}

int SystemServices::showAlert(const std::string& title, const std::string& message,
                              std::vector<std::string> buttons, AlertCallback callback) {
  if (buttons.size() > 3) {
    print_debug::print_d("alert '" + title + "' has more than three buttons; the rest are dropped");
    buttons.resize(3);
  }
  // Ids start at 1 and are not reused when an alert leaves the lists, unlike its index.
  int id = m_nextAlert++;
  m_alertInfo.push_back({id, title, message, std::move(buttons)});
  m_alertCallbacks.push_back(std::move(callback));
  return id;
}

namespace {

// Removes the element and hands it over; later elements move down by one.
template <class T>
T takeAt(std::vector<T>& list, size_t i) {
  T value = std::move(list[i]);
  list.erase(list.begin() + static_cast<long>(i));
  return value;
}

}  // namespace

bool SystemServices::answerAlert(int id, int button) {
  return answer(id, button, true);
}

bool SystemServices::answerAlertInGame(int id, int button) {
  return answer(id, button, false);
}

bool SystemServices::answer(int id, int button, bool tellObserver) {
  for (size_t i = 0; i < m_alertInfo.size(); ++i) {
    if (m_alertInfo[i].id != id) continue;
    int count = static_cast<int>(m_alertInfo[i].buttons.size());
    // A wrong button leaves the alert pending. One without buttons can only be cancelled.
    if (button < 1 || button > count) return false;
    PendingAlert answered = takeAt(m_alertInfo, i);
    if (tellObserver && m_alertObserver) m_alertObserver(answered, button);
    auto callback = takeAt(m_alertCallbacks, i);
    // Both entries are gone by now, so the callback may queue or answer other alerts. The loop
    // must not go on afterwards, since the lists may have changed.
    if (callback) callback({"clicked", button});
    return true;
  }
  return false;
}

void SystemServices::cancelAlert(int id) {
  for (size_t i = 0; i < m_alertInfo.size(); ++i) {
    if (m_alertInfo[i].id != id) continue;
    takeAt(m_alertInfo, i);
    auto callback = takeAt(m_alertCallbacks, i);
    if (callback) callback({"cancelled", 0});
    return;
  }
}

void SystemServices::presentNativeAlerts(SDL_Window* window) {
  if (!m_interactive || m_alertsDrawnByGame) return;
  // Each pass removes the front alert, so alerts queued by a callback are shown in this same call.
  while (!m_alertInfo.empty()) {
    // A copy, because the box points into its strings.
    PendingAlert alert = m_alertInfo.front();
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (int i = 0; i < static_cast<int>(alert.buttons.size()); ++i)
      buttons.push_back({0, i + 1, alert.buttons[i].c_str()});
    std::string text = alertBoxText(alert.title, alert.message);
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                           window,
                           alert.title.c_str(),
                           text.c_str(),
                           static_cast<int>(buttons.size()),
                           buttons.data(),
                           nullptr};
    // Button ids are i + 1, so the second button gives 2. A value below 1 means that no button was
    // chosen; this and a box that failed to show both cancel the alert, which keeps the loop from
    // repeating it.
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 1)
      cancelAlert(alert.id);
    else
      answerAlert(alert.id, pressed);
  }
}

bool SystemServices::openURL(const std::string& url) {
  // Recorded before the attempt, so a link that fails to open is listed too.
  m_urls.push_back(url);
  if (!m_interactive) return true;
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  print_debug::print_d("link not opened: " + url);
  return false;
}

std::string SystemServices::deviceModel() const {
  return std::string(SDL_GetPlatform()) + " desktop";
}

// Computed at the first call and shared by all instances.
std::string SystemServices::hardwareId() const {
  // The machine does not change while the program runs; every level's images ask for it.
  static const std::string id = [this] {
    std::ifstream in("/etc/machine-id");
    std::string machine;
    std::getline(in, machine);
    // Without a readable machine id the model name is hashed, so machines of the same platform
    // then share an identifier.
    if (machine.empty()) machine = deviceModel();
    // FNV-1a: stable across runs and builds, unlike std::hash.
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : machine) hash = (hash ^ c) * 1099511628211ull;
    std::ostringstream out;
    out << std::hex << hash;
    return out.str();
  }();
  return id;
}

double SystemServices::wallClockSeconds() const {
  if (m_wallClock) return m_wallClock();
  using namespace std::chrono;
  // The system clock is cut to whole seconds; a set clock may return fractions.
  return static_cast<double>(
      duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace engine
