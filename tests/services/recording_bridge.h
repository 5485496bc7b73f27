/*
 * Records advertising calls for tests instead of showing adverts. Each override adds one line to a
 * single list, the method's name first and its arguments after it with spaces between, so a test
 * can check the order of calls as well as their contents.
 */
#pragma once

#include <string>
#include <vector>

#include "services/adverts.h"

namespace zumbo {

/// An advertising bridge that writes down every call, one line each, and reports a screen
/// width it was given.
class RecordingBridge : public AdvertisingBridge {
 public:
  explicit RecordingBridge(double screenWidth = 480) : m_screenWidth(screenWidth) {}
  std::vector<std::string> calls;

  void loadAdmob(const std::string& admobId, const std::string& mode) override {
    calls.push_back("loadAdmob " + admobId + " " + mode);
  }
  void loadAdMob(const std::string& admobId, const std::string& size, const std::string& flag,
                 double x, double y) override {
    // The casts drop the fraction, so a y of 934.0 is written as 934 and not as 934.000000.
    calls.push_back("loadAdMob " + admobId + " " + size + " " + flag + " " +
                    std::to_string(static_cast<int>(x)) + " " +
                    std::to_string(static_cast<int>(y)));
  }
  void loadChartboost(const std::string& appId, const std::string& appSignature) override {
    calls.push_back("loadChartboost " + appId + " " + appSignature);
  }
  double getScreenWidth() override {
    // The question is recorded too, which lets a test see that the width was asked for before a
    // banner was placed.
    calls.push_back("getScreenWidth");
    return m_screenWidth;
  }

 private:
  double m_screenWidth;
};

}  // namespace zumbo
