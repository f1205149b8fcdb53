/*
 * Describes the thickness component to the type registry, its one field being subject to the check
 * checks::positive.
 */
#include "platform/drawing/thickness_setting.h"

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void ThicknessSetting::reflect(TypeBuilder<ThicknessSetting>& type) {
  type.summary("A line thickness offered to the drawing, in drawing pixels across.")
      .field("value", &ThicknessSetting::value, checks::positive);
}

}  // namespace adv
