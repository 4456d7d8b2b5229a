# Fails when a console target reaches, through its links, a layer above its own, or curses
# without going through console_host. Run by ctest with the layers bottom to top and, for
# each, the LINK_LIBRARIES of its target console_<layer>, separated by "|":
#   cmake -DLAYERS=<bottom;...;top> -Dlinks_<layer>=<a|b|...> ... -P
cmake_minimum_required(VERSION 3.20)

foreach(layer IN LISTS LAYERS)
  string(REPLACE "|" ";" links_${layer} "${links_${layer}}")
endforeach()

set(curses "n?cursesw?|tinfo")

# Everything `layer` links, directly or through the console targets it links.
function(reached layer out)
  set(found "")
  set(pending ${links_${layer}})
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item IN_LIST found)
      continue()
    endif()
    list(APPEND found ${item})
    if(item MATCHES "^console_(.+)$" AND CMAKE_MATCH_1 IN_LIST LAYERS)
      list(APPEND pending ${links_${CMAKE_MATCH_1}})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(layer IN LISTS LAYERS)
  list(FIND LAYERS ${layer} level)
  reached(${layer} items)
  set(viaHost FALSE)
  if(layer STREQUAL "host" OR "console_host" IN_LIST items)
    set(viaHost TRUE)
  endif()
  foreach(item IN LISTS items)
    if(item MATCHES "^console_(.+)$")
      list(FIND LAYERS ${CMAKE_MATCH_1} itemLevel)
      if(itemLevel GREATER level)
        string(APPEND faults "\n  console_${layer} reaches ${item}, a layer above it")
      endif()
    elseif(item MATCHES "${curses}" AND NOT viaHost)
      string(APPEND faults "\n  console_${layer} reaches curses (${item}) without console_host")
    endif()
  endforeach()
endforeach()

# The curses pattern must find what console_host links, or the check above proves nothing.
if(NOT links_host MATCHES "${curses}")
  message(FATAL_ERROR "console_host links no curses library that this check recognises: ${links_host}")
endif()
if(faults)
  message(FATAL_ERROR "layers, bottom to top: ${LAYERS}${faults}")
endif()
