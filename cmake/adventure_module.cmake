# adventure_module(NAME [DIR dir] [DEPS module...] [LIBS library...] [PRIVATE_LIBS library...]
#                  [EXCLUDE file...])
#
# Makes the library target adventure_NAME from the sources under DIR (platform/NAME unless
# given). Its own sources and its users find its headers as "DIR/...", through an include
# root that holds DIR alone; a target therefore finds only the headers of the modules it
# links, and an include of a module that is not among its DEPS (or theirs) fails the build.
#
# DIR/internal/ holds the headers only the module's own sources include: it is left out of
# that root and reached through a second, private one, so "DIR/internal/..." fails to
# compile anywhere else.
function(adventure_module name)
  cmake_parse_arguments(PARSE_ARGV 1 M "" "DIR" "DEPS;LIBS;PRIVATE_LIBS;EXCLUDE")
  if(NOT M_DIR)
    set(M_DIR platform/${name})
  endif()
  set(source_dir ${PROJECT_SOURCE_DIR}/${M_DIR})
  set_property(GLOBAL APPEND PROPERTY ADVENTURE_MODULE_DIRS ${M_DIR})
  if(NOT IS_DIRECTORY ${source_dir})
    message(FATAL_ERROR "module ${name}: no folder ${M_DIR}")
  endif()
  set(root ${PROJECT_BINARY_DIR}/include_roots/${name})
  set(face ${root}/${M_DIR})
  get_filename_component(parent ${face} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  set(private_root ${PROJECT_BINARY_DIR}/internal_roots/${name})
  # Rechecked at every build (as are the globs below), so that the root follows a new
  # internal/ folder, and a new entry beside one.
  file(GLOB internal CONFIGURE_DEPENDS LIST_DIRECTORIES true ${source_dir}/internal)
  if(internal)
    # The public face: a folder of links to everything in DIR but internal/.
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${source_dir}
         ${source_dir}/*)
    if(IS_SYMLINK ${face})
      file(REMOVE ${face})
    endif()
    file(MAKE_DIRECTORY ${face})
    list(REMOVE_ITEM entries internal)
    file(GLOB linked LIST_DIRECTORIES true RELATIVE ${face} ${face}/*)
    foreach(entry IN LISTS linked)
      if(NOT entry IN_LIST entries)
        file(REMOVE ${face}/${entry})
      endif()
    endforeach()
    foreach(entry IN LISTS entries)
      file(CREATE_LINK ${source_dir}/${entry} ${face}/${entry} SYMBOLIC)
    endforeach()
    file(MAKE_DIRECTORY ${private_root}/${M_DIR})
    file(CREATE_LINK ${source_dir}/internal ${private_root}/${M_DIR}/internal SYMBOLIC)
  else()
    # A folder of links left from when DIR had an internal/ folder (removing it removes the
    # links, not what they point to).
    if(IS_DIRECTORY ${face} AND NOT IS_SYMLINK ${face})
      file(REMOVE_RECURSE ${face})
    endif()
    file(REMOVE_RECURSE ${private_root})
    file(CREATE_LINK ${source_dir} ${face} SYMBOLIC)
  endif()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  foreach(excluded IN LISTS M_EXCLUDE)
    list(REMOVE_ITEM sources ${source_dir}/${excluded})
  endforeach()
  set(target adventure_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
  if(internal)
    target_include_directories(${target} PRIVATE ${private_root})
  endif()
  list(TRANSFORM M_DEPS PREPEND adventure_)
  target_link_libraries(${target} PUBLIC ${M_DEPS} ${M_LIBS} PRIVATE ${M_PRIVATE_LIBS})
endfunction()

# Fails the configuration for a folder of sources that no adventure_module() declared (each
# folder under platform/, and each top-level folder but those named in IGNORE): its sources
# would otherwise build nowhere.
function(adventure_check_modules)
  cmake_parse_arguments(PARSE_ARGV 0 M "" "" "IGNORE")
  get_property(declared GLOBAL PROPERTY ADVENTURE_MODULE_DIRS)
  file(GLOB platform_dirs LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/platform/*)
  file(GLOB top_dirs LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/*)
  foreach(dir IN LISTS platform_dirs top_dirs)
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${dir} OR dir STREQUAL "platform" OR dir IN_LIST declared
       OR dir IN_LIST M_IGNORE OR dir MATCHES "^\\.")
      continue()
    endif()
    file(GLOB_RECURSE sources ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    if(sources)
      message(FATAL_ERROR "${dir} is no module: declare it with adventure_module() in "
                          "CMakeLists.txt, with the modules it depends on")
    endif()
  endforeach()
endfunction()
