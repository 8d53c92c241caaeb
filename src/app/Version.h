#pragma once
// The app's identity as the platform reports it.

namespace app {

const char* ProductName();
const char* AppIdentifier();
const char* AppVersion();

}  // namespace app
