# vorrsh_map_variants(<imported target>...): a package that holds a Debug variant and a release
# one of its targets (the Microsoft-ABI package: VORRshItfd.dll beside VORRshItf.dll) hands each
# configuration of the consumer its own: Debug the Debug variant, every other one the release
# variant. A target with one variant is left as it is.
function(vorrsh_map_variants)
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(configurations ${target} IMPORTED_CONFIGURATIONS)
    if(NOT configurations OR NOT "DEBUG" IN_LIST configurations)
      continue()
    endif()
    set(release ${configurations})
    list(REMOVE_ITEM release DEBUG)
    if(NOT release)
      continue()
    endif()
    set_target_properties(${target} PROPERTIES MAP_IMPORTED_CONFIG_DEBUG DEBUG
      MAP_IMPORTED_CONFIG_RELEASE "${release}" MAP_IMPORTED_CONFIG_RELWITHDEBINFO "${release}"
      MAP_IMPORTED_CONFIG_MINSIZEREL "${release}")
  endforeach()
endfunction()
