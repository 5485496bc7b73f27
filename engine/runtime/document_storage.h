#pragma once

namespace engine {

/// Makes the documents written so far outlast the program: a browser keeps them in IndexedDB,
/// which is written through now (the page tells the player once when it refuses); a desktop's
/// files already last, so there it does nothing.
void keepDocumentsWritten();

}  // namespace engine
