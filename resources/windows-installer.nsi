# SPDX-License-Identifier: MIT
# The per-user installer of the Windows program, made with NSIS's makensis
# (see resources/WindowsPackage.cmake, which defines the names below):
#   VERSION     the program's version, a.b.c
#   VERSION4    the same with four numbers, for the file's version resource
#   FILES       the generated list of File lines of the program folder
#   REMOVALS    the generated list of Delete and RMDir lines for the same
#   ICON        the program's icon
#   OUTFILE     the installer to write
#
# It installs into %LOCALAPPDATA%\Programs\Hourglen, which the user may write
# without an administrator, so the projects folder stays beside the program.
# An install over an older one replaces the program's files and leaves the
# projects folder alone; the uninstaller never removes it.
Unicode true
# The program is a 64-bit one, and so is its installer: Wine without its
# 32-bit half, as Debian's wine64 alone is, runs it too.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"

Name "Hourglen"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Hourglen"
# The folder of an earlier install, wherever the user put it.
InstallDirRegKey HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Hourglen" "InstallLocation"

VIProductVersion "${VERSION4}"
VIAddVersionKey "ProductName" "Hourglen"
VIAddVersionKey "FileDescription" "Hourglen setup"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\hourglen.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Hourglen"
!define MUI_WELCOMEPAGE_TEXT "This installs Hourglen ${VERSION} for you alone, without administrator rights.$\r$\n$\r$\nYour projects are kept in the projects folder beside the program. Installing over an earlier version keeps them."
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Hourglen"
!define KEPT_TEXT "Your projects folder, $INSTDIR\projects, is not removed: your records stay in it. Delete it yourself if you no longer want them."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

# The confirmation page says before anything goes what stays.
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Hourglen will be removed from the folder below. ${KEPT_TEXT}"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Section "Hourglen"
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortCut "$SMPROGRAMS\Hourglen.lnk" "$INSTDIR\hourglen.exe" "" "$INSTDIR\hourglen.exe" 0

    # Apps & features lists the program from here.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Hourglen"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\hourglen.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Hourglen"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    !include "${REMOVALS}"
    Delete "$INSTDIR\uninstall.exe"
    Delete "$SMPROGRAMS\Hourglen.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    # Removed only when empty, so never while it holds the projects folder.
    RMDir "$INSTDIR"
    DetailPrint "${KEPT_TEXT}"
    IfFileExists "$INSTDIR\projects\*.*" 0 +2
        MessageBox MB_OK|MB_ICONINFORMATION "${KEPT_TEXT}" /SD IDOK
SectionEnd
