# VELMAROND_SANITIZE builds every library, program and test with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang, see `make
# sanitize`). Undefined behaviour stops the program at once, so a test that
# meets it fails instead of reporting and going on.
option(VELMAROND_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang)" OFF)

if(VELMAROND_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELMAROND_SANITIZE needs clang: configure with CXX=clang++")
  endif()
  # Light optimisation keeps the suite's run time near a release build's;
  # line tables are enough for every stack to name file and line, and keep
  # the build folder small.
  set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -gline-tables-only" CACHE STRING "Flags of the sanitizer build")
  set(CMAKE_EXE_LINKER_FLAGS_SANITIZE "" CACHE STRING "Linker flags of the sanitizer build")
  set(CMAKE_SHARED_LINKER_FLAGS_SANITIZE "" CACHE STRING "Linker flags of the sanitizer build")
  mark_as_advanced(CMAKE_CXX_FLAGS_SANITIZE CMAKE_EXE_LINKER_FLAGS_SANITIZE
                   CMAKE_SHARED_LINKER_FLAGS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)

  # The preload of `make sanitize` (see the file); not itself instrumented,
  # so that it also loads into the programs around the tests (the X server).
  add_library(velmarond_keep_libraries SHARED "${CMAKE_CURRENT_LIST_DIR}/KeepLibrariesLoaded.cpp")
  target_compile_options(velmarond_keep_libraries PRIVATE -fno-sanitize=all)
  target_link_options(velmarond_keep_libraries PRIVATE -fno-sanitize=all)
  set_target_properties(velmarond_keep_libraries PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
endif()
