; The installer of the Windows game, made by windows/package.sh:
;   makensis -DVERSION=1.0.0 -DSTAGE=DIR -DOUT=FILE -DICON=FILE installer.nsi
; It installs what the zip holds into Program Files, writes installed.txt
; (which tells the game to keep the player's files in %APPDATA%), a
; Start-menu shortcut, an uninstaller listed in Apps and Features and the
; replay files' link to the game. /S installs without a question.
; A 64-bit installer for the 64-bit game (Windows on x64 runs nothing else of it).
Target amd64-unicode
!define NAME "ZeltavoMirabreth"
!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\zeltavo-mirabreth"
!define REPLAY "ZeltavoMirabreth.Replay"

Name "${NAME} ${VERSION}"
OutFile "${OUT}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\${NAME}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ManifestDPIAware true

LicenseData "${STAGE}\LICENSE.txt"
Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Install"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  FileOpen $0 "$INSTDIR\installed.txt" w
  FileWrite $0 "Installed: the player's files are kept in %APPDATA%\zeltavo-mirabreth.$\r$\n"
  FileClose $0
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\zeltavo.exe" "" "$INSTDIR\zeltavo.exe" 0

  WriteRegStr HKLM "${KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "ZeltavoMirabreth developers"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\zeltavo.exe,0"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1

  ; Replays (QKRN02_RepTrial_NN.qkrn) open with the game; Windows links by
  ; extension alone, and a settings file opened so is logged and ignored.
  WriteRegStr HKLM "Software\Classes\.qkrn" "" "${REPLAY}"
  WriteRegStr HKLM "Software\Classes\${REPLAY}" "" "${NAME} replay"
  WriteRegStr HKLM "Software\Classes\${REPLAY}\DefaultIcon" "" "$INSTDIR\zeltavo.exe,0"
  WriteRegStr HKLM "Software\Classes\${REPLAY}\shell\open\command" "" '"$INSTDIR\zeltavo.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The player's files in %APPDATA% stay: saves outlive the program.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${NAME}.lnk"
  RMDir /r "$INSTDIR\data"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  Delete "$INSTDIR\installed.txt"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${KEY}"
  ReadRegStr $0 HKLM "Software\Classes\.qkrn" ""
  StrCmp $0 "${REPLAY}" 0 +2
  DeleteRegKey HKLM "Software\Classes\.qkrn"
  DeleteRegKey HKLM "Software\Classes\${REPLAY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
