# Each library shows its users its own folder and nothing else of the source tree. Sources name
# headers from the repository's root ("geometry/view.h"), so a library's include root is a folder
# in the build tree that holds one link, to the library's own folder: a header of another folder
# is not found unless the target links the library that owns it.
function(velmora_include_root target scope folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()
