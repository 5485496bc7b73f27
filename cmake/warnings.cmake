# Our own code builds without warnings; third-party headers come in as system includes. The
# project's scripts and CI make warnings errors; a packager's compiler may warn of more, which
# must not stop a distribution's build.
option(ZUMBO_WERROR "Treat warnings in the game's own code as errors" OFF)
add_library(zumbo_warnings INTERFACE)
target_compile_options(zumbo_warnings INTERFACE -Wall -Wextra -Wpedantic
  # Designated initializers leave members at their defaults on purpose.
  -Wno-missing-field-initializers)
if(ZUMBO_WERROR)
  target_compile_options(zumbo_warnings INTERFACE -Werror)
endif()

if(ZUMBO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
