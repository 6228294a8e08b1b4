# SPDX-License-Identifier: MIT
# Makes the Windows installer and the zip from an installed program folder:
#   cmake -DPROGRAM_DIR=... -DWORK_DIR=... -DVERSION=a.b.c -DSETUP=...exe -DZIP=...zip
#         -DMAKENSIS=... -P WindowsPackage.cmake
# The installer's file lists are made from the folder itself, so the
# uninstaller removes exactly what was installed and nothing beside it.
foreach(name PROGRAM_DIR WORK_DIR VERSION SETUP ZIP MAKENSIS)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "${name} is not set")
    endif()
endforeach()
set(here ${CMAKE_CURRENT_LIST_DIR})

file(GLOB_RECURSE files RELATIVE ${PROGRAM_DIR} LIST_DIRECTORIES false ${PROGRAM_DIR}/*)
list(SORT files)
# A projects folder in the program folder is the user's, never the package's.
list(FILTER files EXCLUDE REGEX "^projects/")
set(install_lines "")
set(remove_lines "")
set(folders "")
set(current "")
foreach(file ${files})
    get_filename_component(folder ${file} DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(NOT folder STREQUAL current)
        if(folder STREQUAL "")
            string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
            list(APPEND folders ${windows_folder})
        endif()
        set(current ${folder})
    endif()
    string(APPEND install_lines "File \"${PROGRAM_DIR}/${file}\"\n")
    string(APPEND remove_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
    string(APPEND remove_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/files.nsh "${install_lines}")
file(WRITE ${WORK_DIR}/removals.nsh "${remove_lines}")

execute_process(
    COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DVERSION4=${VERSION}.0
            -DFILES=${WORK_DIR}/files.nsh -DREMOVALS=${WORK_DIR}/removals.nsh
            -DICON=${here}/hourglen.ico -DOUTFILE=${SETUP} ${here}/windows-installer.nsi
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "makensis failed:\n${output}")
endif()

# The zip holds the same folder, named Hourglen, for those who want no installer.
get_filename_component(parent ${PROGRAM_DIR} DIRECTORY)
get_filename_component(leaf ${PROGRAM_DIR} NAME)
if(NOT leaf STREQUAL "Hourglen")
    message(FATAL_ERROR "The program folder must be named Hourglen, not ${leaf}")
endif()
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip Hourglen
                WORKING_DIRECTORY ${parent} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The zip could not be made")
endif()
foreach(made ${SETUP} ${ZIP})
    file(SIZE ${made} size)
    math(EXPR megabytes "(${size} + 524288) / 1048576")
    message(STATUS "${made}: ${megabytes} MB")
endforeach()
