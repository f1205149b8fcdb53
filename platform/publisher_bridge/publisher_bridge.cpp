#include "platform/publisher_bridge/publisher_bridge.h"

#include <atomic>

#include "platform/scene_files/json_text.h"
#include "platform/log/guard.h"
#include "platform/log/log.h"
#include "platform/scene/frame_start_hook.h"

namespace adv {
namespace {

std::atomic<uint64_t> nextBridgeId{1};

std::string_view serviceName(std::string_view nativeClass) {
  size_t cut = nativeClass.find_last_of("./");
  return cut == std::string_view::npos ? nativeClass : nativeClass.substr(cut + 1);
}

void hide(nlohmann::json& j, const std::set<std::string, std::less<>>& hidden) {
  if (j.is_object()) {
    for (auto& [key, v] : j.items()) {
      if (hidden.count(key))
        v = "***";
      else
        hide(v, hidden);
    }
  } else if (j.is_array()) {
    for (auto& v : j) hide(v, hidden);
  }
}

}  // namespace

std::string PublisherResult::json(const std::set<std::string, std::less<>>& hidden) const {
  std::string shownContent = content;
  if (!hidden.empty()) {
    // Content that is not JSON cannot be searched for the hidden keys, so none of it is shown.
    auto parsed = parseJson(content, "content");
    if (parsed) {
      hide(*parsed, hidden);
      shownContent = writeJson(*parsed, -1);
    } else if (!content.empty()) {
      shownContent = "***";
    }
  }
  nlohmann::ordered_json j = {{"code", code}, {"message", message}, {"content", shownContent}};
  return writeJson(j, -1);
}

PublisherBridge::PublisherBridge(PublisherAnswers answers)
    : answers_(std::move(answers)), id_(nextBridgeId++) {}

bool PublisherBridge::registerService(std::string serviceClass, std::string implementationClass) {
  for (auto& r : registrations_)
    if (r.serviceClass == serviceClass && r.implementationClass == implementationClass)
      return false;
  registrations_.push_back({std::move(serviceClass), std::move(implementationClass)});
  return true;
}

PublisherResult PublisherBridge::answer(const PublisherCommand& command, int& frames) {
  bool known = false;
  for (auto& r : registrations_) known = known || serviceName(r.serviceClass) == command.service;
  if (!known) {
    frames = 1;
    return {kPublisherError, "service " + command.service + " is not registered", ""};
  }
  PublisherAnswer a;
  auto script = answers_.byMethod.find(command.method);
  size_t& used = answered_[command.method];
  if (script != answers_.byMethod.end() && used < script->second.size())
    a = script->second[used++];
  else
    a = healthyAnswer(command.method);
  frames = a.frames;
  return {a.code, a.message, a.content};
}

void PublisherBridge::send(PublisherCommand command, PublisherHandler handler) {
  sent_.push_back(command);
  // The services answer a command whether or not the caller listens; what they answer to
  // one that wants no answer is dropped.
  int frames = 1;
  PublisherResult result = answer(command, frames);
  if (!command.answerWanted || !handler) return;
  pending_.push_back({frame_ + static_cast<uint64_t>(frames), std::move(result), std::move(handler)});
}

void PublisherBridge::deliverDue() {
  ++frame_;
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (auto& p : pending_) (p.due <= frame_ ? due : later).push_back(std::move(p));
  pending_ = std::move(later);
  for (auto& p : due) {
    guardCallback([&] { p.handler(p.result); }, [] { return std::string("Publisher result handler"); });
  }
}

namespace {
PublisherBridge*& currentBridge() {
  static PublisherBridge healthy;
  static PublisherBridge* current = [] {
    // Nothing can be due before the first bridge exists, so the frame loop is asked to hand
    // out answers only from here on.
    setFrameStartHook([] { publisherBridge().deliverDue(); });
    return &healthy;
  }();
  return current;
}
}  // namespace

PublisherBridge& publisherBridge() { return *currentBridge(); }

PublisherBridgeScope::PublisherBridgeScope(PublisherAnswers answers)
    : current_(std::make_unique<PublisherBridge>(std::move(answers))), previous_(currentBridge()) {
  currentBridge() = current_.get();
}

PublisherBridgeScope::~PublisherBridgeScope() { currentBridge() = previous_; }

}  // namespace adv
