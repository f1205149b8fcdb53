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

# Fails the configuration for a folder under platform/ that no adventure_module() declared:
# its sources would otherwise build nowhere.
function(adventure_check_platform_modules)
  file(GLOB entries LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/platform/*)
  foreach(entry IN LISTS entries)
    get_filename_component(name ${entry} NAME)
    if(IS_DIRECTORY ${entry} AND NOT TARGET adventure_${name})
      message(FATAL_ERROR "platform/${name} is no module: declare it with adventure_module() "
                          "in CMakeLists.txt, with the modules it depends on")
    endif()
  endforeach()
endfunction()
