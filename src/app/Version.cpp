/*
 * Fixed product name, identifier and version, returned as string literals.
 */
#include "app/Version.h"

namespace app {

const char* ProductName() { return "Tessarine"; }
const char* AppIdentifier() { return "com.kx.zenlam"; }
const char* AppVersion() { return "1.0.0"; }

}  // namespace app
