; The Orvane installer. build-installer runs makensis on this file with
;   VERSION_FILE  the version.nsh that CMake wrote from the project version
;   STAGE         the folder holding OrvaneApp.exe, OrvaneSaver.scr, data\ and help\
;   FILE_LISTS    the folder with install-files.nsh and uninstall-files.nsh,
;                 one line per staged file, so the uninstaller removes exactly
;                 what was installed
;   OUTFILE       the setup program to write
;
; The programs are 64-bit, so the installer is too: it then writes the saver
; into the real System32 and the 64-bit registry, with no file-system or
; registry redirection in between (a 32-bit installer would land in SysWOW64,
; where 64-bit Windows never looks for screen savers).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "${VERSION_FILE}"
!include "FileFunc.nsh"
!include "MUI2.nsh"

!define PRODUCT "Orvane"
!define PUBLISHER "Quillmere"
; Read by the programs: the saver in the system folder finds data\ through TargetDir.
!define INSTALL_KEY "Software\Quillmere\Orvane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${INSTALL_KEY}" "TargetDir"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION_MAJOR}.${VERSION_MINOR}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!define MUI_WELCOMEPAGE_TITLE "Welcome to ${PRODUCT} ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "This installs Orvane, the solar-system screen saver: the Sun, the planets \
with their moons and rings, stars, asteroids and comets, flown by a camera of its own.$\r$\n$\r$\n\
The application goes into a folder of your choice; the screen saver goes into the Windows system \
folder, where Screen Saver Settings lists it.$\r$\n$\r$\nClick Next to continue."
!define MUI_DIRECTORYPAGE_TEXT_TOP "Orvane, the solar-system screen saver, goes into this folder. The screen saver \
itself goes into the Windows system folder, where Screen Saver Settings lists it."
; The finish page offers what a user does next: pick the screen saver. It is
; never shown in a silent install (/S), so nothing opens there.
!define MUI_FINISHPAGE_TITLE "${PRODUCT} is installed"
!define MUI_FINISHPAGE_TEXT "Orvane is now on this computer. Its application is in the Start menu, and \
the screen saver is in the list of Windows' Screen Saver Settings."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Open Screen Saver Settings with Orvane selected"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!define MUI_UNCONFIRMPAGE_TEXT_TOP "This removes Orvane: its programs, data, help, Start-menu entries and the \
screen saver in the Windows system folder. Your own Orvane settings \
(HKEY_CURRENT_USER\Software\Quillmere\Orvane) are kept, so a later installation starts with them."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function OpenScreenSaverSettings
    ; Windows' own way to select a screen saver and show its settings.
    Exec '"$SYSDIR\rundll32.exe" desk.cpl,InstallScreenSaver $SYSDIR\OrvaneSaver.scr'
FunctionEnd

Function .onInit
    SetRegView 64
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Orvane"
    SetShellVarContext all
    ; Files of an older version are overwritten; the user's settings live
    ; under HKEY_CURRENT_USER and are never touched.
    !include "${FILE_LISTS}\install-files.nsh"

    SetOutPath "$SYSDIR"
    File "${STAGE}\OrvaneSaver.scr"

    WriteRegStr HKLM "${INSTALL_KEY}" "TargetDir" "$INSTDIR"

    SetOutPath "$INSTDIR"
    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\OrvaneApp.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT} Help.lnk" "$INSTDIR\help\index.html"

    WriteUninstaller "$INSTDIR\Uninstall.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\OrvaneApp.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; Kilobytes: the install folder and the saver in the system folder.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    ${GetSize} "$SYSDIR" "/M=OrvaneSaver.scr /S=0K /G=0" $3 $1 $2
    IntOp $0 $0 + $3
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SYSDIR\OrvaneSaver.scr"
    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT} Help.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"

    !include "${FILE_LISTS}\uninstall-files.nsh"
    Delete "$INSTDIR\Uninstall.exe"
    ; Only when empty: anything the user put there stays.
    RMDir "$INSTDIR"

    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "${INSTALL_KEY}"
    DeleteRegKey /ifempty HKLM "Software\Quillmere"
SectionEnd
