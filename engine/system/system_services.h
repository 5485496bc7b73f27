#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/system/directories.h"

struct SDL_Window;

namespace engine {

struct AlertEvent {
  std::string action;  ///< "clicked", or "cancelled" when the alert was dismissed unanswered
  int index;           ///< 1-based button that was pressed; 0 when cancelled
};

using AlertCallback = std::function<void(const AlertEvent&)>;

struct PendingAlert {
  int id;
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

/// The platform's services: native alerts, links, exit, device facts, directories, network.
/// They hold the resource directory and the content scale for the whole engine: the asset
/// lookup, the display and the audio ask them.
/// Interactive services show SDL message boxes and open links; otherwise both are recorded,
/// for tests to read and answer.
class SystemServices {
 public:
  SystemServices(bool interactive, Directory resources, Directory documents, double contentScale);

  /// Queues an alert with up to three buttons; shown (or recorded) at the next tick.
  int showAlert(const std::string& title, const std::string& message,
                std::vector<std::string> buttons, AlertCallback callback);
  /// Dismisses an alert; its callback gets "cancelled".
  void cancelAlert(int id);
  const std::vector<PendingAlert>& pendingAlerts() const { return m_alertInfo; }
  /// Answers a recorded alert with a 1-based button; false when there is no such alert.
  bool answerAlert(int id, int button);
  /// Answers an alert the game itself drew, with a 1-based button: as answerAlert, except that
  /// the observer is not told (the player's own touch or key, which a recorder keeps, gave it).
  bool answerAlertInGame(int id, int button);
  /// On: the game draws the alerts itself, and no platform message box is shown for them; off
  /// (the start): an interactive engine shows them as SDL message boxes.
  void drawAlertsInGame(bool drawn) { m_alertsDrawnByGame = drawn; }
  /// Shows the queued alerts as SDL message boxes (interactive only, unless the game draws
  /// them) and runs their callbacks.
  void presentNativeAlerts(SDL_Window* window);
  /// Tells `observer` of every alert answered with a button, before its callback runs (a
  /// recorder of the player's answers); an empty function stops telling.
  void onAlertAnswered(std::function<void(const PendingAlert&, int button)> observer) {
    m_alertObserver = std::move(observer);
  }
  /// Off: alerts wait to be answered and links are only recorded, as without a window (a
  /// replay shown in a window answers its alerts itself).
  void setInteractive(bool interactive) { m_interactive = interactive; }
  bool isInteractive() const { return m_interactive; }

  /// Opens a link in the browser or store application; recorded in every mode.
  bool openURL(const std::string& url);
  const std::vector<std::string>& openedURLs() const { return m_urls; }

  void requestExit() { m_exitRequested = true; }
  bool exitRequested() const { return m_exitRequested; }

  /// The device's model name ("Linux desktop" and the like); never one of the old phones.
  std::string deviceModel() const;
  /// A stable identifier of this machine, hashed so the raw machine id never leaves it.
  std::string hardwareId() const;
  /// Device pixels per content point.
  double contentScale() const { return m_contentScale; }
  /// Sets it (a resized window measures it anew); a scale that is not positive is refused.
  void setContentScale(double devicePixelsPerPoint);
  /// Wall-clock seconds since the epoch (the set clock, when one is set).
  double wallClockSeconds() const;
  /// Replaces the wall clock (tests and replays fix the date); an empty one restores the system's.
  void setWallClock(std::function<double()> clock) { m_wallClock = std::move(clock); }

  /// Replaces the network test (tests make the network come and go).
  void setReachability(std::function<bool()> test) { m_reachability = std::move(test); }
  bool isNetworkReachable() const { return m_reachability(); }

  const Directory& resources() const { return m_resources; }
  const Directory& documents() const { return m_documents; }

 private:
  bool answer(int id, int button, bool tellObserver);

  bool m_interactive;
  bool m_alertsDrawnByGame = false;
  Directory m_resources;
  Directory m_documents;
  double m_contentScale = 1;
  int m_nextAlert = 1;
  std::vector<PendingAlert> m_alertInfo;
  std::vector<AlertCallback> m_alertCallbacks;
  std::function<void(const PendingAlert&, int)> m_alertObserver;
  std::vector<std::string> m_urls;
  bool m_exitRequested = false;
  std::function<bool()> m_reachability;
  std::function<double()> m_wallClock;
};

}  // namespace engine
