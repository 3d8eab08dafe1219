// The colony's stock as the placement scripts read and pay it and the colony's work fills it.
#pragma once

#include <string>

namespace game {

/// The amount of `key` in the game controller's stock; 0 without a controller.
double stock_amount(const std::string& key);
/// Whether the stock holds at least `amount` of `key` (an equal stock is enough).
bool stock_covers(const std::string& key, double amount);
/// Adds `amount` to the colony's stock under `key` ("wood", "food", "gold"); nothing without a
/// game controller.
void add_to_stock(const std::string& key, double amount);
/// Lowers `key` in the stock by `amount`.
void stock_take(const std::string& key, double amount);

}  // namespace game
