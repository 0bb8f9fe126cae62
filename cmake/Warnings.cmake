# Applied to our own targets only; third-party headers come in as SYSTEM includes.
function(crowd_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
  if(CROWD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
