#pragma once
// An asset the engine owns and content names (a sound clip, ...): a named object that
// values can refer to weakly, as they refer to scene objects and components.
#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace adv {

class Asset : public Object {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // What kind of asset it is, as messages name it ("audio clip").
  virtual std::string_view assetKind() const = 0;

 private:
  std::string name_;
};

}  // namespace adv
