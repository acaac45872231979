# Each library shows its users its own folder and nothing else of the source tree. Sources name
# headers from the repository's root ("geometry/view.h"), so a library's include root is a folder
# in the build tree that holds one link, to the library's own folder: a header of another folder
# is not found unless the target links the library that owns it. A library that shares its folder
# with another says OWN_HEADERS, and its root links only the headers named as its sources are.
function(velmora_include_root target scope folder)
  cmake_parse_arguments(PARSE_ARGV 3 arg "OWN_HEADERS" "" "")
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  if(arg_OWN_HEADERS)
    file(MAKE_DIRECTORY ${root}/${folder})
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      get_filename_component(name ${source} NAME_WE)
      if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/${name}.h)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${name}.h ${root}/${folder}/${name}.h
             SYMBOLIC)
      endif()
    endforeach()
  else()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()
