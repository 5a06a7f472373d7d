; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer. By default for the current user, without
; administrator rights, into %LOCALAPPDATA%\Programs\Heron; with /AllUsers
; for every user of the PC, into Program Files\Heron, asking for
; administrator rights then. Either way with a Start menu entry, one for the
; page with its Rechenweg (heron.html, in the user's browser), an entry in
; the list of installed programs and an uninstaller; /S installs and
; uninstalls without questions. It speaks German on a German Windows and
; English elsewhere. makensis -DVERSION=... -DBIN=... -DLICENSE=... -DICON=...
; -DOUT=... -DSIZE_KB=...
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
; No file times in the installer, so that one commit gives the same bytes.
SetDateSave off

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define PRODUCT "Wurzel nach Heron"
!define LESSON "Rechenweg (im Browser)"
!define PUBLISHER "Heron Maintainers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\org.example.heron"
!define WINDOW_CLASS "HeronForm"

Name "${PRODUCT}"
OutFile "${OUT}"
InstallDir "$LOCALAPPDATA\Programs\Heron"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT}: Installation"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "GNU General Public License, version 3 or later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\heron.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"

LangString ProgramRuns ${LANG_GERMAN} "${PRODUCT} läuft noch. Schließen Sie das Programm und wählen Sie dann $\"Wiederholen$\". $\"Ignorieren$\" entfernt es beim nächsten Start von Windows."
LangString ProgramRuns ${LANG_ENGLISH} "${PRODUCT} is still running. Close it, then choose $\"Retry$\". $\"Ignore$\" removes it when Windows starts next."
LangString RemovedAtRestart ${LANG_GERMAN} "${PRODUCT} wird beim nächsten Start von Windows vollständig entfernt."
LangString RemovedAtRestart ${LANG_ENGLISH} "${PRODUCT} will be removed completely when Windows starts next."
LangString CannotClose ${LANG_GERMAN} "${PRODUCT} läuft noch und lässt sich nicht beenden; nichts wurde entfernt."
LangString CannotClose ${LANG_ENGLISH} "${PRODUCT} is still running and cannot be closed; nothing was removed."

LangString PackageInstalled ${LANG_GERMAN} "${PRODUCT} ist hier schon mit dem Windows-Installer-Paket (heron.msi) für alle Benutzer installiert. Entfernen Sie diese Installation zuerst unter $\"Apps$\" oder $\"Programme und Features$\"; starten Sie dann dieses Installationsprogramm erneut. Es wurde nichts geändert."
LangString PackageInstalled ${LANG_ENGLISH} "${PRODUCT} is already installed here by its Windows Installer package (heron.msi) for all users. Remove that installation first under $\"Apps$\" or $\"Programs and Features$\", then run this installer again. Nothing was changed."

LangString ProgramRunsUpgrade ${LANG_GERMAN} "${PRODUCT} läuft noch und kann so nicht ersetzt werden. Schließen Sie das Programm und wählen Sie dann $\"Wiederholen$\"; $\"Abbrechen$\" lässt alles, wie es ist."
LangString ProgramRunsUpgrade ${LANG_ENGLISH} "${PRODUCT} is still running and cannot be replaced while it runs. Close it, then choose $\"Retry$\"; $\"Cancel$\" leaves everything as it is."
LangString InstalledForAll ${LANG_GERMAN} "${PRODUCT} ist hier schon für alle Benutzer installiert. Entfernen Sie diese Installation zuerst, oder installieren Sie mit /AllUsers für alle Benutzer neu. Es wurde nichts geändert."
LangString InstalledForAll ${LANG_ENGLISH} "${PRODUCT} is already installed here for all users. Remove that installation first, or install again with /AllUsers for all users. Nothing was changed."
LangString InstalledForUser ${LANG_GERMAN} "${PRODUCT} ist hier schon für diesen Benutzer installiert. Entfernen Sie diese Installation zuerst, oder installieren Sie ohne /AllUsers für diesen Benutzer neu. Es wurde nichts geändert."
LangString InstalledForUser ${LANG_ENGLISH} "${PRODUCT} is already installed here for this user. Remove that installation first, or install again without /AllUsers for this user. Nothing was changed."

Var AllUsers

; The language of the Windows user interface: German for every German
; variant, English for any other.
!macro ChooseLanguage
  System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
  IntOp $0 $0 & 0x3FF
  ${If} $0 = 0x07
    StrCpy $LANGUAGE ${LANG_GERMAN}
  ${Else}
    StrCpy $LANGUAGE ${LANG_ENGLISH}
  ${EndIf}
!macroend

; /AllUsers on the command line: for every user, with administrator rights.
!macro ChooseUsers UN
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/AllUsers" $2
  ${If} ${Errors}
    StrCpy $AllUsers 0
    SetShellVarContext current
  ${Else}
    StrCpy $AllUsers 1
    UserInfo::GetAccountType
    Pop $3
    ${If} $3 != "Admin"
      ${If} ${Silent}
        ; Elevation needs a person to agree.
        SetErrorLevel 740
        Quit
      ${EndIf}
      ExecShell "runas" "$EXEPATH" "$1"
      Quit
    ${EndIf}
    SetShellVarContext all
    !if "${UN}" == ""
      StrCpy $INSTDIR "$PROGRAMFILES64\Heron"
    !endif
  ${EndIf}
