#include "platform/app/Application.h"
#include "platform/engine/Log.h"

int main() {
  bp::Log::Info("Bottle Party");
  // The command line fills these.
  const bp::AppOptions options;
  bp::Application app(options);
  return app.Run();
}
