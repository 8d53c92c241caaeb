#include "app/Version.h"
#include "engine/Log.h"

int main() {
  engine::Log::Info(app::ProductName());
  return 0;
}
