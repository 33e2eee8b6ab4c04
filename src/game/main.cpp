#include "platform/engine/Log.h"

int main() {
  bp::Log::Info("Bottle Party");
  return 0;
}
