// Tests never write into the player's folder: the process's default writable folder is a fresh
// temporary one, and each TestEngine makes its own inside a test.

#include "engine/DataFolder.h"

namespace {
const engine::TempDataFolder processFolder{true};
}  // namespace
