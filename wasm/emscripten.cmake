# The layers without Qt as WebAssembly (Emscripten), their tests run under node.
if(NOT TABLARIS_QT_FREE_ONLY)
  message(FATAL_ERROR "An Emscripten build holds the layers without Qt alone: "
                      "-DTABLARIS_QT_FREE_ONLY=ON")
endif()

# Exceptions caught as natively, and threads (a test starts one): every object file alike, so
# the libraries and GoogleTest too.
add_compile_options(-fexceptions -pthread)
add_link_options(-fexceptions -pthread)
# A test program under node: the machine's real file system, memory enough for the largest
# problem (memory shared with a thread does not grow well), the exit code of main, a worker
# ready for the thread it starts, and the module compiled before main runs (this Emscripten
# would fetch it asynchronously, which node cannot for a file).
add_link_options(-sNODERAWFS=1 -sINITIAL_MEMORY=128MB -sEXIT_RUNTIME=1 -sPTHREAD_POOL_SIZE=1
                 -sWASM_ASYNC_COMPILATION=0
                 "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/node_file_system.js")

# GoogleTest from Debian's sources, built with em++; it names its targets as find_package does.
set(TABLARIS_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${TABLARIS_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
