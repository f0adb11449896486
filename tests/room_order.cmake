# Fails when a file of src/ includes a file of a room above its own.
#   cmake -DSRC=<source>/src -P room_order.cmake
#
# The rooms, lowest first: a room's files include only files of its own room and of rooms below.
# The widget folders (<room>/ui/) stand above every room in the same order, so a widget file may
# include any room's domain file and the widget files of its own room and of rooms below, and no
# domain file includes a widget file. A main.cpp belongs to its executable, above all of them.
set(ROOMS platform core satellites raster plan datafile project expert documents app tool)

list(LENGTH ROOMS room_count)

# Rank of "<room>" or "<room>/ui"; -1 for a folder the order does not name.
function(rank_of folder out)
  string(REGEX MATCH "^([a-z]+)(/ui)?$" ignored "${folder}")
  list(FIND ROOMS "${CMAKE_MATCH_1}" index)
  if(index GREATER_EQUAL 0 AND CMAKE_MATCH_2)
    math(EXPR index "${index} + ${room_count}")
  endif()
  set(${out} ${index} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(failures "")
foreach(file IN LISTS files)
  get_filename_component(folder "${file}" DIRECTORY)
  rank_of("${folder}" own)
  if(file MATCHES "(^|/)main\\.cpp$")
    math(EXPR own "2 * ${room_count}")
  elseif(own LESS 0)
    string(APPEND failures "\n  ${file}: its folder ${folder} is not in the room order")
    continue()
  endif()
  file(STRINGS "${SRC}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "\"((([a-z]+)(/ui)?)/[^/\"]+)\"")
      continue() # a header without a room folder (Qt, the build's own files)
    endif()
    set(header "${CMAKE_MATCH_1}")
    set(target "${CMAKE_MATCH_2}")
    rank_of("${target}" other)
    if(other LESS 0)
      string(APPEND failures "\n  ${file} includes ${header}: ${target} is not in the room order")
    elseif(other GREATER own)
      string(APPEND failures "\n  ${file} includes ${header}: ${target} is above ${folder}")
    endif()
  endforeach()
endforeach()

if(failures)
  string(REPLACE ";" " < " order "${ROOMS}")
  message(FATAL_ERROR "Room order (${order}; then their ui/ folders in the same order) broken:${failures}")
endif()
