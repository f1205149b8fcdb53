/*
 * Hands the three publisher component types to the caller's registry; nothing is created or
 * started here.
 */
#include "publisher/register_publisher_types.h"

#include "platform/reflect/type_registry.h"
#include "publisher/orb_login.h"
#include "publisher/orbinit.h"
#include "publisher/out_sea.h"

namespace adv {

void registerPublisherTypes(TypeRegistry& registry) {
  registry.add<Orbinit>();
  registry.add<OrbLogin>();
  registry.add<OutSea>();
}

}  // namespace adv
