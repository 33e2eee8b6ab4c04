#pragma once
// Called after each write transaction of the settings store has committed: natively the
// file on disk holds it already; the browser build's files live in memory and are copied
// to IndexedDB from here.

namespace bp {

void KeepWritten();

}  // namespace bp
