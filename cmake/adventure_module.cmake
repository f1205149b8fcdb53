# adventure_module(NAME [DIR dir] [DEPS module...] [LIBS library...] [PRIVATE_LIBS library...]
#                  [EXCLUDE file...])
#
# Makes the library target adventure_NAME from the sources under DIR (platform/NAME unless
# given). Its own sources and its users find its headers as "DIR/...", through an include
# root that holds DIR alone; a target therefore finds only the headers of the modules it
# links, and an include of a module that is not among its DEPS (or theirs) fails the build.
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
  get_filename_component(parent ${root}/${M_DIR} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${source_dir} ${root}/${M_DIR} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  foreach(excluded IN LISTS M_EXCLUDE)
    list(REMOVE_ITEM sources ${source_dir}/${excluded})
  endforeach()
  set(target adventure_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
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
