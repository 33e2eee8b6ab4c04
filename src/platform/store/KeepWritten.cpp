#include "platform/store/KeepWritten.h"

namespace bp {

// SQLite has written the file itself.
void KeepWritten() {}

}  // namespace bp
