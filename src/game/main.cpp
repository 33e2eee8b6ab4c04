#include "platform/app/Application.h"
#include "platform/engine/Log.h"

#include <memory>

int main() {
  bp::Log::AddSink(std::make_shared<bp::StderrLogSink>());
  bp::Log::Info("Bottle Party");
  // The command line fills these.
  const bp::AppOptions options;
  bp::Application app(options);
  return app.Run();
}
