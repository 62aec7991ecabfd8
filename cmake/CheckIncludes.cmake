# Checks every include of engine/, game/ and content/ against the layer rules, and that no include
# climbs out of its folder with "..". A test runs it:
#   cmake -DSOURCE_DIR=<tree> -P CheckIncludes.cmake
# It sees what the compiler cannot: headers that no source includes, and includes that no
# stand-in header blocks.
include(${CMAKE_CURRENT_LIST_DIR}/LayerRules.cmake)

set(broken 0)
function(check_layer layer)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" path "${line}")
      set(bad FALSE)
      foreach(prefix ${ARGN})
        string(FIND "${path}" "${prefix}" at)
        if(at EQUAL 0)
          set(bad TRUE)
        endif()
      endforeach()
      if(bad OR path MATCHES "(^|/)\\.\\./")
        message("${file}: ${layer}/ does not include ${path}")
        math(EXPR count "${broken} + 1")
        set(broken ${count} PARENT_SCOPE)
        set(broken ${count})
      endif()
    endforeach()
  endforeach()
  set(broken ${broken} PARENT_SCOPE)
endfunction()

check_layer(engine ${FP_NOT_IN_ENGINE})
check_layer(game ${FP_NOT_IN_GAME} ${FP_BACKENDS_IN_TREE} ${FP_BACKENDS_OF_SYSTEM})
check_layer(content ${FP_NOT_IN_CONTENT})
if(broken GREATER 0)
  message(FATAL_ERROR "${broken} includes break the layer rules (cmake/LayerRules.cmake)")
endif()
message("every include keeps to the layer rules")
