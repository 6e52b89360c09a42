# Warnings as errors on our own code only; third-party headers come in as system includes.
function(hm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps inside libstdc++'s own string code at -O2/-O3 (false positive).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
