// A summary of the whole world for headless runs: instance counts per object and a hash of every
// instance's object, id, position and built-in variables and of every data structure, so that two
// runs with the same arguments can be compared from outside.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// (object name, active instance count) for every object with at least one live instance, by
/// object index.
std::vector<std::pair<std::string, int>> instance_counts();
/// 64-bit FNV-1a over the world state; equal worlds give equal hashes.
std::uint64_t world_hash();
/// Adds a contributor to the hash (engine modules with state of their own register one).
void add_world_hash_part(void (*part)(std::uint64_t& h));
/// Mixes bytes into a hash.
void hash_bytes(std::uint64_t& h, const void* data, std::size_t n);
void hash_double(std::uint64_t& h, double v);

}  // namespace eng
