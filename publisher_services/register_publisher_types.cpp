/*
 * Registers the components for service initialisation, sign-in and the opening animation's choice
 * with the registry it is given.
 */
#include "publisher_services/register_publisher_types.h"

#include "platform/reflect/type_registry.h"
#include "publisher_services/orb_login.h"
#include "publisher_services/orb_init.h"
#include "publisher_services/out_sea.h"

namespace adv {

void registerPublisherTypes(TypeRegistry& registry) {
  registry.add<OrbInit>();
  registry.add<OrbLogin>();
  registry.add<OutSea>();
}

}  // namespace adv