!macroend

; Not beside the Windows Installer package's installation: both would go
; into one folder or one list, and removing the one would take the other's
; files. Silent, exit code 2 and nothing changed.
!macro RefuseBesidePackage
  SetRegView 64
  ReadRegStr $0 HKLM "Software\org.example.heron" "Installer"
  ${If} $0 == "msi"
    ${IfNot} ${Silent}
      MessageBox MB_OK|MB_ICONSTOP "$(PackageInstalled)"
    ${EndIf}
    SetErrorLevel 2
    Quit
  ${EndIf}
!macroend

; One installation of this installer's: for the current user or for every
; user, not both, whose two entries and two Start menu entries would each
; lead to another copy. Silent, exit code 2 and nothing changed.
!macro RefuseBesideOtherUsers
  ${If} $AllUsers = 1
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $1 "$(InstalledForUser)"
  ${Else}
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $1 "$(InstalledForAll)"
  ${EndIf}
  ${If} $0 != ""
    ${IfNot} ${Silent}
      MessageBox MB_OK|MB_ICONSTOP "$1"
    ${EndIf}
    SetErrorLevel 2
    Quit
  ${EndIf}
!macroend

Function .onInit
  !insertmacro ChooseLanguage
  !insertmacro RefuseBesidePackage
  !insertmacro ChooseUsers ""
  !insertmacro RefuseBesideOtherUsers
FunctionEnd

; A program that runs cannot be replaced: an upgrade over it would leave the
; old program beside the new release's files and entry. Asked, the user
; closes it and retries, or cancels; silent, the installer fails with exit
; code 5. Either way before a file is written.
Function StopWhileProgramRuns
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\heron.exe"
      Return
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\heron.exe" a
    ${IfNot} ${Errors}
      FileClose $0
      Return
    ${EndIf}
    ${If} ${Silent}
      SetErrorLevel 5
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunsUpgrade)" IDRETRY again
    SetErrorLevel 5
    Quit
    again:
  ${Loop}
FunctionEnd

Function un.onInit
  !insertmacro ChooseLanguage
  !insertmacro ChooseUsers "un"
FunctionEnd

Section "Heron"
  Call StopWhileProgramRuns
  SetOutPath "$INSTDIR"
  File "/oname=heron.exe" "${BIN}/heron.exe"
  File "/oname=LICENSE.txt" "${LICENSE}"
  ; The page with its Rechenweg, which opens in the user's browser, and the
  ; papers it links to.
  File "/oname=heron.html" "${BIN}/heron.html"
  File "/oname=barrierefreiheit.html" "${BIN}/barrierefreiheit.html"
  File "/oname=datenschutz.html" "${BIN}/datenschutz.html"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\heron.exe" "" "$INSTDIR\heron.exe" 0
  CreateShortCut "$SMPROGRAMS\${LESSON}.lnk" "$INSTDIR\heron.html"

  ${If} $AllUsers = 1
    StrCpy $0 " /AllUsers"
  ${Else}
    StrCpy $0 ""
  ${EndIf}
  ; SHCTX is HKLM for every user, HKCU for the current one.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\heron.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"$0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S$0'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; The program must not stay behind: while it runs its file cannot go. Asked,
; the user closes it, or has it removed at the next start of Windows, or
; stops the uninstall. Silent, the uninstaller closes it, or fails with
; exit code 5 and removes nothing.
Function un.RemoveProgram
  StrCpy $R0 0  ; the attempts at closing it
  ${Do}
    ClearErrors
    Delete "$INSTDIR\heron.exe"
    ${IfNot} ${Errors}
      Return
    ${EndIf}
    ${If} ${Silent}
      ${If} $R0 >= 20
        SetErrorLevel 5
        Abort "$(CannotClose)"
      ${EndIf}
      IntOp $R0 $R0 + 1
      FindWindow $0 "${WINDOW_CLASS}"
      ${If} $0 <> 0
        SendMessage $0 ${WM_CLOSE} 0 0
      ${EndIf}
      Sleep 500
    ${Else}
      MessageBox MB_ABORTRETRYIGNORE|MB_ICONEXCLAMATION "$(ProgramRuns)" IDRETRY again IDIGNORE later
      SetErrorLevel 5
      Abort
      later:
      Delete /REBOOTOK "$INSTDIR\heron.exe"
      MessageBox MB_OK|MB_ICONINFORMATION "$(RemovedAtRestart)"
      Return
      again:
    ${EndIf}
  ${Loop}
FunctionEnd

Section "Uninstall"
  Call un.RemoveProgram
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\heron.html"
  Delete "$INSTDIR\barrierefreiheit.html"
  Delete "$INSTDIR\datenschutz.html"
  Delete "$INSTDIR\uninstall.exe"
  RMDir /REBOOTOK "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\${LESSON}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
