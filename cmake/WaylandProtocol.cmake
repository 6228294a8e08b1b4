# SPDX-License-Identifier: MIT
# hourglen_wayland_protocol(<target> <xml>): generates a Wayland protocol's
# client header and glue code with wayland-scanner, as a library of their own
# in the calling folder (where the generating rules must live), and links
# <target> to it. The glue is C that also compiles as C++: the header, read
# first, gives its tables C linkage; only their visibility attribute is lost,
# which a program or static library does not need.
function(hourglen_wayland_protocol target xml)
    find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
    get_filename_component(name ${xml} NAME_WE)
    set(header ${CMAKE_CURRENT_BINARY_DIR}/${name}-client-protocol.h)
    set(code ${CMAKE_CURRENT_BINARY_DIR}/${name}-protocol.cpp)
    add_custom_command(
        OUTPUT ${header}
        COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${header}
        DEPENDS ${xml}
    )
    add_custom_command(
        OUTPUT ${code}
        COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${code}
        DEPENDS ${xml}
    )
    set_source_files_properties(${code} PROPERTIES
        COMPILE_OPTIONS "-Wno-attributes;-include;${header}")
    set(protocol ${target}_${name})
    string(REPLACE "-" "_" protocol ${protocol})
    add_library(${protocol} STATIC ${header} ${code})
    target_include_directories(${protocol} PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${target} PRIVATE ${protocol})
endfunction()
