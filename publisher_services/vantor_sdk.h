#pragma once
// The game's client of the publisher's account services: initialise them, sign in, tell
// them the game's language. Each request goes as a command through the publisher bridge;
// each answer comes back, on the main thread, to the callback given with the request.
//
// VantorSDK is a stateless facade over the one VantorSDKImpl, which is created under a lock
// on first use and then registers the core and the login service with the bridge, once.
// (A process that installs a new bridge, as each `adventure run` does, gets a new instance
// on its next call, registered with that bridge.)
//
// Where the answers are not what the services promise:
// - init content that is not a JSON object reports false with "Init SDK Fail";
// - login content that is not a JSON object reports an error (-1, "Login result unreadable");
// - a login content with neither "user" nor "error" reaches the callback with no user.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/publisher_bridge/publisher_bridge.h"
#include "publisher_services/vantor_types.h"

namespace adv {

using InitCallback = std::function<void(bool success, const std::string& message)>;
using LoginCallback = std::function<void(const std::optional<VantorUser>& user)>;
using LoginErrorCallback = std::function<void(const VantorError& error)>;

class VantorSDKImpl {
 public:
  static constexpr std::string_view kCoreService = "VantorCoreService";
  static constexpr std::string_view kLoginService = "VantorLoginService";
  static constexpr std::string_view kCoreServiceClass = "vantor.sdk.core.VantorCoreService";
  static constexpr std::string_view kCoreServiceImplClass = "vantor.sdk.core.impl.VantorCoreServiceImpl";
  static constexpr std::string_view kLoginServiceClass = "vantor.sdk.login.VantorLoginService";
  static constexpr std::string_view kLoginServiceImplClass = "vantor.sdk.login.impl.VantorLoginServiceImpl";
  static constexpr std::string_view kInitFail = "Init SDK Fail";

  static VantorSDKImpl& GetInstance();

  void InitSDK(InitCallback callback);
  void LoginByType(LoginType loginType, LoginCallback callback, LoginErrorCallback errorCallback);
  void SetLanguage(LangType langType);

  static std::string GetLoginTypeString(LoginType loginType);
  static bool checkResultSuccess(const PublisherResult& result);
  static void Log(std::string_view msg);
  static void LogError(std::string_view msg);

  VantorSDKImpl(const VantorSDKImpl&) = delete;
  VantorSDKImpl& operator=(const VantorSDKImpl&) = delete;

 private:
  explicit VantorSDKImpl(PublisherBridge& bridge);
  static void onInitResult(const PublisherResult& result, const InitCallback& callback);
  static void onLoginResult(const PublisherResult& result, const LoginCallback& callback,
                            const LoginErrorCallback& errorCallback);

  PublisherBridge& bridge_;
  uint64_t bridgeId_;

  static std::mutex instanceLock_;
  static std::unique_ptr<VantorSDKImpl> instance_;
};

struct VantorSDK {
  static void InitSDK(InitCallback callback);
  static void LoginByType(LoginType loginType, LoginCallback callback,
                          LoginErrorCallback errorCallback);
  static void SetLanguage(LangType langType);
};

}  // namespace adv
