; The Windows installer. scripts/windows passes VERSION, FILES and UNFILES
; (what to install and remove, listed from the program's folder as in the
; ZIP) and OUTFILE.
; A 64-bit installer for a 64-bit program (and for wine without its 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
!define PRODUCT "Tolvarin"
!define PUBLISHER "Arvenic"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvarin"
!define PROGID "Tolvarin.Document"

; Per user without asking for administrator rights, for all users with them
; (chosen on the mode page, or /CurrentUser and /AllUsers with /S).
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "Tolvarin"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright © 2024 ${PUBLISHER}"

!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tolvarin.exe"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

; The file type, as the program itself registers it per user at its start.
!macro RegisterFileType ROOT
    WriteRegStr ${ROOT} "Software\Classes\.tvc" "" "${PROGID}"
    WriteRegStr ${ROOT} "Software\Classes\.tvc\ShellNew" "NullFile" ""
    WriteRegStr ${ROOT} "Software\Classes\${PROGID}" "" "Tvc Document"
    WriteRegStr ${ROOT} "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\tolvarin.exe,1"
    WriteRegStr ${ROOT} "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\tolvarin.exe" "%1"'
    WriteRegStr ${ROOT} "Software\Classes\${PROGID}\shell\print\command" "" '"$INSTDIR\tolvarin.exe" /p "%1"'
    WriteRegStr ${ROOT} "Software\Classes\${PROGID}\shell\printto\command" "" '"$INSTDIR\tolvarin.exe" /pt "%1" "%2" "%3" "%4"'
!macroend

!macro UnregisterFileType ROOT
    ReadRegStr $0 ${ROOT} "Software\Classes\.tvc" ""
    ${If} $0 == "${PROGID}"
        DeleteRegKey ${ROOT} "Software\Classes\.tvc"
    ${EndIf}
    DeleteRegKey ${ROOT} "Software\Classes\${PROGID}"
!macroend

Section "Tolvarin"
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    !insertmacro RegisterFileType SHCTX
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tolvarin.exe"

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tolvarin.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; The uninstaller removes in the mode it was installed in.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !insertmacro UnregisterFileType SHCTX
    ; The program registers the type for its user at every start as well.
    !insertmacro UnregisterFileType HKCU
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
