# The browser build (Emscripten: WebAssembly and WebGL 2), configured by scripts/build-web.sh.
# Emscripten's own library ports are downloaded while building, so none is used: what the game takes
# from Debian's libraries natively comes here from backends of our own in engine/platform/web/backends/
# (stb for glyphs and PNG files, the browser's Intl for collation, plural rules and numbers, its canvas
# for colour emoji), and SQLite is compiled from its amalgamation. One thread only: the store's
# checkpoint thread and the sound preload stay out, and no level-of-detail meshes are made.

set(TOLVANE_SQLITE_SRC "${CMAKE_SOURCE_DIR}/web/node_modules/better-sqlite3/deps/sqlite3"
    CACHE PATH "folder holding SQLite's amalgamation (sqlite3.c, sqlite3.h)")
if(NOT EXISTS "${TOLVANE_SQLITE_SRC}/sqlite3.c" OR NOT EXISTS "${TOLVANE_SQLITE_SRC}/sqlite3.h")
  message(FATAL_ERROR "SQLite's sources are not in ${TOLVANE_SQLITE_SRC}: run `npm ci --ignore-scripts` in web/, "
                      "or point TOLVANE_SQLITE_SRC at a folder with sqlite3.c and sqlite3.h")
endif()

# Coroutines hand over to each other by tail calls (every current browser has them).
add_compile_options(-fexceptions -mtail-call "$<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>")
add_link_options(-fexceptions -mtail-call)
# What the compiler's C++ library lacks, under the standard's header names.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/engine/platform/web/compat)

# The store's SQLite: no extensions, no threads, no write-ahead log (which needs shared memory the
# browser has not got), so "journal_mode=WAL" leaves the database in its rollback journal.
add_library(tl_sqlite STATIC ${TOLVANE_SQLITE_SRC}/sqlite3.c)
target_include_directories(tl_sqlite SYSTEM PUBLIC ${TOLVANE_SQLITE_SRC})
target_compile_definitions(tl_sqlite PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=0 SQLITE_OMIT_WAL
                                             SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED SQLITE_OMIT_SHARED_CACHE)
target_compile_options(tl_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS tl_sqlite)

# Header-only libraries of the build machine (glm, nlohmann-json, stb), without the rest of /usr/include.
set(TL_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${TL_HOST_HEADERS})
foreach(lib glm nlohmann stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing: scripts/setup.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${TL_HOST_HEADERS}/${lib} SYMBOLIC)
endforeach()
add_library(tl_host_headers INTERFACE)
target_include_directories(tl_host_headers SYSTEM INTERFACE ${TL_HOST_HEADERS})

# The engine's native backends and the web's own in their place.
foreach(native engine/core/FileTime.cpp engine/ui/Font.cpp engine/render/EmojiRendererFreeType.cpp engine/render/ImagePng.cpp
               engine/render/MeshSimplifier.cpp engine/nav/NavGridFile.cpp engine/store/WalCheckpointer.cpp
               engine/i18n/TextCollator.cpp engine/i18n/PluralRules.cpp engine/i18n/NumberFormatIcu.cpp)
  list(REMOVE_ITEM TL_ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/${native})
endforeach()
file(GLOB TL_WEB_BACKENDS CONFIGURE_DEPENDS engine/platform/web/backends/*.cpp)
list(APPEND TL_ENGINE_SOURCES ${TL_WEB_BACKENDS})
set(TL_ENGINE_LIBRARIES tl_host_headers SQLite::SQLite3)

# The page instead of the SDL window; the renderer, its shaders and the input mapping are shared.
file(GLOB TL_PLATFORM_SOURCES CONFIGURE_DEPENDS engine/platform/web/*.cpp)
foreach(shared GlApi GlRenderer GlShaders InputRouter ProcessClock WindowedOptions)
  list(APPEND TL_PLATFORM_SOURCES ${CMAKE_SOURCE_DIR}/engine/platform/${shared}.cpp)
endforeach()

# The game's typeface, packed at the path the engine looks for it.
set(TL_WEB_FONT "")
foreach(candidate /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
                  /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
                  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  if(NOT TL_WEB_FONT AND EXISTS ${candidate})
    set(TL_WEB_FONT ${candidate})
  endif()
endforeach()
if(NOT TL_WEB_FONT)
  message(FATAL_ERROR "no game font found (fonts-comfortaa): scripts/setup.sh installs it")
endif()

# tolvane.html/.js/.wasm/.data: the page, its loader, the game and its data files.
function(tl_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/engine/platform/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" LINK_DEPENDS "${web}/shell.html;${web}/page.js")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sMINIFY_HTML=0 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
    "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/page.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets" "SHELL:--preload-file ${TL_WEB_FONT}@${TL_WEB_FONT}")
endfunction()
