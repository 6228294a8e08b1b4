# SPDX-License-Identifier: MIT
# What the Windows program needs beside hourglen.exe to start on a machine
# without Qt: the DLLs of the Qt modules it links, the plugins Qt loads at run
# time, and the compiler's runtime DLLs. The same DLLs let the tests run in
# the build tree (under Wine, through the test runner's WINEPATH).

# The Qt modules' DLLs, by target.
set(hourglen_qt_modules Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Charts)
# Plugins by folder: the platform that puts windows on the desktop, and the
# style that draws them as Windows does.
set(hourglen_qt_plugins
    platforms Qt6::QWindowsIntegrationPlugin
    styles Qt6::QWindowsVistaStylePlugin)

# The compiler's runtime DLLs, which the Qt DLLs link as well. A build with
# MSVC gets its runtime from the system instead.
set(HOURGLEN_RUNTIME_DLLS "")
if(MINGW)
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${found}")
            # The compiler names what it does not find by the bare name.
            find_file(found_${dll} ${dll} PATH_SUFFIXES bin lib NO_CACHE)
            set(found ${found_${dll}})
        endif()
        if(NOT EXISTS "${found}")
            message(FATAL_ERROR "The compiler's runtime ${dll} was not found.")
        endif()
        list(APPEND HOURGLEN_RUNTIME_DLLS ${found})
    endforeach()
endif()

# hourglen_install_windows_runtime(): installs the DLLs and plugins beside the
# program, where Windows and Qt look first.
function(hourglen_install_windows_runtime)
    foreach(module ${hourglen_qt_modules})
        install(FILES $<TARGET_FILE:${module}> DESTINATION .)
    endforeach()
    list(LENGTH hourglen_qt_plugins count)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET hourglen_qt_plugins ${i} folder)
        list(GET hourglen_qt_plugins ${j} plugin)
        install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
    endforeach()
    install(FILES ${HOURGLEN_RUNTIME_DLLS} DESTINATION .)
    # The compiler's DLLs come with their symbols (libstdc++ alone is 23 MB
    # with them, 2 MB without); the program needs none of them.
    if(CMAKE_STRIP)
        foreach(dll ${HOURGLEN_RUNTIME_DLLS})
            get_filename_component(name ${dll} NAME)
            install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded
                          \"\${CMAKE_INSTALL_PREFIX}/${name}\" COMMAND_ERROR_IS_FATAL ANY)")
        endforeach()
    endif()
endfunction()

# The fonts the Linux tests draw with. The offscreen platform takes every
# font in its one folder and falls back to whichever comes first, so the
# folder holds DejaVu Sans alone.
set(HOURGLEN_TEST_FONT_DIR ${CMAKE_BINARY_DIR}/test-fonts)
file(MAKE_DIRECTORY ${HOURGLEN_TEST_FONT_DIR})
file(COPY /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
     /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf DESTINATION ${HOURGLEN_TEST_FONT_DIR})
# Under Wine the tests find the Qt and runtime DLLs through WINEPATH, and Qt's
# offscreen platform, which the widget tests use, draws with FreeType from
# that font folder. Wine keeps the QT_ variables of the Linux session from
# Windows programs and passes WINEQT_... on as QT_... instead. WINEPATH is a
# list with
# semicolons, which a CMake list cannot carry, so the emulator becomes a
# script that sets both and starts the loader as the toolchain's emulator did,
# in a UTF-8 locale (the tests' folders have letters outside ASCII, and Wine
# cannot pass such names under the POSIX locale).
if(CMAKE_CROSSCOMPILING_EMULATOR)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
    if(NOT qt_core_dll)
        get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
    endif()
    get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
    set(wine_path "Z:${qt_bin}")
    foreach(dll ${HOURGLEN_RUNTIME_DLLS})
        get_filename_component(dir ${dll} DIRECTORY)
        string(APPEND wine_path ";Z:${dir}")
    endforeach()
    list(POP_BACK CMAKE_CROSSCOMPILING_EMULATOR loader)
    set(words "")
    foreach(word ${CMAKE_CROSSCOMPILING_EMULATOR})
        string(APPEND words "'${word}' ")
    endforeach()
    set(HOURGLEN_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
    # Wine keeps the recycle bin as the freedesktop trash of the Linux data
    # folder: what the tests delete goes to the build's, not the user's.
    # Wine makes the trash's folders there, but not the data folder itself.
    file(WRITE ${HOURGLEN_WINE_RUN}
         "#!/bin/sh\n# Runs a Windows test under Wine with the Qt and runtime DLLs on its path.\n"
         "mkdir -p '${CMAKE_BINARY_DIR}/wine-data'\n"
         "exec ${words}'LC_ALL=C.UTF-8' 'WINEPATH=${wine_path}' "
         "'XDG_DATA_HOME=${CMAKE_BINARY_DIR}/wine-data' "
         "'WINEQT_QPA_FONTDIR=Z:${HOURGLEN_TEST_FONT_DIR}' "
         "'${loader}' \"$@\"\n")
    file(CHMOD ${HOURGLEN_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HOURGLEN_WINE_RUN})
endif()
