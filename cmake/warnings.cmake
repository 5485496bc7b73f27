# Warnings are errors for our own code; third-party headers come in as system includes.
add_library(zumbo_warnings INTERFACE)
target_compile_options(zumbo_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror
  # Designated initializers leave members at their defaults on purpose.
  -Wno-missing-field-initializers)

if(ZUMBO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
