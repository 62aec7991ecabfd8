# Each layer sees its own headers and those of the layers below it, never those above. The source
# root is on no include path: every layer has a header root of its own in the build tree, holding
# one link to that layer's folder. Engine targets get the engine root, game targets add theirs, and
# so on; a target gets the roots of what it links.
include(${CMAKE_CURRENT_LIST_DIR}/LayerRules.cmake)

set(FP_HEADER_ROOTS ${CMAKE_BINARY_DIR}/include)
foreach(layer engine game content app tests bench)
  set(link ${FP_HEADER_ROOTS}/${layer}/${layer})
  file(MAKE_DIRECTORY ${FP_HEADER_ROOTS}/${layer})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} target)
    if(NOT target STREQUAL ${CMAKE_SOURCE_DIR}/${layer})
      file(REMOVE ${link})
    endif()
  endif()
  if(NOT EXISTS ${link})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer} ${link} SYMBOLIC)
  endif()
endforeach()

# fp_layer_headers(target layer): the target and whatever links it see that layer's headers.
function(fp_layer_headers target layer)
  target_include_directories(${target} PUBLIC ${FP_HEADER_ROOTS}/${layer})
endfunction()

# Every target defined under `dir` (recursively) gets `layer`'s header root.
function(fp_layer_headers_below dir layer)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "LIBRARY$|EXECUTABLE" AND NOT type STREQUAL "INTERFACE_LIBRARY")
      fp_layer_headers(${target} ${layer})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    fp_layer_headers_below(${subdir} ${layer})
  endforeach()
endfunction()

# The engine root holds the backends too, and the system's include path holds their libraries:
# a folder searched first stands in for each such header with one that stops the compile.
set(FP_NO_BACKENDS ${FP_HEADER_ROOTS}/no-backends)
file(REMOVE_RECURSE ${FP_NO_BACKENDS})
function(fp_block_headers base prefixes)
  foreach(prefix ${prefixes})
    if(prefix MATCHES "/$")
      file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${base} ${base}/${prefix}*.h)
    else()
      file(GLOB found CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${base}
           ${base}/${prefix}*)
    endif()
    foreach(header ${found})
      set(why "game code does not include ${header}: backends stay behind the engine's interfaces")
      file(WRITE ${FP_NO_BACKENDS}/${header} "#error \"${why}\"\n")
    endforeach()
  endforeach()
endfunction()
fp_block_headers(${CMAKE_SOURCE_DIR} "${FP_BACKENDS_IN_TREE}")
foreach(dir ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  fp_block_headers(${dir} "${FP_BACKENDS_OF_SYSTEM}")
endforeach()

# For game code: backend headers fail to compile.
function(fp_no_backends target)
  target_include_directories(${target} BEFORE PRIVATE ${FP_NO_BACKENDS})
endfunction()
