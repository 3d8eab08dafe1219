// The checks of entity ids: what the library calls a light, a simple light and a mesh, and the
// error box a wrong id brings up in debug mode.
#include <string>

#include "engine/debug.h"
#include "engine/dialogs.h"
#include "lighting/glr.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

using glr_detail::Entity;

struct EntityKind {
  int fields;
  std::string GlrState::*error;  ///< set by glr_init in debug mode only
};

// By tag.
constexpr EntityKind kKinds[] = {
    {glr_light::kFieldCount, &GlrState::GLR_ERROR_ARGUMENT_LIGHT},
    {glr_simple_light::kFieldCount, &GlrState::GLR_ERROR_ARGUMENT_LIGHTSIMPLE},
    {glr_mesh::kFieldCount, &GlrState::GLR_ERROR_ARGUMENT_MESH},
};

double tag(Entity kind) {
  return static_cast<double>(kind);
}

}  // namespace

double glr_debug_is_light(double id) {
  return glr_detail::is_tagged(id, tag(Entity::Light)) ? 1 : 0;
}

double glr_debug_is_lightsimple(double id) {
  return glr_detail::is_tagged(id, tag(Entity::SimpleLight)) ? 1 : 0;
}

double glr_debug_is_mesh(double id) {
  return glr_detail::is_tagged(id, tag(Entity::Mesh)) ? 1 : 0;
}

bool glr_detail::checked(double id, Entity kind) {
  const EntityKind& k = kKinds[static_cast<int>(kind)];
  if (eng::debug_mode() && !is_tagged(id, tag(kind))) {
    // Before glr_init there is no text to show.
    const std::string& text = glr_state().*k.error;
    if (!text.empty()) eng::show_message(text);
  }
  return is_record(id, k.fields, tag(kind));
}

}  // namespace game
