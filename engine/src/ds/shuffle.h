// Shuffling with the engine's one random generator, so a seeded run shuffles the same way.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace eng::ds {

/// Fisher-Yates from the back: each place takes one of the entries not yet placed.
template <class T>
void shuffle(std::vector<T>& v) {
  for (std::size_t i = v.size(); i > 1; --i) {
    std::swap(v[i - 1], v[static_cast<std::size_t>(random_below(i))]);
  }
}

}  // namespace eng::ds
