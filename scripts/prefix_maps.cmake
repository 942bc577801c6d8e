# The compiler options that name the source and build folders "." in
# __FILE__ and, but in Debug builds, in the debug information.
#
# GCC maps a path by the last option whose old prefix begins it as a string,
# so /x/trelix would also take /x/trelix-src/a.cpp to ".-src/a.cpp". The
# folders are therefore mapped with a trailing slash, whole folders only,
# and those maps come last so that they are tried first; the maps of the
# bare folders (the compiler's working folder in the debug information)
# come before them. Within each kind a longer folder comes after a shorter
# one: a build folder inside the sources is mapped as itself.
#
# Included: trelix_prefix_map_options(<variable> <folder>...) sets the
# variable to the options. Run as a script (cmake -DFOLDERS="a;b" -P
# prefix_maps.cmake) it prints them, one a line, for the tests.

function(trelix_prefix_map_options _out)
  set(_keyed)
  foreach(_folder ${ARGN})
    string(REGEX REPLACE "/+$" "" _folder "${_folder}")
    string(LENGTH "${_folder}" _length)
    math(EXPR _key "100000 + ${_length}")
    list(APPEND _keyed "${_key}|${_folder}")
  endforeach()
  list(REMOVE_DUPLICATES _keyed)
  list(SORT _keyed)
  set(_bare)
  set(_whole)
  foreach(_entry ${_keyed})
    string(REGEX REPLACE "^[0-9]+\\|" "" _folder "${_entry}")
    list(APPEND _bare "-fmacro-prefix-map=${_folder}=."
         "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${_folder}=.>")
    list(APPEND _whole "-fmacro-prefix-map=${_folder}/=./"
         "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${_folder}/=./>")
  endforeach()
  set(${_out} ${_bare} ${_whole} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  trelix_prefix_map_options(_options ${FOLDERS})
  foreach(_option ${_options})
    # The script prints the options of a build that is not Debug.
    string(REGEX REPLACE "^\\$<\\$<NOT:\\$<CONFIG:Debug>>:(.*)>$" "\\1" _option "${_option}")
    message("${_option}")
  endforeach()
endif()
