#pragma once

namespace adv {

class TypeRegistry;

// The start-up components that reach the publisher's account services.
void registerPublisherTypes(TypeRegistry& registry);

}  // namespace adv
