#include "engine/runtime/document_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void keepDocumentsWritten() {
#ifdef __EMSCRIPTEN__
  // The page mounts the documents' file system and syncs it (web/storage.js).
  EM_ASM({
    if (Module.zumboKeepDocuments) Module.zumboKeepDocuments();
  });
#endif
}

}  // namespace engine
