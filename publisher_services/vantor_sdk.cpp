/*
 * Sends the game's requests to the publisher bridge as commands and turns the raw answers into
 * callbacks. VantorSDK forwards to the instance from GetInstance, which builds a command and sends
 * it; the answer then passes through onInitResult or onLoginResult. Those check the result code
 * first, then parse the content, then call back. Raw content stays out of the log on the way.
 */
#include "publisher_services/vantor_sdk.h"

#include "platform/log/log.h"
#include "platform/log/outside_text.h"

namespace adv {
namespace {

// Frames a message for the log: with title "T" and msg "hi" the first line is 18 dashes, "
// VantorSDKImpl T ", 18 dashes, then "hi" on the next line and an empty line after it.
std::string ruled(std::string_view title, std::string_view msg) {
  const std::string dashes(18, '-');
  return "\n" + dashes + " VantorSDKImpl " + std::string(title) + " " + dashes + "\n" +
         std::string(msg) + "\n\n";
}

}  // namespace

std::mutex VantorSDKImpl::instanceLock_;
std::unique_ptr<VantorSDKImpl> VantorSDKImpl::instance_;

// The lock covers the check and the replacement, not the use of the returned reference. Replacing
// the instance destroys the old one, so fetch it for each call instead of keeping the reference.
VantorSDKImpl& VantorSDKImpl::GetInstance() {
  std::lock_guard<std::mutex> hold(instanceLock_);
  PublisherBridge& bridge = publisherBridge();
  // Compares ids because a new bridge could sit at the old one's address. The constructor is
  // private, so std::make_unique could not be used here.
  if (!instance_ || instance_->bridgeId_ != bridge.id())
    instance_.reset(new VantorSDKImpl(bridge));
  return *instance_;
}

VantorSDKImpl::VantorSDKImpl(PublisherBridge& bridge) : bridge_(bridge), bridgeId_(bridge.id()) {
  bridge_.registerService(std::string(kCoreServiceClass), std::string(kCoreServiceImplClass));
  bridge_.registerService(std::string(kLoginServiceClass), std::string(kLoginServiceImplClass));
}

// The dereference relies on both listed types having a name in EnumTraits<LoginType>. A value
// outside the enumeration is sent as "Default".
std::string VantorSDKImpl::GetLoginTypeString(LoginType loginType) {
  switch (loginType) {
    case LoginType::Pindle:
    case LoginType::Guest:
      return *EnumTraits<LoginType>::info().nameOf(static_cast<int>(loginType));
    default:
      return "Default";
  }
}

// A success code with empty content still counts as a failure, as there is nothing to parse.
bool VantorSDKImpl::checkResultSuccess(const PublisherResult& result) {
  return result.code == kPublisherSuccess && !result.content.empty();
}

void VantorSDKImpl::Log(std::string_view msg) { engineLog().log(ruled("打印信息", msg)); }

// The wrapper's own framed line, kept as it is written (no level word).
void VantorSDKImpl::LogError(std::string_view msg) {
  engineLog().write(LogLevel::Error, ruled("报错", msg));
}

void VantorSDKImpl::InitSDK(InitCallback callback) {
  PublisherCommand command{std::string(kCoreService), "initSDK", {}, true, false};
  // Captures the callback but not this: the handler is static, so an answer can arrive after the
  // instance has been replaced.
  bridge_.send(std::move(command), [callback = std::move(callback)](const PublisherResult& r) {
    onInitResult(r, callback);
  });
}

void VantorSDKImpl::onInitResult(const PublisherResult& result, const InitCallback& callback) {
  // The content may carry credentials under any name: only the code and message are logged.
  Log("初始化结果 result: " + std::to_string(result.code) + " " + outsideText(result.message));
  if (!callback) return;
  // A failed result and unreadable content both leave map empty and share the one failure message
  // below.
  auto map = checkResultSuccess(result) ? JsonMap::parse(result.content) : std::nullopt;
  if (!map) {
    callback(false, std::string(kInitFail));
    return;
  }
  callback(map->boolean("success"), map->text("message").value_or(""));
}

void VantorSDKImpl::LoginByType(LoginType loginType, LoginCallback callback,
                                LoginErrorCallback errorCallback) {
  PublisherCommand command{std::string(kLoginService), "loginByType", {}, true, false};
  command.arg("loginType", GetLoginTypeString(loginType));
  bridge_.send(std::move(command),
               [callback = std::move(callback),
                errorCallback = std::move(errorCallback)](const PublisherResult& r) {
                 onLoginResult(r, callback, errorCallback);
               });
}

void VantorSDKImpl::onLoginResult(const PublisherResult& result, const LoginCallback& callback,
                                  const LoginErrorCallback& errorCallback) {
  // The content carries the player's access token: only the code and message are logged.
  Log("LoginByType方法结果: " + std::to_string(result.code) + " " + outsideText(result.message));
  // Without an error callback the failure is dropped here, after the log line above.
  auto fail = [&](VantorError e) {
    if (errorCallback) errorCallback(e);
  };
  if (!checkResultSuccess(result)) {
    fail(VantorError(result.code, result.message));
    return;
  }
  // Parsed here just to tell unreadable content apart: the wrapper would leave user and error
  // absent, the same as for an object with neither key.
  if (!JsonMap::parse(result.content)) {
    fail(VantorError(kPublisherError, "Login result unreadable"));
    return;
  }
  VantorUserWrapper wrapper(result.content);
  // Tested before the user, so an answer that carries both is reported as an error.
  if (wrapper.error) {
    fail(*wrapper.error);
    return;
  }
  if (callback) callback(wrapper.user);
}

void VantorSDKImpl::SetLanguage(LangType langType) {
  Log("SetLanguage langType: " + langTypeName(langType));
  PublisherCommand command{std::string(kCoreService), "setLanguage", {}, false, true};
  // The language travels as its number, PT as 9 for example, while the login type travels as a
  // name. Renumbering LangType would change what is sent.
  command.arg("langType", static_cast<int64_t>(langType));
  bridge_.send(std::move(command));
}

void VantorSDK::InitSDK(InitCallback callback) { VantorSDKImpl::GetInstance().InitSDK(std::move(callback)); }

void VantorSDK::LoginByType(LoginType loginType, LoginCallback callback,
                            LoginErrorCallback errorCallback) {
  VantorSDKImpl::GetInstance().LoginByType(loginType, std::move(callback), std::move(errorCallback));
}

void VantorSDK::SetLanguage(LangType langType) { VantorSDKImpl::GetInstance().SetLanguage(langType); }

}  // namespace adv
