#pragma once

namespace engine {

/// The program is over with `code`, which it returns. In a browser nothing exits: the page is
/// told instead (`Module.zumboEnded(code)`), to show it and for scripts that wait on the run.
int reportProgramEnd(int code);

}  // namespace engine
