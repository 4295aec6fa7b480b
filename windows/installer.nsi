; The installer of the Windows game, made by windows/package.sh:
;   makensis -DVERSION=1.0.0 -DSTAGE=DIR -DOUT=FILE -DICON=FILE installer.nsi
; It installs what the zip holds, for all users under Program Files or for
; the current user alone under %LOCALAPPDATA%\Programs (no administrator
; rights; the only choice for a user who is none), and writes installed.txt
; (which tells the game to keep the player's files in %APPDATA%), a
; Start-menu shortcut, an uninstaller listed in Apps and Features and the
; replay files' link to the game. Its pages speak English or Japanese, as
; Windows does. /S installs without a question; /CurrentUser or /AllUsers
; chooses for whom.
; A 64-bit installer for the 64-bit game (Windows on x64 runs nothing else of it).
Target amd64-unicode
!define NAME "ZeltavoMirabreth"
!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\zeltavo-mirabreth"
!define REPLAY "ZeltavoMirabreth.Replay"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
; A new install goes where the last one went; the uninstaller finds for whom
; it was made from the hive that lists it.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

Name "${NAME} ${VERSION}"
OutFile "${OUT}"
SetCompressor /SOLID lzma
ManifestDPIAware true

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "ZeltavoMirabreth developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT License, ZeltavoMirabreth developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zeltavo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(StartGame)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one for a Windows in neither language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"
LangString StartGame ${LANG_ENGLISH} "Start ${NAME}"
LangString StartGame ${LANG_JAPANESE} "${NAME} を起動する"
LangString ReplayType ${LANG_ENGLISH} "${NAME} replay"
LangString ReplayType ${LANG_JAPANESE} "${NAME} のリプレイ"

Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; SHCTX is HKLM for all users and HKCU for the current user alone.
Section "Install"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  FileOpen $0 "$INSTDIR\installed.txt" w
  FileWrite $0 "Installed: the player's files are kept in %APPDATA%\zeltavo-mirabreth.$\r$\n"
  FileClose $0
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\zeltavo.exe" "" "$INSTDIR\zeltavo.exe" 0

  WriteRegStr SHCTX "${KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${KEY}" "Publisher" "ZeltavoMirabreth developers"
  WriteRegStr SHCTX "${KEY}" "DisplayIcon" "$INSTDIR\zeltavo.exe,0"
  WriteRegStr SHCTX "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${KEY}" "NoRepair" 1
  ; In KiB, as Apps and Features shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${KEY}" "EstimatedSize" $0

  ; Replays (QKRN02_RepTrial_NN.qkrn) open with the game; Windows links by
  ; extension alone, and a settings file opened so is logged and ignored.
  WriteRegStr SHCTX "Software\Classes\.qkrn" "" "${REPLAY}"
  WriteRegStr SHCTX "Software\Classes\${REPLAY}" "" "$(ReplayType)"
  WriteRegStr SHCTX "Software\Classes\${REPLAY}\DefaultIcon" "" "$INSTDIR\zeltavo.exe,0"
  WriteRegStr SHCTX "Software\Classes\${REPLAY}\shell\open\command" "" '"$INSTDIR\zeltavo.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The player's files in %APPDATA% stay: saves outlive the program.
Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  RMDir /r "$INSTDIR\data"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  Delete "$INSTDIR\installed.txt"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${KEY}"
  ReadRegStr $0 SHCTX "Software\Classes\.qkrn" ""
  StrCmp $0 "${REPLAY}" 0 +2
  DeleteRegKey SHCTX "Software\Classes\.qkrn"
  DeleteRegKey SHCTX "Software\Classes\${REPLAY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
