# Writes OUT, a C++ source defining `std::string_view NAME()` that returns the text of IN as it stood when
# the game was built. Run as: cmake -DIN=file -DOUT=file.cpp -DNAME=Function -DHEADER=game/x.h -P EmbedText.cmake
file(READ ${IN} text)
if(text MATCHES "\\)embedded\"")
  message(FATAL_ERROR "${IN} contains the raw string delimiter )embedded\"")
endif()
file(WRITE ${OUT} "// Generated from ${IN} by cmake/EmbedText.cmake; do not edit.\n#include \"${HEADER}\"\n\nnamespace game {\n\nstd::string_view ${NAME}() {\n    return R\"embedded(${text})embedded\";\n}\n\n}  // namespace game\n")
