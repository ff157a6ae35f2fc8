; The game's installer. It installs the package under Program Files, makes the Start-menu
; shortcuts, registers the uninstaller in the system's list of installed programs and, as it
; goes, writes the installation log that uninstall.exe replays: every folder, file,
; shortcut and registry key it made, so that the uninstaller removes exactly those.
;
; makensis -DTITLE= -DPUBLISHER= -DVERSION= -DBITS=64|32 -DICON= -DPACKAGE= -DOUTFILE= installer.nsi
; PACKAGE is the list of the package's folders and files, made from the install manifest.

Unicode true
!if ${BITS} == 64
  Target amd64-unicode
!else
  Target x86-unicode
!endif
; The music is sampled sound, which no compressor shrinks much: the fast one suffices.
SetCompressor zlib
RequestExecutionLevel admin

!include "LogicLib.nsh"
!include "MUI2.nsh"
!include "WordFunc.nsh"

Name "${TITLE}"
OutFile "${OUTFILE}"
!if ${BITS} == 64
  InstallDir "$PROGRAMFILES64\${TITLE}"
!else
  InstallDir "$PROGRAMFILES\${TITLE}"
!endif
BrandingText "${TITLE} ${VERSION}"
ShowInstDetails show
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${TITLE}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${TITLE} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Play ${TITLE} now"
!define MUI_FINISHPAGE_RUN_FUNCTION PlayNow
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ranzer"
!define LOG "$INSTDIR\${TITLE}.log"

Var Log          ; the installation log, open for writing
Var LogKey       ; the sequence key of this installation's lines: when it was made
Var LogInstall   ; the install folder, escaped for the log's quoted arguments
Var LogMenu      ; the Start-menu folder, escaped likewise
Var Menu         ; the Start-menu folder

; A line of the log: a command (delete, regdeletekey), what it is (the log does not read
; this field) and its argument.
!macro LogLine COMMAND WHAT ARGUMENT
  FileWrite $Log `$LogKey:${COMMAND}:${WHAT}:"${ARGUMENT}"$\r$\n`
!macroend

; A folder of the package, relative to the install folder, and the same escaped for the log.
; A folder that is already there (the player chose it, or it is left from before) is not
; the installer's to remove.
!macro PackageFolder RELATIVE ESCAPED
  ${IfNot} ${FileExists} "$INSTDIR\${RELATIVE}\*.*"
    CreateDirectory "$INSTDIR\${RELATIVE}"
    !insertmacro LogLine delete folder "$LogInstall\\${ESCAPED}"
  ${EndIf}
!macroend

; A file of the package: the staged file, its place relative to the install folder, and that
; place escaped for the log.
!macro PackageFile STAGED RELATIVE ESCAPED
  File "/oname=$INSTDIR\${RELATIVE}" "${STAGED}"
  !insertmacro LogLine delete file "$LogInstall\\${ESCAPED}"
!macroend

; Backslashes doubled, as the log's quoted arguments escape them.
!macro Escaped INPUT OUTPUT
  ${WordReplace} "${INPUT}" "\" "\\" "+" ${OUTPUT}
!macroend

; The key: the seconds since 1601 now, as sixteen digits, so that the lines of a later
; installation replay before those of an earlier one.
Function MakeLogKey
  System::Call "kernel32::GetSystemTimeAsFileTime(*l .r0)"
  System::Int64Op $0 / 10000000
  Pop $LogKey
  StrLen $1 $LogKey
  ${DoWhile} $1 < 16
    StrCpy $LogKey "0$LogKey"
    IntOp $1 $1 + 1
  ${Loop}
FunctionEnd

; An earlier installation in the same folder left its log (copied aside): its lines go first
; into the new one, so that the uninstaller removes what both made, the earlier lines last
; (their folders after every file).
Function CarryEarlierLog
  IfFileExists "$PLUGINSDIR\earlier.log" 0 done
  FileOpen $0 "$PLUGINSDIR\earlier.log" r
  FileRead $0 $1
  StrCpy $2 $1 13
  ${If} $2 == "zelk benstall"
    ${Do}
      FileRead $0 $1
      ${IfThen} $1 == "" ${|} ${ExitDo} ${|}
      FileWrite $Log $1
    ${Loop}
  ${EndIf}
  FileClose $0
  done:
FunctionEnd

; The game started from the finish page runs as the player, not with the installer's
; administrator rights: the shell, already running as the player, starts it, so that the
; saves it writes are the player's own.
Function PlayNow
  Exec `"$WINDIR\explorer.exe" "$INSTDIR\Ranzer.exe"`
FunctionEnd

Section "Install"
  !if ${BITS} == 64
    SetRegView 64
  !endif
  SetShellVarContext all
  Call MakeLogKey
  !insertmacro Escaped "$INSTDIR" $LogInstall
  StrCpy $Menu "$SMPROGRAMS\${TITLE}"
  !insertmacro Escaped "$Menu" $LogMenu

  ${IfNot} ${FileExists} "$INSTDIR\*.*"
    CreateDirectory "$INSTDIR"
    StrCpy $R9 made
  ${EndIf}
  ; The log is written as the installation goes, so that a broken-off one can be removed too.
  InitPluginsDir
  IfFileExists "${LOG}" 0 +2
    CopyFiles /SILENT "${LOG}" "$PLUGINSDIR\earlier.log"
  FileOpen $Log "${LOG}" w
  FileWrite $Log "zelk benstall$\r$\n"
  Call CarryEarlierLog
  ${If} $R9 == made
    !insertmacro LogLine delete folder "$LogInstall"
  ${EndIf}
  !insertmacro LogLine delete file "$LogInstall\\${TITLE}.log"
  ; What the game writes beside itself: its diagnostics go with it; its saved players and
  ; options (Target.Cfg) stay, for a later installation.
  !insertmacro LogLine delete file "$LogInstall\\LogFile.Txt"

  !include "${PACKAGE}"

  ; Players may add their saves to the game's folder; the installed files stay the
  ; administrators' (the folder's owner rights give each player their own files).
  nsExec::Exec `icacls "$INSTDIR" /grant *S-1-5-32-545:(WD,AD)`
  Pop $0

  ${IfNot} ${FileExists} "$Menu\*.*"
    CreateDirectory "$Menu"
    !insertmacro LogLine delete folder "$LogMenu"
  ${EndIf}
  SetOutPath "$INSTDIR"
  CreateShortcut "$Menu\${TITLE}.lnk" "$INSTDIR\Ranzer.exe" "" "$INSTDIR\Ranzer.exe" 0
  !insertmacro LogLine delete file "$LogMenu\\${TITLE}.lnk"
  CreateShortcut "$Menu\Uninstall ${TITLE}.lnk" "$INSTDIR\uninstall.exe" `"${LOG}"`
  !insertmacro LogLine delete file "$LogMenu\\Uninstall ${TITLE}.lnk"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Ranzer.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" `"$INSTDIR\uninstall.exe" "${LOG}"`
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${PACKAGE_KB}
  !insertmacro Escaped "${UNINSTALL_KEY}" $0
  !insertmacro LogLine regdeletekey key "hkey_local_machine\\$0"

  FileClose $Log
SectionEnd
