# How the Windows game names itself: in its version resource, in the installer, in the
# system's list of installed programs and on its shortcuts.
set(RANZER_TITLE "Varrow's Dravik")
set(RANZER_PUBLISHER "Varrow's Shooting Sports")
