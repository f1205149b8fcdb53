#pragma once
// The bridge to the publisher's native account services: one per process. Services are
// registered by the native class names of the service and of its implementation; commands
// name a service, a method and named arguments, and a result record comes back to the
// command's handler.
//
// Delivery. Nothing is answered inside the call that sends a command. Answers wait in the
// bridge and are handed to their handlers, on the main thread, by deliverDue(), which the
// scene's frame loop calls once at the start of every frame, before the start phase
// (through the hook of frame_start_hook.h). An answer that the services give "after k
// frames" (k >= 1) to a command sent in
// frame n reaches its handler at the start of frame n + k, in the order the commands were
// sent. A handler that sends a command gets that answer in a later frame at the earliest.
//
// The native services are not on this machine: a stand-in answers every command as the
// answers script says (see publisher_answers.h), or as a healthy device would.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/publisher_bridge/publisher_answers.h"

namespace adv {

inline constexpr int kPublisherSuccess = 0;
inline constexpr int kPublisherError = -1;

// What the services answer to one command.
struct PublisherResult {
  int code = kPublisherSuccess;
  std::string message;
  std::string content;
  // The record as one line of JSON text, for logs. Values under the keys in `hidden`, at
  // any depth of a content that is JSON, are written as "***".
  std::string json(const std::set<std::string, std::less<>>& hidden = {}) const;
};

using PublisherArgument = std::variant<std::string, int64_t>;

struct PublisherCommand {
  std::string service;
  std::string method;
  std::map<std::string, PublisherArgument> arguments;
  bool answerWanted = true;
  bool oneTime = false;

  PublisherCommand& arg(std::string key, PublisherArgument value) {
    arguments[std::move(key)] = std::move(value);
    return *this;
  }
};

using PublisherHandler = std::function<void(const PublisherResult&)>;

class PublisherBridge {
 public:
  explicit PublisherBridge(PublisherAnswers answers = {});

  // Registers a service; its name in commands is the last part of `serviceClass` (after the
  // last "." or "/"). Registering the same pair again is a no-op that returns false.
  bool registerService(std::string serviceClass, std::string implementationClass);
  struct Registration {
    std::string serviceClass, implementationClass;
  };
  const std::vector<Registration>& registrations() const { return registrations_; }

  // Sends a command. Its answer (when one is wanted) goes to `handler` from deliverDue();
  // a command to a service that is not registered is answered with an error.
  void send(PublisherCommand command, PublisherHandler handler = {});
  // Every command sent, in order (what the native services would have received).
  const std::vector<PublisherCommand>& sent() const { return sent_; }

  // Advances the bridge by one frame and hands out the answers that are due. A handler
  // that throws is logged as an error; the others still run.
  void deliverDue();
  size_t pending() const { return pending_.size(); }

  // Differs between bridges, so that what is built on one bridge can tell it was replaced.
  uint64_t id() const { return id_; }

 private:
  struct Pending {
    uint64_t due;
    PublisherResult result;
    PublisherHandler handler;
  };
  PublisherResult answer(const PublisherCommand& command, int& frames);

  PublisherAnswers answers_;
  std::map<std::string, size_t, std::less<>> answered_;  // per method: scripted answers used
  std::vector<Registration> registrations_;
  std::vector<PublisherCommand> sent_;
  std::vector<Pending> pending_;
  uint64_t frame_ = 0;
  uint64_t id_;
};

// The process's bridge (a healthy stand-in until a scope installs another).
PublisherBridge& publisherBridge();

// Installs a new bridge for the scope's lifetime, then puts the previous one back.
class PublisherBridgeScope {
 public:
  explicit PublisherBridgeScope(PublisherAnswers answers = {});
  ~PublisherBridgeScope();
  PublisherBridgeScope(const PublisherBridgeScope&) = delete;
  PublisherBridgeScope& operator=(const PublisherBridgeScope&) = delete;
  PublisherBridge& bridge() { return *current_; }

 private:
  std::unique_ptr<PublisherBridge> current_;
  PublisherBridge* previous_;
};

}  // namespace adv
