// What the two screens of the widget test map share: widgets looked up by id, made at a size in
// pixels, and texts quoted for the summary.
#pragma once

#include <string>

#include "engine/assets.h"
#include "engine/runtime.h"

namespace game::widget_map {

inline double asset(const char* name) {
  return eng::asset_get_index(name);
}

/// The live widget of kind T with that id, else nullptr.
template <class T>
T* widget(double id) {
  return eng::as<T>(static_cast<eng::InstanceId>(id));
}

/// A widget of kind T at (x, y), sized in pixels at once.
template <class T>
T& make(double x, double y, double w, double h) {
  T& made = *eng::as<T>(eng::instance_create<T>(x, y));
  made.uiSetWidth = w;
  made.uiSetHeight = h;
  made.event_user(11);
  return made;
}

inline std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

}  // namespace game::widget_map
