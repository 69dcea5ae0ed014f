# rexo_module(NAME [DEPS libs...]): a static library rexo_NAME from the .cpp files of the calling folder
# (recursively), on top of rexo_core.
function(rexo_module NAME)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(rexo_${NAME} STATIC ${srcs})
  target_link_libraries(rexo_${NAME} PUBLIC rexo_core ${M_DEPS})
endfunction()
