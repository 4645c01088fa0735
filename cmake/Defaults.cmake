# Warnings and floating-point rules shared by every target. The game's figures
# are computed in IEEE single precision left to right: no contraction, no fast-math.
# GCC 12 warns wrongly of overlapping copies in `"text" + std::string` at -O3 (its bug
# 105329), so -Wrestrict stays off there. TOLVANE_WERROR (CI) makes every warning an error.
function(tl_defaults target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic "$<$<CXX_COMPILER_ID:GNU>:-Wshadow=local;-Wno-restrict>" -Wno-unused-parameter
    -ffp-contract=off -fno-fast-math)
  if(TOLVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TOLVANE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

if(TOLVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
